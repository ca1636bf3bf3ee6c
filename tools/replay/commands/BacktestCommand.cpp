/*
 * Reads the back-test command line and sends the spins of the permanence files down one of three
 * paths. With --system they go to runSystemBacktest, with an active money option to
 * runMoneyBacktest, and otherwise runBacktest plays them and the summary is printed here.
 * parseOptions settles which options may stand together before a permanence is read. Each path
 * feeds on a PermanenceSpins built over a PermanenceReader; on the plain path the chart's output
 * file is set up before the play and committed after it. The usage functions at the end restate by
 * hand the defaults set in BacktestOptions.
 */
#include "tools/replay/commands/BacktestCommand.h"

#include <algorithm>
#include <optional>

#include "base/Progress.h"
#include "lib/engine/Backtest.h"
#include "lib/engine/PermanenceReader.h"
#include "lib/figures/BalanceChart.h"
#include "lib/figures/BalanceTrace.h"
#include "lib/figures/Summary.h"
#include "lib/output/BacktestOutput.h"
#include "lib/permanence/Importer.h"
#include "tools/replay/cli/Arguments.h"
#include "tools/replay/cli/CommandError.h"
#include "tools/replay/cli/GameOption.h"
#include "tools/replay/cli/OutputFile.h"
#include "tools/replay/commands/MoneyCommands.h"
#include "tools/replay/commands/SystemCommand.h"

