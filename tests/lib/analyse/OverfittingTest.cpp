// The overfitting statistics on hand-worked blocks, against a plain recount of every
// combination, at their edges and refusals, and the result per piece of the hold-out.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <set>

#include "base/Failure.h"
#include "lib/analyse/Games.h"
#include "lib/analyse/Overfitting.h"

namespace zandolor::analyse {

namespace {

// A variant staking `staked` on each block with these nets, expecting -1/37 per piece.
VariantBlocks variant(std::string name, const std::vector<double>& nets, double staked) {
    VariantBlocks v{std::move(name), {}};
    for (double n : nets)
        v.blocks.push_back({.staked = staked, .net = n, .expectedNet = -staked / 37});
    return v;
}

std::string refusal(const std::vector<VariantBlocks>& v, const OverfittingOptions& o) {
    try {
        overfitting(v, o);
    } catch (const base::Failure& f) {
        return f.what();
    }
    return "";
}

}  // namespace

// Three variants on four blocks, S = 4 (the 16 asked for cut down to the blocks): figures per
// piece of each half, the in-sample best n* (* marks it), its rank out of sample (1 worst).
//   A nets 4 -2 2 0, B -2 2 -4 0 (10 staked per block), C 2 2 -2 -8 (20 staked per block).
//   in {0,1}: A .1*, B 0, C .1 (tie, A first); out {2,3}: A .1, B -.2, C -.25: rank 3, w 3/4
//   in {0,2}: A .3*, B -.3, C 0;               out {1,3}: A -.1, B .1, C -.15: rank 2, w 1/2
//   in {0,3}: A .2*, B -.1, C -.15;            out {1,2}: A 0, B -.1, C 0: tie, rank 2.5, w 5/8
//   in {1,2}: A 0*, B -.1, C 0 (tie, A first); out {0,3}: A .2, B -.1, C -.15: rank 3, w 3/4
//   in {1,3}: A -.1, B .1*, C -.15;            out {0,2}: A .3, B -.3, C 0: rank 1, w 1/4
//   in {2,3}: A .1*, B -.2, C -.25;            out {0,1}: A .1, B 0, C .1: tie, rank 2.5, w 5/8
// lambda: ln 3, 0, ln 5/3, ln 3, -ln 3, ln 5/3; two of six <= 0: PBO 1/3. n* in: .1 .3 .2 0 .1
// .1 (mean 2/15), out: .1 -.1 0 .2 -.3 .1 (mean 0); the line out = .1 - .75 in; below -1/37 out
// of sample twice. Hold-out on blocks {0,1}: A (tied with C), .1 on the rest.
TEST(Overfitting, HandWorkedThreeVariantsOnFourBlocks) {
    const Overfitting r =
        overfitting({variant("A", {4, -2, 2, 0}, 10), variant("B", {-2, 2, -4, 0}, 10),
                     variant("C", {2, 2, -2, -8}, 20)});
    EXPECT_EQ(r.variants, 3u);
    EXPECT_EQ(r.groups, 4);
    EXPECT_EQ(r.combinations, 6);
    EXPECT_EQ(r.decided, 6);
    EXPECT_NEAR(r.pbo, 1.0 / 3, 1e-15);
    const double l3 = std::log(3.0), l53 = std::log(5.0 / 3);
    const std::vector<double> sorted{-l3, 0, l53, l53, l3, l3};
    ASSERT_EQ(r.logits.size(), sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_NEAR(r.logits[i], sorted[i], 1e-12);
    EXPECT_NEAR(r.logit.median, l53, 1e-12);
    EXPECT_NEAR(r.logit.q05, -l3 + 0.25 * l3, 1e-12);  // position 0.25 between -ln 3 and 0
    EXPECT_NEAR(r.logit.mean, (l3 + 2 * l53) / 6, 1e-12);
    EXPECT_NEAR(r.degradation.meanIn, 2.0 / 15, 1e-12);
    EXPECT_NEAR(r.degradation.meanOut, 0, 1e-12);
    EXPECT_NEAR(r.degradation.meanExpectedOut, -1.0 / 37, 1e-12);
    ASSERT_TRUE(r.degradation.slope.has_value());
    EXPECT_NEAR(*r.degradation.slope, -0.75, 1e-12);
    EXPECT_NEAR(*r.degradation.intercept, 0.1, 1e-12);
    EXPECT_NEAR(r.degradation.shareBelowExpected, 1.0 / 3, 1e-15);
    EXPECT_EQ(r.holdout.chosen, "A");
    EXPECT_EQ(r.holdout.index, 0);
    EXPECT_DOUBLE_EQ(r.holdout.first.perPiece, 0.1);
    EXPECT_DOUBLE_EQ(r.holdout.rest.perPiece, 0.1);
    EXPECT_DOUBLE_EQ(r.holdout.rest.expected, -1.0 / 37);
}

TEST(Overfitting, RevolvingDoorVisitsEverySubsetOnceOneSwapAtATime) {
    const struct {
        int n, k, count;
    } cases[] = {{4, 2, 6}, {6, 3, 20}, {9, 4, 126}, {16, 8, 12870}, {5, 0, 1}};
    for (const auto [n, k, count] : cases) {
        const std::vector<std::uint32_t> masks = revolvingDoor(n, k);
        ASSERT_EQ(masks.size(), static_cast<std::size_t>(count)) << n << " " << k;
        EXPECT_EQ(std::set<std::uint32_t>(masks.begin(), masks.end()).size(), masks.size());
        for (std::size_t c = 0; c < masks.size(); ++c) {
            EXPECT_EQ(std::popcount(masks[c]), k);
            EXPECT_LT(masks[c], std::uint32_t{1} << n);
            if (c > 0) {
                EXPECT_EQ(std::popcount(masks[c] ^ masks[c - 1]), 2) << c;
            }
        }
    }
}

// The combinations recounted from scratch, each half summed block by block, against the sums
// the cross-validation moves from group to group: 13 blocks in 8 uneven groups, nets in halves
// from a small range (so that figures tie), one variant staking nothing on some blocks.
TEST(Overfitting, AgreesWithARecountOfEveryCombination) {
    std::mt19937_64 rng(7);
    std::vector<VariantBlocks> v;
    for (int i = 0; i < 6; ++i) {
        VariantBlocks x{"v" + std::to_string(i), {}};
        for (int b = 0; b < 13; ++b) {
            const double staked = i == 5 && b % 3 == 0 ? 0 : static_cast<double>(2 + rng() % 3);
            const double net = staked > 0 ? static_cast<double>(rng() % 9) / 2 - 2 : 0;
            x.blocks.push_back({.staked = staked, .net = net, .expectedNet = -staked / 74});
        }
        v.push_back(x);
    }
    const Overfitting r = overfitting(v, {.groups = 8});
    std::vector<double> logits;
    double overfit = 0;
    for (std::uint32_t mask = 0; mask < 256; ++mask) {
        if (std::popcount(mask) != 4) continue;
        std::vector<double> inNet(6), inStaked(6), outNet(6), outStaked(6);
        for (std::size_t b = 0; b < 13; ++b)
            for (std::size_t i = 0; i < 6; ++i) {
                std::size_t g = 0;
                while ((g + 1) * 13 / 8 <= b) ++g;  // blocks floor(g 13/8) to floor((g+1) 13/8)-1
                const bool in = (mask >> g & 1) != 0;
                (in ? inNet : outNet)[i] += v[i].blocks[b].net;
                (in ? inStaked : outStaked)[i] += v[i].blocks[b].staked;
            }
        std::size_t best = 6;
        for (std::size_t i = 0; i < 6; ++i)
            if (inStaked[i] > 0 &&
                (best == 6 || inNet[i] / inStaked[i] > inNet[best] / inStaked[best]))
                best = i;
        ASSERT_GT(outStaked[best], 0);
        double rank = 1, ranked = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            if (!(outStaked[i] > 0)) continue;
            ++ranked;
            const double f = outNet[i] / outStaked[i], mine = outNet[best] / outStaked[best];
            if (i != best) rank += f < mine ? 1 : f == mine ? 0.5 : 0;
        }
        const double w = rank / (ranked + 1);
        logits.push_back(std::log(w / (1 - w)));
        overfit += logits.back() <= 0 ? 1 : 0;
    }
    std::sort(logits.begin(), logits.end());
    EXPECT_EQ(r.combinations, 70);
    EXPECT_EQ(r.decided, 70);
    EXPECT_DOUBLE_EQ(r.pbo, overfit / 70);
    ASSERT_EQ(r.logits.size(), logits.size());
    for (std::size_t i = 0; i < logits.size(); ++i) EXPECT_NEAR(r.logits[i], logits[i], 1e-12);
}

TEST(Overfitting, EqualVariantsGiveEveryLogitZeroAndNeverStakingOnesAreNotRanked) {
    const VariantBlocks a = variant("a", {3, -5, 1, -1, 0, -2}, 10);
    VariantBlocks b = a, c = a;
    b.name = "b";
    c.name = "c";
    const Overfitting same = overfitting({a, b, c});
    EXPECT_EQ(same.groups, 6);
    EXPECT_EQ(same.combinations, 20);
    EXPECT_EQ(same.decided, 20);
    EXPECT_EQ(same.pbo, 1.0);  // the choice brought nothing
    for (double l : same.logits) EXPECT_EQ(l, 0.0);
    EXPECT_EQ(same.holdout.chosen, "a");  // the first of the tied

    const Overfitting flat =
        overfitting({variant("a", {1, 1, 1, 1}, 10), variant("b", {1, 1, 1, 1}, 10)});
    EXPECT_EQ(flat.pbo, 1.0);
    EXPECT_FALSE(flat.degradation.slope.has_value());  // n*'s in-sample figure never changes

    const Overfitting idle =
        overfitting({variant("spielt", {-1, 2, -3, 0}, 10), variant("nie", {0, 0, 0, 0}, 0)});
    EXPECT_EQ(idle.decided, 0);  // one variant ranked out of sample: nothing decided
    EXPECT_FALSE(idle.enough);
    EXPECT_TRUE(idle.holdout.enough);
    EXPECT_EQ(idle.holdout.chosen, "spielt");
}

TEST(Overfitting, FewBlocksCutTheGroupsDownAndBadRequestsAreRefusedInGerman) {
    const VariantBlocks a = variant("a", {1, 2, 3, 4, 5, 6, 7}, 10);
    const VariantBlocks b = variant("b", {7, 6, 5, 4, 3, 2, 1}, 10);
    const Overfitting seven = overfitting({a, b});
    EXPECT_EQ(seven.groups, 6);
    EXPECT_EQ(seven.combinations, 20);
    EXPECT_EQ(seven.holdout.chosen, "b");  // on the first three blocks

    const struct {
        std::vector<VariantBlocks> variants;
        OverfittingOptions options;
        std::string says;
    } cases[] = {
        {{}, {}, "mindestens zwei Varianten; gespielt wurde keine."},
        {{a}, {}, "mindestens zwei Varianten; gespielt wurde nur eine."},
        {{a, variant("kurz", {1, 2, 3, 4, 5}, 10)}, {}, "„kurz“ hat 5 Abschnitte, „a“ 7."},
        {{variant("x", {1, 2, 3}, 1), variant("y", {1, 2, 3}, 1)}, {}, "hier sind es 3."},
        {{a, b}, {.groups = 7}, "gerade sein und zwischen 4 und 20 liegen, nicht 7."},
        {{a, b}, {.groups = 2}, "nicht 2."},
        {{a, b}, {.groups = 22}, "nicht 22."},
        {{a, b}, {.firstBlocks = 7}, "weniger als alle 7 Abschnitte umfassen, nicht 7."},
    };
    for (const auto& c : cases) {
        const std::string message = refusal(c.variants, c.options);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

// 37 spins straight up, one hit: net -1 on 37 staked, exactly the expectation; the interval as
// gameTest gives it for the same sums, and the one-sided p-value of doing at least as well.
TEST(Overfitting, HoldoutResultPerPieceHasTheGamesIntervalAndAOneSidedTest) {
    const PieceSums s{.staked = 37,
                      .net = -1,
                      .expectedNet = -1,
                      .netSquares = 35 * 35 + 36,
                      .netTimesStake = -1,
                      .stakeSquares = 37};
    const PieceTest t = pieceTest(s);
    const GameTest g = gameTest({"k", "K", 37, -1, 35 * 35 + 36, -1, 37});
    EXPECT_DOUBLE_EQ(t.perPiece, -1.0 / 37);
    EXPECT_DOUBLE_EQ(t.expected, -1.0 / 37);
    EXPECT_NEAR(t.high - t.perPiece, 1.959963984540054 * std::sqrt(1261 - 1.0 / 37) / 37, 1e-12);
    EXPECT_DOUBLE_EQ(t.low, g.low);
    EXPECT_DOUBLE_EQ(t.high, g.high);
    EXPECT_NEAR(t.z, 0, 1e-12);
    EXPECT_NEAR(t.pValue, 0.5, 1e-12);
    PieceSums luckier = s;
    luckier.net = 71;  // three hits
    luckier.netSquares = 3 * 1225 + 34;
    luckier.netTimesStake = 71;
    EXPECT_GT(pieceTest(luckier).z, 0);
    EXPECT_LT(pieceTest(luckier).pValue, 0.5);
    EXPECT_FALSE(pieceTest({}).enough);
}

}  // namespace zandolor::analyse
