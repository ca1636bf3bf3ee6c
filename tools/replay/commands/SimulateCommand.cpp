/*
 * Runs simulated sessions of a fair wheel from the command line and reports how their balances
 * ended. parseOptions gathers all settings into one structure and checks them together;
 * runSimulateCommand then takes one of three paths: the user's own system files, the games with
 * money management, or the plain games. The two game paths first prepare the chart file and pass
 * checkDuration, which stops or confirms very long runs. Only the plain path runs the simulation,
 * draws the histogram and prints the summary here; the others hand their settings on to functions
 * declared elsewhere.
 */
#include "tools/replay/commands/SimulateCommand.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <thread>

#include "base/Progress.h"
#include "lib/engine/Simulation.h"
#include "lib/engine/SimulationEstimate.h"
#include "lib/figures/BalanceChart.h"
#include "lib/figures/HistogramChart.h"
#include "lib/figures/Summary.h"
#include "lib/output/SimulationOutput.h"
#include "tools/replay/cli/Arguments.h"
#include "tools/replay/cli/CommandError.h"
#include "tools/replay/cli/GameOption.h"
#include "tools/replay/cli/OutputFile.h"
#include "tools/replay/cli/Question.h"
#include "tools/replay/commands/MoneyCommands.h"
#include "tools/replay/commands/SystemCommand.h"