namespace zandolor::commands {

using output::backtestJson;
using output::printBacktestSummary;

using engine::BacktestResult;
using engine::countSpinsBeforehand;
using engine::PermanenceReader;
using engine::PermanenceSpins;
using engine::runBacktest;

using base::Progress;
using cli::Arguments;
using cli::CommandError;
using cli::OutputFile;
using cli::parseGameList;
using figures::BalanceChartInfo;
using figures::balanceChartSvg;
using figures::BalanceTrace;

namespace {

struct BacktestOptions {
    std::vector<std::string> files;
    // The back-test plays every entry a session can have accepted, as the window did.
    permanence::ImportOptions import{.column = {}, .previewLines = 0, .entryRange = true};
    GameSet games = GameSet::all();
    // Kept as the text typed, since the engine takes it in that form; parseOptions does not check
    // it.
    std::string startingBalance = "1000";
    std::optional<std::string> chart;
    bool json = false;
    bool help = false;
    commands::MoneyOptions money;
    commands::SystemRequest system;
    std::vector<std::string> given;  // every option, in the order given
};

// Options may come in any order, so the loop only collects values, and the rules between options
// wait until it ends. A name unknown here is offered to parseMoneyOption, which gets the argument
// cursor too because a money option may have to take its own value; only when that declines is the
// name an error.
BacktestOptions parseOptions(const std::vector<std::string>& args) {
    BacktestOptions o;
    Arguments a(args);
    // Has to precede the loop. The files of a repeated --system are appended, whereas the other
    // options handled here assign their value.
    a.allowRepeated("--system");
    while (!a.done()) {
        const std::string opt = a.nextOption();
        // Records the name even when the value equals the default, which the parsed fields alone
        // cannot show.
        o.given.push_back(opt);
        if (opt == "--help")
            o.help = true;
        else if (opt == "--system")
            for (std::string& f : a.values(opt)) o.system.files.push_back(std::move(f));
        else if (opt == "--sweep")
            o.system.sweep = parseSweepOption(a.value(opt));
        else if (opt == "--permanence")
            o.files = a.values(opt);
        else if (opt == "--column")
            o.import.column = cli::parseColumn(opt, a.value(opt));
        else if (opt == "--games")
            o.games = parseGameList(a.value(opt));
        else if (opt == "--anfangssaldo")
            o.startingBalance = a.value(opt);
        else if (opt == "--chart")
            o.chart = a.value(opt);
        else if (opt == "--json")
            o.json = true;
        else if (commands::parseMoneyOption(opt, a, o.money, commands::Mode::Backtest))
            continue;
        else
            throw CommandError("unbekannte Option „" + opt + "“ (siehe --help)");
    }
    if (!o.help && o.files.empty()) throw CommandError("„--permanence DATEI...“ fehlt");
    commands::finish(o.money);
    if (!o.system.files.empty()) {
        refuseBesideSystem(o.given,
                           {"--permanence", "--column", "--compare", "--sweep", "--games"});
        // o.games starts out as all games, so its value cannot tell the default from a --games
        // that names all of them. Only the recorded name can, and o.system.games is left at its
        // own default unless the option was given.
        const bool games = std::find(o.given.begin(), o.given.end(), "--games") != o.given.end();
        // --compare is parsed as a money option and --json as a general one; the system run sees
        // only its request, so both are copied into it.
        o.system.compare = o.money.compare;
        o.system.json = o.json;
        if (games) o.system.games = o.games;
        checkSystemRequest(o.system, games);
    } else if (o.system.sweep) {
        // The other two paths never read the sweep, so without a system it is refused instead of
        // being ignored.
        throw CommandError("„--sweep“ gilt nur mit „--system DATEI“");
    }
    return o;
}

}  // namespace

int runBacktestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return cli::runCommand<BacktestOptions>(
        args, out, err, parseOptions, backtestUsage, [&](const BacktestOptions& o) {
            // Taken first: this path builds its own reader and returns before the chart, the spin
            // count and the money rules come into play. parseOptions has already checked what may
            // stand beside --system.
            if (!o.system.files.empty()) {
                commands::SystemRequest request = o.system;
                request.threads = o.money.threads.value_or(engine::defaultThreads());
                PermanenceReader reader(o.files, o.import);
                PermanenceSpins spins(reader);
                runSystemBacktest(spins, request, out, err);
                return 0;
            }
            // Every output is checked before the work starts; the chart is written at the end.
            std::optional<OutputFile> chartFile;
            // Receives the input files too, because a chart named like one of them must be refused
            // before it could replace a recording. On the money path nothing is committed through
            // this object; runMoneyBacktest writes the chart by its path.
            if (o.chart) chartFile.emplace("--chart", *o.chart, o.files);
            // May come back empty; the trace below then starts without a known total.
            const std::optional<std::int64_t> spinCount = countSpinsBeforehand(o.files, o.import);
            PermanenceReader reader(o.files, o.import);
            PermanenceSpins spins(reader);
            const unsigned threads = o.money.threads.value_or(engine::defaultThreads());
            // This function has taken no number from spins yet, so the money run starts at the
            // first one.
            if (o.money.active()) {
                const commands::BacktestRequest request{o.files, o.games, o.startingBalance,
                                                        o.chart, o.json,  threads};
                commands::runMoneyBacktest(spins, request, o.money, out, err);
                return 0;
            }
            std::optional<BalanceTrace> trace;
            // The balance before the first spin counts as a point beside the one after each spin:
            // 5000 spins make 5001 points. Without a count the trace has to cope with a length it
            // does not know.
            if (o.chart)
                trace.emplace(spinCount ? BalanceTrace::forKnownTotal(*spinCount + 1)
                                        : BalanceTrace());
            BacktestResult result;
            {
                Progress progress(err, Progress::wantedFor(err), "kB");
                result = runBacktest(spins, o.games, o.startingBalance, trace ? &*trace : nullptr,
                                     &progress, threads);
            }
            // chartFile and trace are both set exactly when --chart was given, so trace can be
            // dereferenced here. The commit comes only after the back-test has returned: if that
            // throws, an existing chart is still in place.
            if (chartFile) {
                const BalanceChartInfo info{gamesCaption(o.games), o.files, result.spins,
                                            result.startingBalance};
                chartFile->commit(balanceChartSvg(trace->points(), info));
            }
            figures::printSummary(
                out, o.json, [&] { return backtestJson(result); },
                [&] { printBacktestSummary(out, result); });
            return 0;
        });
}

