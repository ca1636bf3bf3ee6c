#include "tools/replay/commands/SimulateCommand.h"

#include <iostream>
#include <optional>
#include <thread>

#include "base/OutputFile.h"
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
#include "tools/replay/cli/Question.h"
#include "tools/replay/commands/MoneyCommands.h"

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

using base::OutputFile;
using base::Progress;
using cli::Arguments;
using cli::CommandError;
using cli::parseGameList;
using cli::parseSeed;
using cli::parseWholeNumber;
using figures::HistogramInfo;
using figures::histogramSvg;

namespace {

constexpr std::int64_t MaxSessions = 1'000'000;
constexpr std::int64_t MaxSpins = 100'000'000;
constexpr std::int64_t MaxThreads = 256;

struct SimulateCommandOptions {
    SimulationOptions sim;
    std::optional<std::string> chart;
    bool json = false;
    bool help = false;
    bool yes = false;  // runs a simulation estimated to last longer than an hour
    commands::MoneyOptions money;
};

constexpr double LongRunSeconds = 3600;

SimulateCommandOptions parseOptions(const std::vector<std::string>& args) {
    SimulateCommandOptions o;
    o.sim.threads = std::max(1u, std::thread::hardware_concurrency());
    Arguments a(args);
    while (!a.done()) {
        const std::string opt = a.nextOption();
        if (opt == "--help")
            o.help = true;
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
            throw CommandError("unknown option '" + opt + "' (see --help)");
    }
    if (o.help) return o;
    if (o.sim.sessions == 0) throw CommandError("--simulate SESSIONS is missing");
    if (o.sim.spins == 0) throw CommandError("--spins N is missing");
    commands::finish(o.money);
    return o;
}

// A simulation that would last longer than an hour is said so before it starts. It runs with
// --yes, or when the person at the terminal answers the question with yes; elsewhere it stops.
void checkDuration(const SimulateCommandOptions& o, std::istream& in, std::ostream& err) {
    if (o.sim.sessions * o.sim.spins <= 20'000) return;
    const double seconds = estimatedSeconds(o.sim);
    if (seconds <= LongRunSeconds) return;
    const std::string estimate =
        "this simulation would take " + durationText(seconds) + " (estimated from a timed sample)";
    if (o.yes) {
        err << "zandolor-replay: " << estimate << '\n' << std::flush;
        return;
    }
    if (!cli::canAsk(err)) throw CommandError(estimate + "; add --yes to run it");
    if (!cli::askYesNo(in, err, "zandolor-replay: " + estimate + ". Run it? [y/N] "))
        throw CommandError("the simulation was not run (--yes runs it without asking)");
}

}  // namespace

int runSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return cli::runCommand<SimulateCommandOptions>(
        args, out, err, parseOptions, simulateUsage, [&](const SimulateCommandOptions& o) {
            std::optional<OutputFile> chartFile;
            if (o.chart) chartFile.emplace("--chart", *o.chart, std::vector<std::string>{});
            checkDuration(o, std::cin, err);
            if (o.money.active()) {
                commands::runMoneySimulation(o.sim, o.chart, o.json, o.money, out, err);
                return 0;
            }
            SimulationRun run;
            {
                Progress progress(err, Progress::wantedFor(err), "Sitzungen");
                run = runSimulation(o.sim, &progress);
            }
            const SimulationSummary summary = summarize(run, o.sim);
            if (o.chart) {
                std::vector<std::int64_t> finals;
                for (const SessionEnd& e : run.ends.back()) finals.push_back(e.finalBalance);
                const HistogramInfo info{gamesCaption(o.sim.games), o.sim.sessions, o.sim.spins,
                                         run.startingBalance, o.sim.seed};
                chartFile->commit(histogramSvg(finals, info));
            }
            figures::printSummary(
                out, o.json, [&] { return simulationJson(summary); },
                [&] { printSimulationSummary(out, summary); });
            return 0;
        });
}

std::string simulateUsage() {
    return R"(Usage: zandolor-replay --simulate SESSIONS --spins N [--seed S] [--games LIST]
                       [--anfangssaldo N] [--threads T] [--chart FILE.svg] [--json]
                       [--progression LIST] [--labouchere-line L] [--table-min N]
                       [--table-max N] [--stop-loss N] [--stop-win N] [--credit]
                       [--compare] [--yes]

Risk of ruin: plays SESSIONS sessions of N spins of a fair single-zero wheel
(every number 0 to 36 equally likely). Each session is a fresh play core, as at
program start with its start sequence, the chosen games ticked and the starting
balance entered through the dialog "Anfangssaldo"; every spin is one "OK" of
the desktop program's pipeline. Each chosen game alone and the chosen games
together play the same spins.

  --simulate SESSIONS   number of sessions, 1 to 1000000
  --spins N             spins per session, 1 to 100000000
  --seed S              0 to 2^64-1 (default 2026). Session i draws its numbers
                        from std::mt19937_64 seeded with std::seed_seq{S low,
                        S high, i low, i high} (32-bit halves), taken without
                        bias by rejection, so the same S gives the same figures
                        with any number of threads and any standard library.
  --games LIST          comma-separated: zandolor, restanten, favoriten
                        (default: all three)
  --anfangssaldo N      starting balance in pieces, entered as in the dialog
                        "Anfangssaldo" (default 1000)
  --threads T           worker threads, 1 to 256 (default: every core)
  --chart FILE.svg      writes the distribution of the final balance of the
                        games together as an SVG histogram, the starting
                        balance marked
  --json                prints the summary as one JSON object:
                        {"sessions": S, "spins": N, "seed": S, "anfangssaldo":
                        A, "games": {"zandolor": {...}, ..., "together": {...}}}
  --yes                 runs a simulation that would take longer than an hour.
                        Without it, such a run says how long it would take
                        (timed on a short sample) before it starts, and asks
                        whether to run it when standard input and standard
                        error are a terminal; elsewhere it stops there
  --help                prints this text
)" + commands::moneyUsage(commands::Mode::Simulation) +
           R"(
Figures per column: mean and median final balance, its 5th, 25th, 75th and 95th
percentiles (interpolated between neighbouring sessions), the share of sessions
whose balance was 0 or less at any time, the starting balance included (ruin;
with a money-management option and without --credit: the sessions that ended
because the balance no longer covered the least stake of a spin), the share that ended above the starting balance, the mean lowest balance, the
pieces staked per session, and the result per piece staked (total net over
total staked) with its 95 % confidence interval (delta method over the
sessions) beside the expectation -1/37.

A progress bar appears on standard error while the work lasts, when standard
error is a terminal. Exit status: 0; 1 when the chart or standard output cannot
be written; 2 for a wrong command line, a starting balance the dialog rejects or
a run longer than an hour neither confirmed at the terminal nor given --yes. The
chart is checked before the work starts and replaces an existing file only when
it has been written whole.
)";
}

}  // namespace zandolor::commands
