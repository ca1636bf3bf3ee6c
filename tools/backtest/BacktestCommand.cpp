/*
 * Turns a command line into one back-test run and its output. The options are parsed first, then
 * all permanence files are read, the numbers are played with an optional balance trace, and the
 * chart file is written before the summary or JSON goes to out. A CommandError thrown at any of
 * these steps skips the rest and becomes a message on err and the exit status.
 */
#include "tools/backtest/BacktestCommand.h"

#include <optional>

#include "tools/backtest/Backtest.h"
#include "tools/backtest/BacktestReport.h"
#include "tools/backtest/Permanence.h"
#include "tools/report/BalanceChart.h"
#include "tools/report/BalanceTrace.h"
#include "tools/session/Arguments.h"
#include "tools/session/CommandError.h"
#include "tools/session/Progress.h"

namespace zandolor::backtest {

using report::BalanceChartInfo;
using report::balanceChartSvg;
using report::BalanceTrace;
using report::writeTextFile;
using session::Arguments;
using session::CommandError;
using session::gamesCaption;
using session::GameSet;
using session::markOnce;
using session::parseGameList;
using session::Progress;

namespace {

// The initial values are what a run uses when an option is not given; chart stays empty unless
// --chart names a file, and that decides whether a trace is kept at all.
struct BacktestOptions {
    std::vector<std::string> files;
    GameSet games = GameSet::all();
    // Kept as text because the play core's own dialog decides whether it is a valid balance.
    std::string startingBalance = "1000";
    std::optional<std::string> chart;
    bool json = false;
    bool help = false;
};

BacktestOptions parseOptions(const std::vector<std::string>& args) {
    BacktestOptions o;
    Arguments a(args);
    std::vector<std::string> seen;
    while (!a.done()) {
        const std::string opt = a.nextOption();
        markOnce(seen, opt);
        if (opt == "--help")
            o.help = true;
        else if (opt == "--permanence")
            o.files = a.values(opt);
        else if (opt == "--games")
            o.games = parseGameList(a.value(opt));
        else if (opt == "--anfangssaldo")
            o.startingBalance = a.value(opt);
        else if (opt == "--chart")
            o.chart = a.value(opt);
        else if (opt == "--json")
            o.json = true;
        else
            throw CommandError("unknown option '" + opt + "' (see --help)");
    }
    // Checked after the loop so that options may come in any order. --help lifts the need for
    // files, though the other arguments are still parsed and can still fail.
    if (!o.help && o.files.empty()) throw CommandError("--permanence FILE... is missing");
    return o;
}

}  // namespace

// Exceptions of other types than CommandError are not caught here and pass to the caller.
int runBacktestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const BacktestOptions o = parseOptions(args);
        if (o.help) {
            out << backtestUsage();
            return 0;
        }
        const std::vector<std::int32_t> numbers = readPermanenceFiles(o.files);
        std::optional<BalanceTrace> trace;
        // One point more than there are numbers, since the trace also holds the starting balance:
        // 3 spins need 4 points.
        if (o.chart) trace.emplace(static_cast<std::int64_t>(numbers.size()) + 1);
        BacktestResult result;
        {
            // The inner block ends the lifetime of the progress display before the chart or the
            // summary is written.
            Progress progress(err, Progress::wantedFor(err), "Coups");
            result = runBacktest(numbers, o.games, o.startingBalance, trace ? &*trace : nullptr,
                                 &progress);
        }
        if (o.chart) {
            const BalanceChartInfo info{gamesCaption(o.games), o.files, result.spins,
                                        result.startingBalance};
            // Comes before the summary, so a CommandError here leaves nothing printed on out.
            writeTextFile(*o.chart, balanceChartSvg(trace->points(), info));
        }
        if (o.json)
            out << backtestJson(result).dump() << '\n';
        else
            printBacktestSummary(out, result);
        return 0;
    } catch (const CommandError& e) {
        err << "zandolor-replay: " << e.what() << '\n';
        return e.exitStatus();
    }
}

// The defaults named in the text are written out by hand and have to match BacktestOptions. The
// raw string ends at the first closing parenthesis directly followed by a double quote, so the
// text must not contain that pair. The variance follows from a win of 36 with chance k/37: 36 * 36
// * (k/37) * (1 - k/37), which for k = 1 is 46656/1369, about 34.08.
std::string backtestUsage() {
    return R"(Usage: zandolor-replay --permanence FILE... [--games LIST] [--anfangssaldo N]
                       [--chart FILE.svg] [--json]

Back-test: plays every number of the permanence files, in file order and as one
sequence, as one "OK" of the desktop program's play core each, with the chosen
games' check boxes ticked before the first spin and "Fiktiven Verlust abwarten"
unticked, and prints a summary: one column per chosen game played alone and one
for the chosen games together, all computed in the same pass.

  --permanence FILE...  files of decimal numbers separated by commas, blanks or
                        line breaks. Every whole number in the signed 32-bit
                        range is a spin, as in the entry field of the program:
                        numbers outside 0 to 36 win nothing and cost the stake
                        (37 is the program's empty slot). Any other token, or
                        an empty entry between two commas, is an error naming
                        the file and line; nothing is played then.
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
  --help                prints this text

Figures per column: spins with a bet (betSpins), pieces staked (staked), hits,
pieces won (won), net result (net), result per piece staked (perPiece) beside
the expectation -1/37 (expectedPerPiece) with its z-score (z; the variance of a
spin that bets k single numbers is 1296*k*(37-k)/1369), final balance, lowest
balance (the starting balance included), largest drawdown from a high to a
later low (maxDrawdown), and the longest run of betting spins without a hit
(longestDry; spins without a bet neither extend nor end a run). Balances and
sums are exact 64-bit figures.

A progress bar appears on standard error while the work lasts, when standard
error is a terminal. Exit status: 0; 1 when a file cannot be read or written;
2 for a wrong command line, a malformed permanence file or a starting balance
the dialog rejects.
)";
}

}  // namespace zandolor::backtest
