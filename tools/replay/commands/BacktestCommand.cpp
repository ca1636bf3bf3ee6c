#include "tools/replay/commands/BacktestCommand.h"

#include <optional>

#include "base/OutputFile.h"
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
#include "tools/replay/commands/MoneyCommands.h"

namespace zandolor::commands {

using output::backtestJson;
using output::printBacktestSummary;

using engine::BacktestResult;
using engine::countSpinsBeforehand;
using engine::PermanenceReader;
using engine::PermanenceSpins;
using engine::runBacktest;

using base::OutputFile;
using base::Progress;
using cli::Arguments;
using cli::CommandError;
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
    std::string startingBalance = "1000";
    std::optional<std::string> chart;
    bool json = false;
    bool help = false;
    commands::MoneyOptions money;
};

BacktestOptions parseOptions(const std::vector<std::string>& args) {
    BacktestOptions o;
    Arguments a(args);
    while (!a.done()) {
        const std::string opt = a.nextOption();
        if (opt == "--help")
            o.help = true;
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
            throw CommandError("unknown option '" + opt + "' (see --help)");
    }
    if (!o.help && o.files.empty()) throw CommandError("--permanence FILE... is missing");
    commands::finish(o.money);
    return o;
}

}  // namespace

int runBacktestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return cli::runCommand<BacktestOptions>(
        args, out, err, parseOptions, backtestUsage, [&](const BacktestOptions& o) {
            // Every output is checked before the work starts; the chart is written at the end.
            std::optional<OutputFile> chartFile;
            if (o.chart) chartFile.emplace("--chart", *o.chart, o.files);
            const std::optional<std::int64_t> spinCount = countSpinsBeforehand(o.files, o.import);
            PermanenceReader reader(o.files, o.import);
            PermanenceSpins spins(reader);
            const unsigned threads = o.money.threads.value_or(engine::defaultThreads());
            if (o.money.active()) {
                const commands::BacktestRequest request{o.files, o.games, o.startingBalance,
                                                        o.chart, o.json,  threads};
                commands::runMoneyBacktest(spins, request, o.money, out, err);
                return 0;
            }
            std::optional<BalanceTrace> trace;
            if (o.chart)
                trace.emplace(spinCount ? BalanceTrace::forKnownTotal(*spinCount + 1)
                                        : BalanceTrace());
            BacktestResult result;
            {
                Progress progress(err, Progress::wantedFor(err), "kB");
                result = runBacktest(spins, o.games, o.startingBalance, trace ? &*trace : nullptr,
                                     &progress, threads);
            }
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

std::string backtestUsage() {
    return R"(Usage: zandolor-replay --permanence FILE... [--column NAME|N] [--games LIST]
                       [--anfangssaldo N] [--chart FILE.svg] [--json] [--progression LIST]
                       [--labouchere-line L] [--table-min N] [--table-max N]
                       [--stop-loss N] [--stop-win N] [--session-spins N]
                       [--threads T] [--credit] [--compare]

Back-test: plays every number of the permanence files, in file order and as one
sequence, as one "OK" of the desktop program's play core each, with the chosen
games' check boxes ticked before the first spin and "Fiktiven Verlust abwarten"
unticked, and prints a summary: one column per chosen game played alone and one
for the chosen games together, all computed in the same pass.

  --permanence FILE...  permanence files in the layouts below, read a piece at a
                        time; the spins of all files are played as one sequence
  --column NAME|N       the column of the numbers in a file that is a table with
                        a header line: its name (any case) or its number from 1
                        (default: the column named Zahl, Nummer, Number, Coup or
                        Zahlen)
  --games LIST          comma-separated: zandolor, restanten, favoriten
                        (default: all three)
  --anfangssaldo N      starting balance in pieces, entered as in the dialog
                        "Anfangssaldo" (default 1000)
  --chart FILE.svg      writes the balance of the games together after every
                        spin as an SVG line chart beside the expected balance
                        (thinned to at most 4000 points, keeping each stretch's
                        lowest and highest balance)
  --json                prints the summary as one JSON object:
                        {"spins": N, "games": {"zandolor": {...}, ...,
                        "together": {...}}}
  --threads T           worker threads for the columns' cores, 1 to 256
                        (default: every core); the output does not depend on it
  --help                prints this text
)" + permanenceLayoutsUsage() +
           commands::moneyUsage(commands::Mode::Backtest) +
           R"(
Figures per column: spins with a bet (betSpins), pieces staked (staked), hits,
pieces won (won), net result (net), result per piece staked (perPiece) beside
the expectation -1/37 (expectedPerPiece) with its z-score (z; the variance of a
spin that bets k single numbers is 1296*k*(37-k)/1369), final balance, lowest
balance (the starting balance included), largest drawdown from a high to a
later low (maxDrawdown), and the longest run of betting spins without a hit
(longestDry; spins without a bet neither extend nor end a run). Balances and
sums are exact 64-bit figures.

A progress bar appears on standard error while the work lasts, when standard
error is a terminal. Exit status: 0; 1 when a file cannot be read to its end or
the chart or standard output cannot be written (with the reason); 2 for a wrong
command line, a chart named like one of the permanence files, a refused
permanence file or a starting balance the dialog rejects. The chart is checked
before the work starts and replaces an existing file only when it has been
written whole.

With a progression, each column is a game (or the games together) played with
it, keyed "game/progression" in JSON; a second table adds the sessions, the
share of them ruined (ended because the balance no longer covered the least
stake of a spin; with --credit: balance 0 or less), their median final balance,
the stops and how often the unit placed was below the unit called for (table
maximum, balance) or above it (table minimum).
The balance runs on from session to session in the first table; each session
starts afresh from the starting balance in the second.
)";
}

std::string permanenceLayoutsUsage() {
    return R"(
Layouts of a permanence file (UTF-8 text of at most 1 GiB), found by its content:
  numbers 0 to 36 separated by commas, semicolons, tabs or blanks, one or more
  to a line ("12,13,16", "12;13;16", "12 13 16", or one number a line), as in
  the recorded Wiesbaden files; or a table with a header line ("Datum;Zahl")
  whose column of the numbers is found by its name or named with --column.
  Skipped and counted: empty lines, comments (#), dates ("16.12.2026",
  "2026-12-16", "Mittwoch, 16. Dezember 2026") and headings ("Tisch 3",
  "Abend", "Permanenz ..."). A file is refused, naming it, the line and the
  reason in German, e.g. "Zeile 7: „37“ ist keine Zahl des Kessels (0 bis
  36).", when a token is not a number 0 to 36, an entry between separators is
  empty, commas and semicolons are mixed, a header line has no recognisable
  column of the numbers or two of them, or the file is not UTF-8 text, empty,
  without numbers or larger than 1 GiB; then nothing is played. --permanence
  also plays every other whole number the program's entry field takes (99 or
  -3 in a session's exported permanence) as a spin that never wins.
)";
}

}  // namespace zandolor::commands
