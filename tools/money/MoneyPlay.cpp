#include "MoneyPlay.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "BalanceTrace.h"
#include "CoreSession.h"
#include "FairWheel.h"
#include "Parallel.h"

namespace zandolor::money {

namespace {

using backtest::CoreSession;
using backtest::SpinOutcome;

std::vector<MoneyColumn> columnsFor(const MoneyRules& rules, std::int64_t start) {
    std::vector<MoneyColumn> columns;
    for (ProgressionKind k : rules.progressions) columns.emplace_back(rules, k, start);
    return columns;
}

// A set with more games costs its core a little more per spin.
std::vector<double> setCosts(const std::vector<GameSet>& sets) {
    std::vector<double> cost;
    for (GameSet s : sets) cost.push_back(3.0 + s.size());
    return cost;
}

constexpr std::uint8_t HitBit = 0x80;

// Plays every number through a fresh core of `games` and notes each spin's bet count and hit.
std::vector<std::uint8_t> playCore(const std::vector<std::int32_t>& numbers, GameSet games,
                                   const std::string& startingBalance,
                                   std::atomic<std::int64_t>& done) {
    CoreSession core(games, startingBalance);
    std::vector<std::uint8_t> notes(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const SpinOutcome o = core.spin(numbers[i]);
        // The bet grid has 37 cells: a count outside 0..37 cannot come from the core.
        const auto bets = static_cast<std::uint8_t>(std::clamp(o.stake, 0, 37));
        notes[i] = static_cast<std::uint8_t>(bets | (o.win > 0 ? HitBit : 0));
        if ((i & 0xffff) == 0xffff) done.fetch_add(0x10000, std::memory_order_relaxed);
    }
    return notes;
}

// Stakes one column on a set's notes, ending a session every `sessionSpins` spins (0: one
// session) and after the last spin; records its balance after every spin in `trace`.
void stakeColumn(const std::vector<std::uint8_t>& notes, std::int64_t sessionSpins,
                 MoneyColumn& column, backtest::BalanceTrace* trace) {
    if (trace) trace->add(0, column.balance(), 0);
    std::int64_t inSession = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::int32_t bets = notes[i] & ~HitBit;
        if (bets > 0) column.spin(bets, (notes[i] & HitBit) != 0);  // no bet moves no figure
        if (trace) trace->add(static_cast<std::int64_t>(i) + 1, column.balance(), column.staked());
        if (++inSession == sessionSpins) {
            column.endSession();
            inSession = 0;
        }
    }
    if (inSession > 0 || sessionSpins == 0 || notes.empty()) column.endSession();
}

}  // namespace

std::int64_t startingBalanceOf(std::string_view text) {
    return CoreSession(GameSet::all(), text).startingBalance();
}

std::vector<SetColumns> playBacktest(const std::vector<std::int32_t>& numbers,
                                     const std::vector<GameSet>& sets, const MoneyRules& rules,
                                     const BacktestRun& run) {
    const std::int64_t start = startingBalanceOf(run.startingBalance);
    std::vector<SetColumns> out;
    for (GameSet g : sets) out.push_back({g, columnsFor(rules, start)});
    const std::size_t spins = numbers.size();
    // Two kinds of job: a set's core plays every spin and notes what its games bet; then each
    // of the set's columns stakes on those notes. One byte a spin: the numbers bet (0 to 37)
    // and, in the top bit, whether one of them came.
    std::vector<std::vector<std::uint8_t>> notes(sets.size());
    std::vector<std::size_t> after(sets.size(), NoJob);
    std::vector<double> cost = setCosts(sets);
    std::vector<std::pair<std::size_t, std::size_t>> columnJobs;  // (set, column)
    for (std::size_t s = 0; s < sets.size(); ++s)
        for (std::size_t c = 0; c < out[s].columns.size(); ++c) {
            columnJobs.emplace_back(s, c);
            after.push_back(s);
            cost.push_back(0.1);
        }
    std::atomic<std::int64_t> done{0};
    auto job = [&](std::size_t j) {
        if (j < sets.size()) {
            notes[j] = playCore(numbers, sets[j], run.startingBalance, done);
            return;
        }
        const auto [s, c] = columnJobs[j - sets.size()];
        backtest::BalanceTrace* trace = s + 1 == sets.size() && c == 0 ? run.trace : nullptr;
        stakeColumn(notes[s], rules.sessionSpins, out[s].columns[c], trace);
    };
    runJobs(after, cost, run.threads, job, run.progress, done,
            static_cast<std::int64_t>(spins * sets.size()));
    return out;
}

std::vector<std::vector<SimulatedColumn>> playSimulation(const SimulationSetup& setup,
                                                         const std::vector<GameSet>& sets,
                                                         const MoneyRules& rules) {
    const std::int64_t start = startingBalanceOf(setup.startingBalance);
    const auto sessions = static_cast<std::size_t>(setup.sessions);
    const std::size_t progressions = rules.progressions.size();
    std::vector<std::vector<SimulatedColumn>> out(sets.size(),
                                                  std::vector<SimulatedColumn>(progressions));
    for (auto& set : out)
        for (SimulatedColumn& c : set) c.sessions.resize(sessions);
    // The counts are whole-number sums: the same in whatever order the sessions add them.
    std::mutex countsMutex;
    std::atomic<std::int64_t> done{0};
    auto play = [&](std::size_t i) {
        std::vector<std::unique_ptr<CoreSession>> cores;
        std::vector<std::vector<MoneyColumn>> columns;
        for (GameSet g : sets) {
            cores.push_back(std::make_unique<CoreSession>(g, setup.startingBalance));
            columns.push_back(columnsFor(rules, start));
        }
        backtest::FairWheel wheel(setup.seed, i);
        for (std::int64_t k = 0; k < setup.spins; ++k) {
            const std::int32_t number = wheel.spin();
            for (std::size_t s = 0; s < cores.size(); ++s) {
                const SpinOutcome o = cores[s]->spin(number);
                for (MoneyColumn& c : columns[s]) c.spin(o.stake, o.win > 0);
            }
        }
        const std::lock_guard lock(countsMutex);
        for (std::size_t s = 0; s < sets.size(); ++s)
            for (std::size_t p = 0; p < progressions; ++p) {
                MoneyColumn& c = columns[s][p];
                c.endSession();
                out[s][p].sessions[i] = c.sessions().front();
                MoneyCounts& to = out[s][p].counts;
                to.capped += c.counts().capped;
                to.raised += c.counts().raised;
                to.stopLosses += c.counts().stopLosses;
                to.stopWins += c.counts().stopWins;
            }
        done.fetch_add(1, std::memory_order_relaxed);
    };
    // Sessions cost alike; the fixed plan gives thread t every T-th of them.
    runParallel(sessions, std::vector<double>(sessions, 1.0), setup.threads, play, setup.progress,
                done, setup.sessions);
    return out;
}

}  // namespace zandolor::money
