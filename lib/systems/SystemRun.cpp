#include "lib/systems/SystemRun.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "lib/engine/FairWheel.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/Parallel.h"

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
    sessionStaked_ += stakedHalves;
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
    const std::int64_t ruinedBefore = play_.figures().ruined;
    const std::int64_t last = play_.sessionBalanceHalves();
    play_.endSession();
    run_.sessions.push_back(
        {last, sessionStaked_, sessionDrawdown_, play_.figures().ruined > ruinedBefore});
    inSession_ = sessionStaked_ = sessionDrawdown_ = 0;
    sessionPeak_ = play_.sessionBalanceHalves();
}

SystemRun SystemRunner::finish() {
    if (inSession_ > 0) endSession();
    if (inStretch_ > 0) {
        run_.stretches.push_back(stretch_);
        stretch_ = {};
        inStretch_ = 0;
    }
    run_.figures = play_.figures();
    return std::move(run_);
}

namespace {

constexpr std::size_t BlockSpins = std::size_t{1} << 18;

std::vector<SystemRun> finished(std::vector<std::unique_ptr<SystemRunner>>& runners) {
    std::vector<SystemRun> out;
    out.reserve(runners.size());
    for (auto& r : runners) out.push_back(r->finish());
    return out;
}

}  // namespace

std::vector<SystemRun> runBacktests(const std::vector<System>& systems, engine::SpinSource& spins,
                                    unsigned threads) {
    std::vector<std::unique_ptr<SystemRunner>> runners;
    runners.reserve(systems.size());
    for (const System& s : systems)
        runners.push_back(std::make_unique<SystemRunner>(s, s.sessionSpins.value_or(0)));
    const std::vector<double> cost(systems.size(), 1.0);
    const std::atomic<std::int64_t> done{0};
    std::vector<std::int32_t> block;
    for (spins.nextBlock(block, BlockSpins); !block.empty(); spins.nextBlock(block, BlockSpins))
        engine::runParallel(
            runners.size(), cost, threads,
            [&](std::size_t k) {
                for (const std::int32_t n : block) runners[k]->spin(n);
            },
            nullptr, done, 0);
    return finished(runners);
}

std::vector<SystemRun> runSimulations(const std::vector<System>& systems, std::int64_t sessions,
                                      std::int64_t spins, std::uint64_t seed, unsigned threads) {
    std::vector<std::unique_ptr<SystemRunner>> runners;
    runners.reserve(systems.size());
    for (const System& s : systems) runners.push_back(std::make_unique<SystemRunner>(s, spins));
    const std::atomic<std::int64_t> done{0};
    engine::runParallel(
        runners.size(), std::vector<double>(systems.size(), 1.0), threads,
        [&](std::size_t k) {
            for (std::int64_t i = 0; i < sessions; ++i) {
                engine::FairWheel wheel(seed, static_cast<std::uint64_t>(i));
                for (std::int64_t j = 0; j < spins; ++j) runners[k]->spin(wheel.spin());
            }
        },
        nullptr, done, 0);
    return finished(runners);
}

}  // namespace zandolor::systems