// The text is joined from raw literals and calls: the game names come from cli::gameKeyList, the
// layouts, money and comparison parts from their own functions. The joined order is the order on
// the screen, and each part has to bring its own line breaks.
std::string backtestUsage() {
    // The variance in the text follows from the payout. One piece on each of k numbers returns 36
    // with probability k/37 and otherwise nothing, so it is 36 * 36 * (k/37) * (1 - k/37) =
    // 1296*k*(37-k)/1369. For k = 1 that is 46656/1369, about 34.1. The expectation of -1/37 per
    // piece is 36/37 - 1.
    return R"(Aufruf: zandolor-replay --permanence DATEI... [--column NAME|N] [--games LISTE]
                       [--anfangssaldo N] [--chart DATEI.svg] [--json] [--progression LISTE]
                       [--labouchere-line L] [--table-min N] [--table-max N]
                       [--stop-loss N] [--stop-win N] [--session-spins N]
                       [--threads T] [--credit] [--compare]
       zandolor-replay --permanence DATEI... --system DATEI [--system DATEI ...]
                       [--column NAME|N] [--json] [--threads T]
                       [--sweep PFAD=A..B[:S]] [--compare [--games LISTE]]

Back-Test: spielt jede Zahl der Permanenzdateien, in der Reihenfolge der Dateien
und als eine Folge, als je ein "OK" des Spielkerns des Desktop-Programms, mit
den Häkchen der gewählten Spiele vor dem ersten Coup gesetzt und "Fiktiven
Verlust abwarten" gelöscht, und gibt eine Übersicht aus: eine Spalte je
gewähltem Spiel allein und eine für die gewählten Spiele zusammen, alle im
selben Durchgang berechnet.

  --permanence DATEI... Permanenzdateien in den Formen unten, stückweise
                        gelesen; die Coups aller Dateien werden als eine Folge
                        gespielt
  --column NAME|N       die Spalte der Zahlen in einer Datei, die eine Tabelle
                        mit Kopfzeile ist: ihr Name (Groß- und Kleinschreibung
                        gleich) oder ihre Nummer ab 1 (Voreinstellung: die
                        Spalte namens Zahl, Nummer, Number, Coup oder Zahlen)
  --games LISTE         durch Kommas getrennt: )" +
           cli::gameKeyList() + R"(
                        (Voreinstellung: alle)
  --anfangssaldo N      Anfangssaldo in Stücken, eingegeben wie im Dialog
                        "Anfangssaldo" (Voreinstellung 1000)
  --chart DATEI.svg     schreibt den Saldo der Spiele zusammen nach jedem Coup
                        als SVG-Liniendiagramm neben den erwarteten Saldo
                        (ausgedünnt auf höchstens 4000 Punkte, wobei der
                        niedrigste und der höchste Saldo jedes Abschnitts
                        bleiben)
  --json                gibt die Übersicht als ein JSON-Objekt aus:
                        {"spins": N, "games": {"zandolor": {...}, ...,
                        "together": {...}}}
  --system DATEI        spielt statt der Spiele das eigene System der Datei
                        (JSON, siehe docs/systems.md) auf den Coups aller
                        Permanenzdateien; mehrmals genannt jedes System für
                        sich, in der genannten Reihenfolge. Mit --json:
                        {"systems": [{"name": ..., "betSpins": N, "staked": N,
                        "won": N, "net": N, "hits": N, "finalBalance": N,
                        "lowestBalance": N, "maxDrawdown": N, "sessions": N,
                        "ruinShare": X, "stopLosses": N, "stopWins": N,
                        "expectedNet": X, "rules": [{"betSpins": N, "staked":
                        N, "won": N, "hits": N}, ...]}, ...]}; Stücke können
                        bei "partage" auf ,5 enden
  --threads T           Arbeitsthreads für die Spielkerne der Spalten, 1 bis
                        256 (Voreinstellung: jeder Prozessorkern); die Ausgabe
                        hängt nicht davon ab
  --help                gibt diesen Text aus
)" + permanenceLayoutsUsage() +
           commands::moneyUsage(commands::Mode::Backtest) + systemCompareUsage() +
           R"(