namespace zandolor::commands {

using output::printSimulationSummary;
using output::simulationJson;
using output::SimulationSummary;
using output::summarize;

using engine::durationText;
using engine::estimatedSeconds;
using engine::runSimulation;
using engine::SessionEnd;
using engine::SimulationOptions;
using engine::SimulationRun;

using base::Progress;
using cli::Arguments;
using cli::CommandError;
using cli::OutputFile;
using cli::parseGameList;
using cli::parseSeed;
using cli::parseWholeNumber;
using figures::HistogramInfo;
using figures::histogramSvg;

namespace {

// Together with MaxSpins this bounds sessions times spins at 10^14, which fits easily in 64 bits,
// so checkDuration can multiply the two without overflow.
constexpr std::int64_t MaxSessions = 1'000'000;
constexpr std::int64_t MaxSpins = 100'000'000;
constexpr std::int64_t MaxThreads = 256;

// Holds the settings of all three paths side by side. `sim` is filled for each of them, while
// `money` and `system` matter only when their options were given.
struct SimulateCommandOptions {
    SimulationOptions sim;
    std::optional<std::string> chart;
    bool json = false;
    bool help = false;
    bool yes = false;  // runs a simulation estimated to last longer than an hour
    commands::MoneyOptions money;
    commands::SystemRequest system;
    // The parsed values cannot show whether an option was typed or left at its default; this list
    // can.
    std::vector<std::string> given;  // every option, in the order given
};

// In seconds, the unit in which estimatedSeconds answers.
constexpr double LongRunSeconds = 3600;

// The loop only stores values. Rules that involve several options come after it, because the
// options may stand in any order.
SimulateCommandOptions parseOptions(const std::vector<std::string>& args) {
    SimulateCommandOptions o;
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one
    // thread. Set before the loop so that --threads can replace it.
    o.sim.threads = std::max(1u, std::thread::hardware_concurrency());
    Arguments a(args);
    // --system may be named several times; the files of each occurrence are appended to the same
    // list.
    a.allowRepeated("--system");
    while (!a.done()) {
        const std::string opt = a.nextOption();
        // Recorded before the option is interpreted, so the list also holds those that
        // parseMoneyOption takes further down.
        o.given.push_back(opt);
        if (opt == "--help")
            o.help = true;
        else if (opt == "--system")
            for (std::string& f : a.values(opt)) o.system.files.push_back(std::move(f));
        else if (opt == "--sweep")
            o.system.sweep = parseSweepOption(a.value(opt));
        else if (opt == "--simulate")
            o.sim.sessions = parseWholeNumber(opt, a.value(opt), 1, MaxSessions);
        else if (opt == "--spins")
            o.sim.spins = parseWholeNumber(opt, a.value(opt), 1, MaxSpins);
        else if (opt == "--seed")
            o.sim.seed = parseSeed(a.value(opt));
        else if (opt == "--games")
            o.sim.games = parseGameList(a.value(opt));
        else if (opt == "--anfangssaldo")
            o.sim.startingBalance = a.value(opt);
        else if (opt == "--threads")
            o.sim.threads =
                static_cast<unsigned>(parseWholeNumber(opt, a.value(opt), 1, MaxThreads));
        else if (opt == "--chart")
            o.chart = a.value(opt);
        else if (opt == "--json")
            o.json = true;
        else if (opt == "--yes")
            o.yes = true;
        else if (commands::parseMoneyOption(opt, a, o.money, commands::Mode::Simulation))
            continue;
        else
            throw CommandError("unbekannte Option „" + opt + "“ (siehe --help)");
    }
    // Help needs neither sessions nor spins, so it leaves before the checks for required options.
    if (o.help) return o;
    // The parser accepts nothing below 1, so a 0 here can only be the untouched starting value.
    // The same holds for the spins.
    if (o.sim.sessions == 0) throw CommandError("„--simulate SITZUNGEN“ fehlt");
    if (o.sim.spins == 0) throw CommandError("„--spins N“ fehlt");
    // Has to run after the loop, when both table limits and the choice of progressions are known.
    // It also applies to runs with --system.
    commands::finish(o.money);
    if (!o.system.files.empty()) {
        // Works on the options as typed, so that one given with its default value still counts as
        // given.
        refuseBesideSystem(o.given, {"--simulate", "--spins", "--seed", "--yes", "--compare",
                                     "--sweep", "--games"});
        // The game selection has a default, so its value alone would not show whether the user
        // chose it.
        const bool games = std::find(o.given.begin(), o.given.end(), "--games") != o.given.end();
        // runSystemSimulation receives the system request but neither the money options nor the
        // simulation options, so the settings they share are copied over here.
        o.system.compare = o.money.compare;
        o.system.json = o.json;
        o.system.threads = o.sim.threads;
        // Copied only when typed; otherwise the request keeps its own starting value instead of
        // the simulation's default selection.
        if (games) o.system.games = o.sim.games;
        checkSystemRequest(o.system, games);
    } else if (o.system.sweep) {
        // A sweep varies a value inside a system file, so without such a file there is nothing to
        // apply it to.
        throw CommandError("„--sweep“ gilt nur mit „--system DATEI“");
    }
    return o;
}

// A simulation that would last longer than an hour is said so before it starts. It runs with
// --yes, or when the person at the terminal answers the question with yes; elsewhere it stops.
void checkDuration(const SimulateCommandOptions& o, std::istream& in, std::ostream& err) {
    // Small runs skip the estimate, which itself costs time because it is measured on a sample.
    // 100 sessions of 200 spins make exactly 20,000 and start at once; 1,000 sessions of 1,000
    // spins are measured first.
    if (o.sim.sessions * o.sim.spins <= 20'000) return;
    const double seconds = estimatedSeconds(o.sim);
    // Exactly one hour still starts without a question; only a longer estimate goes on.
    if (seconds <= LongRunSeconds) return;
    const std::string estimate = "diese Simulation würde " + durationText(seconds) +
                                 " dauern (geschätzt aus einer gemessenen Stichprobe)";
    if (o.yes) {
        // Goes to `err` so that `out` carries only the results, and is flushed so that it is
        // visible before the long work begins.
        err << "zandolor-replay: " << estimate << '\n' << std::flush;
        return;
    }
    // Without a terminal nobody could answer, so the run ends with an error that carries the
    // estimate and names --yes, instead of waiting for input.
    if (!cli::canAsk(err)) throw CommandError(estimate + "; mit --yes läuft sie");
    // Declining is reported as a CommandError too, so an unstarted run does not look like a
    // finished one.
    if (!cli::askYesNo(in, err, "zandolor-replay: " + estimate + ". Starten? [j/N] "))
        throw CommandError("die Simulation wurde nicht gestartet (--yes startet sie ohne Frage)");
}

}  // namespace

int runSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return cli::runCommand<SimulateCommandOptions>(
        args, out, err, parseOptions, simulateUsage, [&](const SimulateCommandOptions& o) {
            // Comes first because a system run uses none of what follows: no chart file is
            // prepared and no duration is estimated for it.
            if (!o.system.files.empty()) {
                runSystemSimulation(o.system, o.sim.sessions, o.sim.spins, o.sim.seed, out, err);
                return 0;
            }
            std::optional<OutputFile> chartFile;
            // Created before the estimate and the simulation, so that a chart path that cannot be
            // written is reported before hours of work rather than after. The existing file is
            // replaced only at the commit.
            if (o.chart) chartFile.emplace("--chart", *o.chart, std::vector<std::string>{});
            checkDuration(o, std::cin, err);
            // One option of the money group is enough to get here, --compare included. This path
            // receives the chart's path and draws its own chart, so the file object above is left
            // uncommitted.
            if (o.money.active()) {
                commands::runMoneySimulation(o.sim, o.chart, o.json, o.money, out, err);
                return 0;
            }
            SimulationRun run;
            {
                // The inner block ends the life of the progress display before anything is
                // printed, so that the bar does not mix with the summary; `run` is declared
                // outside it to outlive the block.
                Progress progress(err, Progress::wantedFor(err), "Sitzungen");
                run = runSimulation(o.sim, &progress);
            }
            const SimulationSummary summary = summarize(run, o.sim);
            if (o.chart) {
                std::vector<std::int64_t> finals;
                // `ends` holds one list of session ends for each column, and the last column
                // supplies the histogram with one final balance per session. The caption is built
                // from the whole game selection to match.
                for (const SessionEnd& e : run.ends.back()) finals.push_back(e.finalBalance);
                // The starting balance comes from the run, as a number; the options hold only the
                // text the user typed.
                const HistogramInfo info{gamesCaption(o.sim.games), o.sim.sessions, o.sim.spins,
                                         run.startingBalance, o.sim.seed};
                chartFile->commit(histogramSvg(finals, info));
            }
            // Both forms work from the same summary, so JSON and text cannot differ in their
            // figures. The JSON flag is passed along to choose between the two.
            figures::printSummary(
                out, o.json, [&] { return simulationJson(summary); },
                [&] { printSimulationSummary(out, summary); });
            return 0;
        });
}

// The list of game keys and the sections on money management and systems come from the functions
// that own them, so a change there shows up here without an edit. Mode::Simulation leaves out the
// --session-spins paragraph. Limits such as 1 to 1000000 sessions are written out in the text and
// must be changed together with the constants at the top.
std::string simulateUsage() {
    return R"(Aufruf: zandolor-replay --simulate SITZUNGEN --spins N [--seed S] [--games LISTE]
                       [--anfangssaldo N] [--threads T] [--chart DATEI.svg] [--json]
                       [--progression LISTE] [--labouchere-line L] [--table-min N]
                       [--table-max N] [--stop-loss N] [--stop-win N] [--credit]
                       [--compare] [--yes]
       zandolor-replay --simulate SITZUNGEN --spins N [--seed S] --system DATEI
                       [--system DATEI ...] [--json] [--threads T]
                       [--sweep PFAD=A..B[:S]] [--compare [--games LISTE]]

Ruinrisiko: spielt SITZUNGEN Sitzungen zu N Coups eines fairen Kessels mit einer
Null (jede Zahl von 0 bis 36 gleich wahrscheinlich). Jede Sitzung ist ein neuer
Spielkern, wie beim Programmstart mit seiner Startfolge, den Häkchen der
gewählten Spiele und dem Anfangssaldo, eingegeben im Dialog "Anfangssaldo";
jeder Coup ist ein "OK" im Ablauf des Desktop-Programms. Jedes gewählte Spiel
allein und die gewählten Spiele zusammen spielen dieselben Coups.

  --simulate SITZUNGEN  Anzahl der Sitzungen, 1 bis 1000000
  --spins N             Coups je Sitzung, 1 bis 100000000
  --seed S              0 bis 2^64-1 (Voreinstellung 2026). Sitzung i zieht
                        ihre Zahlen aus std::mt19937_64, gesät mit
                        std::seed_seq{S unten, S oben, i unten, i oben} (die
                        32-Bit-Hälften), ohne Verzerrung durch Verwerfen
                        gezogen, so dass dasselbe S dieselben Zahlen ergibt,
                        mit jeder Anzahl Threads und jeder Standardbibliothek.
  --games LISTE         durch Kommas getrennt: )" +
           cli::gameKeyList() + R"(
                        (Voreinstellung: alle)
  --anfangssaldo N      Anfangssaldo in Stücken, eingegeben wie im Dialog
                        "Anfangssaldo" (Voreinstellung 1000)
  --system DATEI        spielt statt der Spiele das eigene System der Datei
                        (JSON, siehe docs/systems.md) auf denselben Sitzungen
                        des fairen Kessels; mehrmals genannt jedes System für
                        sich; die Sitzungen sind die der Simulation (die
                        Angabe "sessionSpins" der Datei gilt hier nicht); die
                        Kennzahlen wie bei --permanence --system
  --threads T           Arbeitsthreads, 1 bis 256 (Voreinstellung: jeder
                        Prozessorkern)
  --chart DATEI.svg     schreibt die Verteilung des Endsaldos der Spiele
                        zusammen als SVG-Histogramm, mit dem Anfangssaldo
                        markiert
  --json                gibt die Übersicht als ein JSON-Objekt aus:
                        {"sessions": S, "spins": N, "seed": S, "anfangssaldo":
                        A, "games": {"zandolor": {...}, ..., "together": {...}}}
  --yes                 startet eine Simulation, die länger als eine Stunde
                        dauern würde. Ohne diese Option sagt ein solcher Lauf
                        vor dem Start, wie lange er dauern würde (an einer
                        kurzen Stichprobe gemessen), und fragt, ob er starten
                        soll, wenn Standardeingabe und Standardfehlerausgabe
                        ein Terminal sind; sonst endet er dort
  --help                gibt diesen Text aus
)" + commands::moneyUsage(commands::Mode::Simulation) +
           systemCompareUsage() +
           R"(
