/*
 * Plays many systems in parallel over the same spins and gathers, for each, sums per stretch of
 * spins and the spread of its sessions. A SystemRunner wraps one SystemPlay and works out what
 * each spin added by comparing the running totals before and after it. playAll() hands each system
 * its spins in ordered chunks, so a runner can live from the first chunk to the last, where
 * finish() closes what is still open and gives up the result. Balances are kept in halves and
 * become pieces only in the results.
 */
#include "lib/systems/SystemRun.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include "base/Progress.h"
#include "lib/engine/FairWheel.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/Parallel.h"
#include "lib/engine/Simulation.h"

namespace zandolor::systems {

using analyse::PieceSums;

std::vector<PieceSums> blocksOf(const SystemRun& run, std::size_t blocks) {
    const std::size_t e = run.stretches.size();
    blocks = std::min(blocks, e);
    std::vector<PieceSums> out(blocks);
    // Borders at b · e / blocks spread the remainder: 10 stretches in 3 blocks give 3, 3 and 4. As
    // blocks is at most e, no block is empty.
    for (std::size_t b = 0; b < blocks; ++b)
        for (std::size_t s = b * e / blocks; s < (b + 1) * e / blocks; ++s)
            out[b].add(run.stretches[s]);
    return out;
}

SystemRunner::SystemRunner(const System& system, std::int64_t sessionSpins)
    : play_(system), sessionSpins_(sessionSpins) {
    sessionPeak_ = play_.sessionBalanceHalves();
}

void SystemRunner::spin(std::int32_t number) {
    play_.spin(number);
    const SystemFigures& f = play_.figures();
    // The figures run on from the start, so a spin's share is the difference from the totals kept
    // after the spin before.
    const std::int64_t stakedHalves = f.stakedHalves - staked_;
    const std::int64_t wonHalves = f.wonHalves - won_;
    const double expected = -static_cast<double>(f.plainStake - plain_) / 37.0 -
                            static_cast<double>(f.partageStake - partage_) / 74.0 -
                            static_cast<double>(f.prisonStake - prison_) * 19.0 / 1369.0;
    staked_ = f.stakedHalves;
    won_ = f.wonHalves;
    plain_ = f.plainStake;
    partage_ = f.partageStake;
    prison_ = f.prisonStake;
    const double s = static_cast<double>(stakedHalves) / 2;
    // With 10 pieces on an even chance, a zero under partage gives s = 10 and r = −5. A chip going
    // to prison counts here as lost at once, and its release as money won on the later spin.
    const double r = static_cast<double>(wonHalves - stakedHalves) / 2;
    const PieceSums spin{.staked = s,
                         .net = r,
                         .expectedNet = expected,
                         .netSquares = r * r,
                         .netTimesStake = r * s,
                         .stakeSquares = s * s};
    run_.whole.add(spin);
    stretch_.add(spin);
    sessionPeak_ = std::max(sessionPeak_, play_.sessionBalanceHalves());
    sessionDrawdown_ = std::max(sessionDrawdown_, sessionPeak_ - play_.sessionBalanceHalves());
    if (++inStretch_ == run_.stretchSpins) closeStretch();
    // A sessionSpins_ of 0 is never met, as the count is at least 1 here; finish() then ends the
    // single session.
    if (++inSession_ == sessionSpins_) endSession();
}

void SystemRunner::closeStretch() {
    run_.stretches.push_back(stretch_);
    stretch_ = {};
    inStretch_ = 0;
    std::vector<PieceSums>& s = run_.stretches;
    if (s.size() < 2 * MaxStretches) return;
    // Merges neighbours in place: the pair 2i, 2i + 1 never lies before i, so nothing is
    // overwritten before it is read.
    for (std::size_t i = 0; i < MaxStretches; ++i) {
        s[i] = s[2 * i];
        s[i].add(s[2 * i + 1]);
    }
    s.resize(MaxStretches);
    // The stretches now hold twice the spins, so the coming ones must too; only the last, closed
    // by finish(), may be shorter.
    run_.stretchSpins *= 2;
}

void SystemRunner::endSession() {
    // Taken before play_.endSession(), which puts the balance back to the start.
    finals_.push_back(play_.sessionBalanceHalves());
    drawdowns_.push_back(sessionDrawdown_);
    play_.endSession();
    inSession_ = sessionDrawdown_ = 0;
    sessionPeak_ = play_.sessionBalanceHalves();
}

namespace {

double piecesQuantile(std::vector<std::int64_t>& halves, double p) {
    if (halves.empty()) return 0;
    std::sort(halves.begin(), halves.end());
    return engine::quantile(halves, p) / 2;
}

}  // namespace

SystemRun SystemRunner::finish() {
    // Comes before the figures are copied, so that a session cut short is counted; a run ending on
    // a session's border adds no empty one.
    if (inSession_ > 0) endSession();
    if (inStretch_ > 0) {
        run_.stretches.push_back(stretch_);
        stretch_ = {};
        inStretch_ = 0;
    }
    run_.figures = play_.figures();
    run_.sessions = {.medianFinal = piecesQuantile(finals_, 0.5),
                     .p5Final = piecesQuantile(finals_, 0.05),
                     .p95Final = piecesQuantile(finals_, 0.95),
                     .medianDrawdown = piecesQuantile(drawdowns_, 0.5)};
    finals_ = {};
    drawdowns_ = {};
    // Moves the result out, so a runner can be finished only once.
    return std::move(run_);
}

namespace {

constexpr std::size_t BlockSpins = std::size_t{1} << 18;
constexpr std::int64_t Chunk = std::int64_t{1} << 16;  // spins between reports of progress

// Runs play(k, from, to) for every system k over the spins [0, total) in chunks, on `threads`
// threads, counting the spins played for `progress` and stopping when its watcher asks.
void playAll(std::size_t systems, std::int64_t total, unsigned threads, base::Progress* progress,
             const std::function<void(std::size_t, std::int64_t, std::int64_t)>& play) {
    std::atomic<std::int64_t> done{0};
    engine::runParallel(
        systems, std::vector<double>(systems, 1.0), threads,
        [&](std::size_t k) {
            // The chunks of one system come in order within one task: 150,000 spins make 0 to
            // 65,536, on to 131,072, and on to 150,000. A total of 0 would call play not once.
            for (std::int64_t from = 0; from < total; from += Chunk) {
                if (progress) progress->throwIfStopped();
                const std::int64_t to = std::min(total, from + Chunk);
                play(k, from, to);
                done.fetch_add(to - from, std::memory_order_relaxed);
            }
        },
        progress, done, total * static_cast<std::int64_t>(systems));
    if (progress) progress->throwIfStopped();
}

}  // namespace

std::vector<SystemRun> runBacktests(const std::vector<System>& systems, engine::SpinSource& spins,
                                    unsigned threads, base::Progress* progress) {
    std::vector<std::int32_t> all, block;
    // The source is read through once, while the systems each walk the spins at their own pace, so
    // all are kept in memory.
    for (spins.nextBlock(block, BlockSpins); !block.empty(); spins.nextBlock(block, BlockSpins)) {
        if (progress) progress->throwIfStopped();
        all.insert(all.end(), block.begin(), block.end());
    }
    std::vector<SystemRun> out(systems.size());
    if (all.empty()) {
        for (std::size_t k = 0; k < systems.size(); ++k)
            out[k] = SystemRunner(systems[k], 0).finish();
        return out;
    }
    std::vector<std::unique_ptr<SystemRunner>> runners(systems.size());
    playAll(systems.size(), static_cast<std::int64_t>(all.size()), threads, progress,
            [&](std::size_t k, std::int64_t from, std::int64_t to) {
                // Slot k of runners and out belongs to the task of system k alone, so no lock is
                // needed.
                if (from == 0)
                    runners[k] = std::make_unique<SystemRunner>(
                        systems[k], systems[k].sessionSpins.value_or(0));
                for (std::int64_t i = from; i < to; ++i)
                    runners[k]->spin(all[static_cast<std::size_t>(i)]);
                if (to == static_cast<std::int64_t>(all.size())) {
                    out[k] = runners[k]->finish();
                    runners[k].reset();
                }
            });
    return out;
}

std::vector<SystemRun> runSimulations(const std::vector<System>& systems, std::int64_t sessions,
                                      std::int64_t spins, std::uint64_t seed, unsigned threads,
                                      base::Progress* progress) {
    std::vector<std::unique_ptr<SystemRunner>> runners(systems.size());
    std::vector<std::unique_ptr<engine::FairWheel>> wheels(systems.size());
    std::vector<SystemRun> out(systems.size());
    const std::int64_t total = sessions * spins;
    // Also keeps a spins of 0 away from the division below.
    if (total <= 0) {
        for (std::size_t k = 0; k < systems.size(); ++k)
            out[k] = SystemRunner(systems[k], 0).finish();
        return out;
    }
    playAll(systems.size(), total, threads, progress,
            [&](std::size_t k, std::int64_t from, std::int64_t to) {
                if (from == 0) runners[k] = std::make_unique<SystemRunner>(systems[k], spins);
                for (std::int64_t i = from; i < to; ++i) {
                    // Each session gets its own wheel, even in mid-chunk: at 100,000 spins,
                    // session 1 starts inside the second chunk. Seed and session alone choose the
                    // wheel, so all systems meet the same numbers.
                    if (i % spins == 0)
                        wheels[k] = std::make_unique<engine::FairWheel>(
                            seed, static_cast<std::uint64_t>(i / spins));
                    runners[k]->spin(wheels[k]->spin());
                }
                if (to == total) {
                    out[k] = runners[k]->finish();
                    runners[k].reset();
                    wheels[k].reset();
                }
            });
    return out;
}

}  // namespace zandolor::systems