Kennzahlen je Spalte: Coups mit Einsatz (betSpins), gesetzte Stücke (staked),
Treffer (hits), gewonnene Stücke (won), Nettoergebnis (net), Ergebnis je
gesetztem Stück (perPiece) neben der Erwartung -1/37 (expectedPerPiece) mit
seinem z-Wert (z; die Varianz eines Coups, der k einzelne Zahlen setzt, ist
1296*k*(37-k)/1369), Endsaldo, niedrigster Saldo (der Anfangssaldo
eingeschlossen), größter Rückgang von einem Hoch zu einem späteren Tief
(maxDrawdown) und die längste Folge gesetzter Coups ohne Treffer (longestDry;
Coups ohne Einsatz verlängern und beenden keine Folge). Salden und Summen sind
exakte 64-Bit-Zahlen.

Solange die Arbeit dauert, erscheint auf der Standardfehlerausgabe ein
Fortschrittsbalken, wenn sie ein Terminal ist. Rückgabewert: 0; 1, wenn eine
Datei nicht bis zum Ende gelesen oder das Diagramm oder die Standardausgabe
nicht geschrieben werden kann (mit dem Grund); 2 für eine falsche Befehlszeile,
ein Diagramm, das wie eine der Permanenzdateien heißt, eine abgelehnte
Permanenzdatei oder einen Anfangssaldo, den der Dialog ablehnt. Das Diagramm
wird vor Beginn der Arbeit geprüft und ersetzt eine bestehende Datei erst, wenn
es ganz geschrieben ist.

Mit einer Progression ist jede Spalte ein Spiel (oder die Spiele zusammen),
mit ihr gespielt, im JSON unter "Spiel/Progression"; eine zweite Tabelle fügt
die Sitzungen hinzu, den Anteil der ruinierten (beendet, weil der Saldo den
kleinsten Einsatz eines Coups nicht mehr deckte; mit --credit: Saldo 0 oder
weniger), ihren Median des Endsaldos, die Stopps und wie oft die gesetzte
Einheit unter der geforderten lag (Tischmaximum, Saldo) oder darüber
(Tischminimum). Der Saldo läuft in der ersten Tabelle von Sitzung zu Sitzung
weiter; in der zweiten beginnt jede Sitzung neu mit dem Anfangssaldo.
)";
}

// The last sentence, on entries such as 99 or -3, holds for the back-test because BacktestOptions
// sets entryRange to true; the analysis leaves that field at its default. Change the flag and the
// sentence together.
std::string permanenceLayoutsUsage() {
    // The literal opens with a line break, which becomes the blank line between this section and
    // the option list it is appended to.
    return R"(
Formen einer Permanenzdatei (UTF-8-Text von höchstens 1 GiB), am Inhalt erkannt:
  Zahlen 0 bis 36, getrennt durch Kommas, Semikolons, Tabulatoren oder
  Leerzeichen, eine oder mehrere je Zeile ("12,13,16", "12;13;16", "12 13 16"
  oder eine Zahl je Zeile), wie in den aufgezeichneten Wiesbadener Dateien; oder
  eine Tabelle mit Kopfzeile ("Datum;Zahl"), deren Spalte der Zahlen an ihrem
  Namen erkannt oder mit --column genannt wird. Übergangen und gezählt: leere
  Zeilen, Kommentare (#), Daten ("16.12.2026", "2026-12-16", "Mittwoch, 16.
  Dezember 2026") und Überschriften ("Tisch 3", "Abend", "Permanenz ...").
  Eine Datei wird abgelehnt, mit ihrem Namen, der Zeile und dem Grund, z. B.
  "Zeile 7: „37“ ist keine Zahl des Kessels (0 bis 36).", wenn ein Eintrag
  keine Zahl von 0 bis 36 ist, ein Eintrag zwischen Trennzeichen leer ist,
  Kommas und Semikolons gemischt sind, eine Kopfzeile keine oder zwei erkennbare
  Spalten der Zahlen hat, oder die Datei kein UTF-8-Text, leer, ohne Zahlen
  oder größer als 1 GiB ist; dann wird nichts gespielt. --permanence spielt
  auch jede andere ganze Zahl, die das Eingabefeld des Programms annimmt (99
  oder -3 in der exportierten Permanenz einer Sitzung), als Coup, der nie
  gewinnt.
)";
}

}  // namespace zandolor::commands
