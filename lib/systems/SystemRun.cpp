#include "lib/systems/SystemRun.h"

#include <algorithm>
#include <atomic>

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
    if (++inSession_ == sessionSpins_) endSession();
}

void SystemRunner::closeStretch() {
    run_.stretches.push_back(stretch_);
    stretch_ = {};
    inStretch_ = 0;
    std::vector<PieceSums>& s = run_.stretches;
    if (s.size() < 2 * MaxStretches) return;
    for (std::size_t i = 0; i < MaxStretches; ++i) {
        s[i] = s[2 * i];
        s[i].add(s[2 * i + 1]);
    }
    s.resize(MaxStretches);
    run_.stretchSpins *= 2;
}

void SystemRunner::endSession() {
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
    return std::move(run_);
}

namespace {

constexpr std::size_t BlockSpins = std::size_t{1} << 18;

}  // namespace

std::vector<SystemRun> runBacktests(const std::vector<System>& systems, engine::SpinSource& spins,
                                    unsigned threads) {
    std::vector<std::int32_t> block;
    if (systems.size() == 1) {
        SystemRunner runner(systems.front(), systems.front().sessionSpins.value_or(0));
        for (spins.nextBlock(block, BlockSpins); !block.empty(); spins.nextBlock(block, BlockSpins))
            for (const std::int32_t n : block) runner.spin(n);
        return {runner.finish()};
    }
    std::vector<std::int32_t> all;
    for (spins.nextBlock(block, BlockSpins); !block.empty(); spins.nextBlock(block, BlockSpins))
        all.insert(all.end(), block.begin(), block.end());
    std::vector<SystemRun> out(systems.size());
    const std::atomic<std::int64_t> done{0};
    engine::runParallel(
        systems.size(), std::vector<double>(systems.size(), 1.0), threads,
        [&](std::size_t k) {
            SystemRunner runner(systems[k], systems[k].sessionSpins.value_or(0));
            for (const std::int32_t n : all) runner.spin(n);
            out[k] = runner.finish();
        },
        nullptr, done, 0);
    return out;
}

std::vector<SystemRun> runSimulations(const std::vector<System>& systems, std::int64_t sessions,
                                      std::int64_t spins, std::uint64_t seed, unsigned threads) {
    std::vector<SystemRun> out(systems.size());
    const std::atomic<std::int64_t> done{0};
    engine::runParallel(
        systems.size(), std::vector<double>(systems.size(), 1.0), threads,
        [&](std::size_t k) {
            SystemRunner runner(systems[k], spins);
            for (std::int64_t i = 0; i < sessions; ++i) {
                engine::FairWheel wheel(seed, static_cast<std::uint64_t>(i));
                for (std::int64_t j = 0; j < spins; ++j) runner.spin(wheel.spin());
            }
            out[k] = runner.finish();
        },
        nullptr, done, 0);
    return out;
}

}  // namespace zandolor::systems
