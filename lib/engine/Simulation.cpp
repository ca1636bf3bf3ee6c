/*
 * Plays many independent sessions on several threads and condenses their ends into statistics.
 * runSimulation plays each distinct set of games once per session, whatever number of columns show
 * it, and hands the ends out to the columns afterwards. The workers share only the result slots
 * and a progress counter. summarize then takes one column's ends and uses quantile on the sorted
 * final balances.
 */
#include "lib/engine/Simulation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/Progress.h"
#include "base/Workers.h"
#include "lib/engine/CorePlay.h"
#include "lib/engine/FairWheel.h"
#include "lib/figures/ColumnStats.h"

namespace zandolor::engine {

using base::Progress;
using figures::ColumnFigures;
using figures::ColumnStats;

namespace {

// One session: a fresh core per set of games, all playing the same spins of the wheel.
void playSession(const SimulationOptions& o, const ColumnSets& cs, std::int64_t index,
                 std::vector<SessionEnd>& ends) {
    // Core s and stats s belong to set s of cs.sets, and ends keeps that order for the caller.
    std::vector<std::unique_ptr<CorePlay>> cores;
    std::vector<ColumnStats> stats;
    for (GameSet g : cs.sets) {
        cores.push_back(std::make_unique<CorePlay>(g, o.startingBalance));
        stats.emplace_back(cores.back()->startingBalance());
    }
    // The wheel depends on the seed and the session index alone, not on the thread that plays it.
    FairWheel wheel(o.seed, static_cast<std::uint64_t>(index));
    for (std::int64_t k = 0; k < o.spins; ++k) {
        // Drawn once, outside the loop over the cores, so that the sets are compared on identical
        // spins.
        const std::int32_t number = wheel.spin();
        for (std::size_t s = 0; s < cores.size(); ++s) {
            const engine::SpinOutcome out = cores[s]->spin(number);
            stats[s].add(out.stake, out.win);
        }
    }
    // The caller reuses this vector from session to session, so the previous ends must go first.
    ends.clear();
    for (const ColumnStats& st : stats) {
        const ColumnFigures f = st.figures();
        ends.push_back({f.finalBalance, f.lowestBalance, f.staked, f.lowestBalance <= 0});
    }
}

}  // namespace

SimulationRun runSimulation(const SimulationOptions& o, Progress* progress) {
    SimulationRun run;
    run.columns = columnsFor(o.games);
    run.startingBalance = CorePlay(o.games, o.startingBalance).startingBalance();
    const ColumnSets cs = columnSets(run.columns);
    const auto sessions = static_cast<std::size_t>(o.sessions);
    // Sized in full before the threads start: no vector grows while they write, and no two of them
    // write the same element, so no lock is needed.
    std::vector<std::vector<SessionEnd>> bySet(cs.sets.size(), std::vector<SessionEnd>(sessions));

    // No more threads than sessions, and at least one: 8 threads for 3 sessions become 3. With no
    // sessions one worker remains and its loop ends at once.
    const unsigned threads = static_cast<unsigned>(
        std::clamp<std::int64_t>(o.threads, 1, std::max<std::int64_t>(o.sessions, 1)));
    std::atomic<std::int64_t> done{0};
    auto worker = [&](unsigned w) {
        std::vector<SessionEnd> ends;
        // Session i belongs to thread i mod T; its figures go to slot i.
        for (std::int64_t i = w; i < o.sessions; i += threads) {
            playSession(o, cs, i, ends);
            for (std::size_t s = 0; s < ends.size(); ++s)
                bySet[s][static_cast<std::size_t>(i)] = ends[s];
            // Relaxed order is enough, as the counter is not used to publish the ends.
            done.fetch_add(1, std::memory_order_relaxed);
        }
    };
    base::runWorkers(threads, worker, done, o.sessions, progress);

    // Copied, not moved, because several columns may refer to the same set.
    for (std::size_t s : cs.setOf) run.ends.push_back(bySet[s]);
    return run;
}

// The values must be in ascending order. For 10, 20, 30, 40 and p = 0.25, h is 0.75, so the result
// lies three quarters of the way from 10 to 20: 17.5. Empty input gives 0.
double quantile(const std::vector<std::int64_t>& sorted, double p) {
    if (sorted.empty()) return 0;
    const double h = p * static_cast<double>(sorted.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(h));
    // At p = 1, lo is already the last index; the limit keeps hi inside the vector.
    const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
    const double a = static_cast<double>(sorted[lo]), b = static_cast<double>(sorted[hi]);
    return a + (h - static_cast<double>(lo)) * (b - a);
}

SimulationFigures summarize(const std::vector<SessionEnd>& ends, std::int64_t spins,
                            std::int64_t startingBalance) {
    SimulationFigures f;
    f.sessions = static_cast<std::int64_t>(ends.size());
    f.spins = spins;
    // Returning here avoids dividing by n = 0; the figures keep their defaults.
    if (ends.empty()) return f;
    const double n = static_cast<double>(ends.size());
    std::vector<std::int64_t> finals;
    finals.reserve(ends.size());
    double sumFinal = 0, sumLowest = 0, sumStaked = 0, sumNet = 0;
    std::int64_t ruined = 0, above = 0;
    for (const SessionEnd& e : ends) {
        finals.push_back(e.finalBalance);
        sumFinal += static_cast<double>(e.finalBalance);
        sumLowest += static_cast<double>(e.lowestBalance);
        sumStaked += static_cast<double>(e.staked);
        sumNet += static_cast<double>(e.finalBalance - startingBalance);
        ruined += e.ruined ? 1 : 0;
        // Strictly above: a session that ends exactly at its starting balance does not count.
        above += e.finalBalance > startingBalance ? 1 : 0;
    }
    std::sort(finals.begin(), finals.end());
    f.meanFinal = sumFinal / n;
    f.medianFinal = quantile(finals, 0.5);
    f.p5 = quantile(finals, 0.05);
    f.p25 = quantile(finals, 0.25);
    f.p75 = quantile(finals, 0.75);
    f.p95 = quantile(finals, 0.95);
    f.ruinShare = static_cast<double>(ruined) / n;
    f.aboveStartShare = static_cast<double>(above) / n;
    f.meanLowest = sumLowest / n;
    f.stakedPerSession = sumStaked / n;
    // With nothing staked there is no ratio to form, and perPiece and both bounds stay 0.
    if (sumStaked > 0) {
        // The ratio of two sums over independent sessions; its standard error by the delta
        // method from the spread of the sessions' residuals net - perPiece * staked.
        f.perPiece = sumNet / sumStaked;
        double residuals = 0;
        for (const SessionEnd& e : ends) {
            const double r = static_cast<double>(e.finalBalance - startingBalance) -
                             f.perPiece * static_cast<double>(e.staked);
            residuals += r * r;
        }
        // The residuals sum to zero by the choice of perPiece, so no mean is subtracted. Two
        // sessions staking 100 each with nets of 10 and -20 give perPiece -0.05, residuals 15 and
        // -15, and se = sqrt(450 / 2) / 100 = 0.15. A single session has no spread to measure, so
        // both bounds equal perPiece.
        const double se =
            ends.size() > 1 ? std::sqrt(residuals / (n * (n - 1))) / (sumStaked / n) : 0.0;
        f.perPieceLow = f.perPiece - 1.959963984540054 * se;
        f.perPieceHigh = f.perPiece + 1.959963984540054 * se;
    }
    return f;
}

}  // namespace zandolor::engine
