// The overfitting statistics on simulated wheels: 37 variants, each one piece straight up on its
// number on every spin, over 32 blocks of 2,000 spins. On a fair wheel they are the same noise,
// and the best of them in the back-test must show as chosen by luck; on a wheel that favours 17,
// the variant on 17 must show as truly better.
#include <gtest/gtest.h>

#include <random>

#include "lib/analyse/Overfitting.h"

namespace zandolor::analyse {

namespace {

constexpr int Blocks = 32, BlockSpins = 2000;

// The 37 variants' blocks on a wheel on which 17 comes with probability `share17`, the other
// numbers evenly.
std::vector<VariantBlocks> simulate(std::uint64_t seed, double share17) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<VariantBlocks> variants(37);
    for (int n = 0; n < 37; ++n) variants[static_cast<std::size_t>(n)].name = std::to_string(n);
    for (int b = 0; b < Blocks; ++b) {
        std::array<double, 37> hits{};
        for (int s = 0; s < BlockSpins; ++s) {
            const double x = u(rng);
            const int others = static_cast<int>((x - share17) / (1 - share17) * 36);
            hits[static_cast<std::size_t>(x < share17 ? 17 : others < 17 ? others : others + 1)]++;
        }
        for (std::size_t n = 0; n < 37; ++n) {
            const double h = hits[n], staked = BlockSpins;
            variants[n].blocks.push_back({.staked = staked,
                                          .net = 36 * h - staked,
                                          .expectedNet = -staked / 37,
                                          .netSquares = 35 * 35 * h + (staked - h),
                                          .netTimesStake = 36 * h - staked,
                                          .stakeSquares = staked});
        }
    }
    return variants;
}

}  // namespace

// Each seed gives 12,870 strongly dependent combinations, so PBO swings from wheel to wheel
// around 1/2; over eight wheels its mean lies near it. The hold-out's choice, flattered where it
// was chosen, is on the rest no better than the expectation within sampling error.
TEST(OverfittingSimulation, SameNoiseShowsTheBestAsChosenByLuck) {
    double pbo = 0, firstZ = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const Overfitting r = overfitting(simulate(seed, 1.0 / 37));
        ASSERT_EQ(r.combinations, 12870);
        ASSERT_EQ(r.decided, 12870);
        pbo += r.pbo / 8;
        EXPECT_GT(r.degradation.meanIn, r.degradation.meanOut) << seed;
        ASSERT_TRUE(r.holdout.enough);
        firstZ += r.holdout.first.z / 8;
        EXPECT_GT(r.holdout.rest.pValue, 0.001) << seed;
        EXPECT_LT(r.holdout.rest.low, r.holdout.rest.expected) << seed;
    }
    EXPECT_GT(pbo, 0.35);
    EXPECT_LT(pbo, 0.8);
    EXPECT_GT(firstZ, 1.5);  // the best of 37 on the first half looks good there
}

// 17 comes once in 29.6 spins: a straight up on it wins 21.6 % of the stake, against -2.7 % on
// the others. The seed is one on which a smaller edge (1.15 / 37) would stand out less clearly.
TEST(OverfittingSimulation, ATrulyBetterVariantIsChosenAndHoldsOutOfSample) {
    const Overfitting r = overfitting(simulate(5, 1.25 / 37));
    EXPECT_LT(r.pbo, 0.01);
    EXPECT_GT(r.logit.q05, 0);
    EXPECT_GT(r.degradation.meanOut, r.degradation.meanExpectedOut);
    EXPECT_EQ(r.holdout.chosen, "17");
    EXPECT_LT(r.holdout.rest.pValue, 0.001);
    EXPECT_GT(r.holdout.rest.low, r.holdout.rest.expected);
}

}  // namespace zandolor::analyse
