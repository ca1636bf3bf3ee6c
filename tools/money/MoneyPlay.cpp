#include "MoneyPlay.h"

#include <atomic>
#include <memory>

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
    const auto total = static_cast<std::int64_t>(numbers.size());
    std::atomic<std::int64_t> done{0};
    auto play = [&](std::size_t s) {
        CoreSession core(out[s].games, run.startingBalance);
        std::vector<MoneyColumn>& columns = out[s].columns;
        backtest::BalanceTrace* trace = s + 1 == out.size() ? run.trace : nullptr;
        if (trace) trace->add(0, columns[0].balance(), 0);
        std::int64_t inSession = 0;
        for (std::int64_t i = 0; i < total; ++i) {
            const SpinOutcome o = core.spin(numbers[static_cast<std::size_t>(i)]);
            if (o.stake > 0)  // a spin without a bet moves no column
                for (MoneyColumn& c : columns) c.spin(o.stake, o.win > 0);
            if (trace) trace->add(i + 1, columns[0].balance(), columns[0].staked());
            if (++inSession == rules.sessionSpins) {
                for (MoneyColumn& c : columns) c.endSession();
                inSession = 0;
            }
            if ((i & 0xffff) == 0xffff) done.fetch_add(0x10000, std::memory_order_relaxed);
        }
        if (inSession > 0 || rules.sessionSpins == 0 || total == 0)
            for (MoneyColumn& c : columns) c.endSession();
    };
    runParallel(out.size(), setCosts(sets), run.threads, play, run.progress, done,
                total * static_cast<std::int64_t>(out.size()));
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
    // Counts per session, summed in session order at the end.
    std::vector<std::vector<MoneyCounts>> counts(sessions);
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
        for (std::size_t s = 0; s < sets.size(); ++s)
            for (std::size_t p = 0; p < progressions; ++p) {
                MoneyColumn& c = columns[s][p];
                c.endSession();
                out[s][p].sessions[i] = c.sessions().front();
                counts[i].push_back(c.counts());
            }
        done.fetch_add(1, std::memory_order_relaxed);
    };
    // Sessions cost alike; the fixed plan gives thread t every T-th of them.
    runParallel(sessions, std::vector<double>(sessions, 1.0), setup.threads, play, setup.progress,
                done, setup.sessions);
    for (std::size_t i = 0; i < sessions; ++i)
        for (std::size_t s = 0; s < sets.size(); ++s)
            for (std::size_t p = 0; p < progressions; ++p) {
                MoneyCounts& to = out[s][p].counts;
                const MoneyCounts& from = counts[i][s * progressions + p];
                to.capped += from.capped;
                to.raised += from.raised;
                to.stopLosses += from.stopLosses;
                to.stopWins += from.stopWins;
            }
    return out;
}

}  // namespace zandolor::money