Kennzahlen je Spalte: Mittelwert und Median des Endsaldos, sein 5., 25., 75. und
95. Perzentil (zwischen benachbarten Sitzungen interpoliert), der Anteil der
Sitzungen, deren Saldo irgendwann 0 oder weniger war, der Anfangssaldo
eingeschlossen (Ruin; mit einer Option der Geldverwaltung und ohne --credit:
die Sitzungen, die endeten, weil der Saldo den kleinsten Einsatz eines Coups
nicht mehr deckte), der Anteil, der über dem Anfangssaldo endete, der mittlere
niedrigste Saldo, die gesetzten Stücke je Sitzung und das Ergebnis je gesetztem
Stück (gesamtes Netto durch gesamten Einsatz) mit seinem
95-%-Konfidenzintervall (Delta-Methode über die Sitzungen) neben der Erwartung
-1/37.

Solange die Arbeit dauert, erscheint auf der Standardfehlerausgabe ein
Fortschrittsbalken, wenn sie ein Terminal ist. Rückgabewert: 0; 1, wenn das
Diagramm oder die Standardausgabe nicht geschrieben werden kann; 2 für eine
falsche Befehlszeile, einen Anfangssaldo, den der Dialog ablehnt, oder einen
Lauf von mehr als einer Stunde, der weder am Terminal bestätigt noch mit --yes
gestartet wurde. Das Diagramm wird vor Beginn der Arbeit geprüft und ersetzt
eine bestehende Datei erst, wenn es ganz geschrieben ist.
)";
}

}  // namespace zandolor::commands
