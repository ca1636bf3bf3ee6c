#include "tools/money/MoneyPlay.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "tools/money/Parallel.h"
#include "tools/money/SetNotes.h"
#include "tools/report/BalanceTrace.h"
#include "tools/session/CoreSession.h"
#include "tools/simulation/FairWheel.h"

namespace zandolor::money {

namespace {

using session::CoreSession;
using session::SpinOutcome;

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

// Stakes one column on a set's notes, ending a session every `sessionSpins` spins (0: one
// session) and after the last spin; records its balance after every spin in `trace`.
void stakeColumn(const std::vector<std::uint8_t>& notes, std::int64_t sessionSpins,
                 MoneyColumn& column, report::BalanceTrace* trace) {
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
    const std::size_t n = sets.size();
    // Three kinds of job: a set's core plays every spin and notes what its games bet; a set that
    // can be made from its games alone joins their notes instead (saving its core); then each of
    // a set's columns stakes on the set's notes.
    std::vector<SetNotes> notes(n);
    std::vector<std::vector<std::size_t>> parts(n);  // the single-game sets a set is made of
    for (std::size_t s = 0; s < n; ++s) {
        if (!madeFromSingles(sets[s])) continue;
        for (Game g : sets[s].games()) {
            const auto it = std::find(sets.begin(), sets.end(), GameSet::only(g));
            if (it != sets.end()) parts[s].push_back(static_cast<std::size_t>(it - sets.begin()));
        }
        if (parts[s].size() != 2) parts[s].clear();
    }
    std::vector<bool> withBets(n, false);
    for (const auto& p : parts)
        for (std::size_t s : p) withBets[s] = true;
    std::vector<std::vector<std::size_t>> after = parts;
    std::vector<double> cost = setCosts(sets);
    for (std::size_t s = 0; s < n; ++s)
        if (!parts[s].empty()) cost[s] = 0.5;                     // no core of its own
    std::vector<std::pair<std::size_t, std::size_t>> columnJobs;  // (set, column)
    for (std::size_t s = 0; s < n; ++s)
        for (std::size_t c = 0; c < out[s].columns.size(); ++c) {
            columnJobs.emplace_back(s, c);
            after.push_back({s});
            cost.push_back(0.1);
        }
    std::atomic<std::int64_t> done{0};
    auto job = [&](std::size_t j) {
        if (j < n && parts[j].empty()) {
            notes[j] = playCore(numbers, sets[j], run.startingBalance, withBets[j], done);
        } else if (j < n) {
            notes[j].spins = unionNotes(notes[parts[j][0]], notes[parts[j][1]]);
            done.fetch_add(static_cast<std::int64_t>(spins), std::memory_order_relaxed);
        } else {
            const auto [s, c] = columnJobs[j - n];
            report::BalanceTrace* trace = s + 1 == n && c == 0 ? run.trace : nullptr;
            stakeColumn(notes[s].spins, rules.sessionSpins, out[s].columns[c], trace);
        }
    };
    runJobs(after, cost, run.threads, job, run.progress, done,
            static_cast<std::int64_t>(spins * n));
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
        simulation::FairWheel wheel(setup.seed, i);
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
