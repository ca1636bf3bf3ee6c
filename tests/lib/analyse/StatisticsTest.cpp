// Each statistic against figures worked out by hand on small fixtures.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Games.h"
#include "lib/analyse/Stats.h"
#include "lib/analyse/Tally.h"

namespace zandolor::analyse {

namespace {

std::array<std::int64_t, Pockets> evenCounts(std::int64_t each) {
    std::array<std::int64_t, Pockets> c;
    c.fill(each);
    return c;
}

Tally tallyOf(std::array<std::int64_t, Pockets> counts) {
    Tally t;
    t.counts = counts;
    for (std::int64_t c : counts) t.spins += c;
    t.tableSpins = {t.spins};
    return t;
}

}  // namespace

TEST(Statistics, LibraryTailsAndHolmMatchHandFigures) {
    EXPECT_NEAR(chiSquareUpper(4, 2), std::exp(-2.0), 1e-12);  // df 2: exp(-x/2)
    EXPECT_EQ(chiSquareUpper(0, 36), 1.0);
    EXPECT_NEAR(normalTwoSided(1.959963984540054), 0.05, 1e-12);
    EXPECT_NEAR(normalTwoSided(-1.959963984540054), 0.05, 1e-12);
    EXPECT_NEAR(normalQuantileUpper(0.025), 1.959963984540054, 1e-12);
    // Sorted 0.005, 0.01, 0.03, 0.04 times 4, 3, 2, 1, kept from falling: 0.02, 0.03, 0.06, 0.06.
    const std::vector<double> adjusted = holm({0.01, 0.04, 0.03, 0.005});
    const std::vector<double> expected{0.03, 0.06, 0.06, 0.02};
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(adjusted[k], expected[k], 1e-15);
    EXPECT_EQ(holm({0.5, 0.9})[0], 1.0);
}

TEST(Statistics, TallyCountsRepeatsRunsAndAbsences) {
    // 0 0 5 5 5 32 1 2: repeats 0-0, 5-5, 5-5; after the zeros red 5 5 5 32 1 and black 2,
    // two runs; odd 5 5 5, even 32, odd 1, even 2: four runs.
    const std::vector<std::int32_t> spins{0, 0, 5, 5, 5, 32, 1, 2};
    const Tally t = tally(spins);
    EXPECT_EQ(t.spins, 8);
    EXPECT_EQ(t.counts[5], 3);
    EXPECT_EQ(t.counts[0], 2);
    EXPECT_EQ(t.pairCount, 7);
    EXPECT_EQ(t.repeats, 3);
    EXPECT_EQ(t.pairs[5 * Pockets + 32], 1);
    EXPECT_EQ(t.redBlack.runs, 2);
    EXPECT_EQ(t.redBlack.spins, 6);
    // On a fair wheel each of the 5 neighbours in the stretch of 6 changes colour with
    // probability 1/2: 1 + 5/2 runs expected, variance 5/4, whatever colours came.
    EXPECT_NEAR(t.redBlack.expected, 3.5, 1e-12);
    EXPECT_NEAR(t.redBlack.variance, 1.25, 1e-12);
    EXPECT_NEAR(t.evenOdd.expected, 3.5, 1e-12);
    EXPECT_EQ(t.evenOdd.runs, 4);
    // 3 never comes: absent all 8 spins, the lowest such number.
    EXPECT_EQ(t.longestAbsence, 8);
    EXPECT_EQ(t.absentNumber, 3);

    Tally both = tally(spins);
    both.add(tally(std::vector<std::int32_t>{2, 2}));  // no pair across the two tables
    EXPECT_EQ(both.pairCount, 8);
    EXPECT_EQ(both.repeats, 4);
    EXPECT_EQ(both.pairs[2 * Pockets + 2], 1);
    EXPECT_EQ(both.tableSpins, (std::vector<std::int64_t>{8, 2}));
}

TEST(Statistics, RunsTestStandardisesAgainstTheStretchSums) {
    RunsTally r{30, 40, 21.0, 9.0};
    const RunsTest t = runsTest(r);
    ASSERT_TRUE(t.enough);
    EXPECT_NEAR(t.z, 3.0, 1e-12);
    EXPECT_NEAR(t.pValue, normalTwoSided(3.0), 1e-15);
    EXPECT_FALSE(runsTest(RunsTally{5, 10, 5.5, 2.0}).enough);
}

TEST(Statistics, NumbersTestOfOneHotAndOneColdNumber) {
    // 370 spins, 10 each but 7 with 20 and 8 with none: chi-square (100 + 100) / 10 = 20.
    auto counts = evenCounts(10);
    counts[7] = 20;
    counts[8] = 0;
    const NumbersTest n = numbersTest(tallyOf(counts));
    ASSERT_TRUE(n.enough);
    EXPECT_NEAR(n.chiSquare, 20.0, 1e-9);
    EXPECT_NEAR(n.pValue, chiSquareUpper(20, 36), 1e-15);
    const double sd = std::sqrt(370.0 / 37 * 36 / 37);
    EXPECT_EQ(n.hottest, 7);
    EXPECT_EQ(n.coldest, 8);
    EXPECT_NEAR(n.z[7], 10 / sd, 1e-12);
    EXPECT_NEAR(n.maxAbsZ, 10 / sd, 1e-12);
    // The two smallest of 37 equal p-values: 37 p, then max(37 p, 36 p).
    EXPECT_NEAR(n.hottestHolm, std::min(1.0, 37 * normalTwoSided(10 / sd)), 1e-12);
    EXPECT_NEAR(n.coldestHolm, n.hottestHolm, 1e-12);
    EXPECT_FALSE(numbersTest(tallyOf(evenCounts(4))).enough);  // 148 spins < 185
}

TEST(Statistics, SectorScanFindsTheHotArcAcrossTheZero) {
    // 26, 0, 32 lie together on the wheel, the arc closing the circle.
    auto counts = evenCounts(100);
    for (int n : {26, 0, 32}) counts[n] = 160;
    const ArcScan scan = scanArcs(counts, 3700 + 180);
    EXPECT_EQ(scan.best.length, 3);
    EXPECT_EQ(WheelOrder[scan.best.start], 26);
    EXPECT_EQ(scan.best.count, 480);
    const double share = 3.0 / 37, n = 3880;
    EXPECT_NEAR(scan.best.z, (480 - n * share) / std::sqrt(n * share * (1 - share)), 1e-9);
    EXPECT_EQ(scan.bestPerLength.size(), static_cast<std::size_t>(LongestArc));
    EXPECT_DOUBLE_EQ(largestArcZ(counts, 3880), scan.best.z);
}

TEST(Statistics, DivisionsPutZeroInAClassOfItsOwn) {
    const std::vector<CategoryTest> c = categoryTests(tallyOf(evenCounts(10)));
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].counts, (std::vector<std::int64_t>{180, 180, 10}));  // red, black, zero
    EXPECT_EQ(c[3].counts, (std::vector<std::int64_t>{120, 120, 120, 10}));
    EXPECT_EQ(c[3].degrees, 3);
    EXPECT_NEAR(c[0].chiSquare, 0.0, 1e-12);
    EXPECT_NEAR(c[0].pValue, 1.0, 1e-12);
}

TEST(Statistics, RepeatsAreBinomialAgainstOneIn37) {
    Tally t = tallyOf(evenCounts(100));
    t.pairCount = 3699;
    t.repeats = 150;
    const RepeatsTest r = repeatsTest(t);
    const double m = 3699, p = 1.0 / 37;
    EXPECT_NEAR(r.share, 150 / m, 1e-15);
    EXPECT_NEAR(r.z, (150 - m * p) / std::sqrt(m * p * (1 - p)), 1e-12);
}

TEST(Statistics, PairsTableNeedsFiveExpectedInEveryCell) {
    Tally t;
    const RepeatsTest none = repeatsTest(t);
    EXPECT_FALSE(none.enough);
    // 1369 spins: about one expected in each of the 1369 cells, too few for the table.
    std::vector<std::int32_t> spins;
    for (int a = 0; a < Pockets; ++a)
        for (int b = 0; b < Pockets; ++b) spins.push_back((a + b * 3) % Pockets);
    EXPECT_FALSE(pairsTest(tally(spins)).enough);
    // A wheel that always moves one number up: far from independent.
    spins.clear();
    for (int k = 0; k < 40000; ++k) spins.push_back(k % Pockets);
    const PairsTest p = pairsTest(tally(spins));
    ASSERT_TRUE(p.enough);
    EXPECT_GT(p.chiSquare, 1e6);
    EXPECT_LT(p.pValue, 1e-12);
}

TEST(Statistics, LongestAbsenceAgainstThePoissonApproximation) {
    // One table of 1000 spins, g = 300: 37 q^g (1 + 700 p), q = 36/37.
    const double q = 36.0 / 37, lambda = 37 * std::pow(q, 300) * (1 + 700.0 / 37);
    EXPECT_NEAR(absenceUpper(300, {1000}), 1 - std::exp(-lambda), 1e-12);
    EXPECT_EQ(absenceUpper(1001, {1000}), 0.0);
    EXPECT_NEAR(absenceUpper(300, {1000, 1000}), 1 - std::exp(-2 * lambda), 1e-12);
    const AbsenceTest a = absenceTest(tallyOf(evenCounts(10)));
    ASSERT_TRUE(a.enough);
    EXPECT_GE(absenceUpper(a.typical, {370}), 0.5);
    EXPECT_LT(absenceUpper(a.typical + 1, {370}), 0.5);
}

TEST(Statistics, GameIntervalByTheDeltaMethod) {
    // Ten spins of one piece: one hit (+35), nine misses (-1).
    const GameSums s{"zandolor", "Zandolor", 10, 26, 35 * 35 + 9, 26, 10};
    const GameTest g = gameTest(s);
    const double se = std::sqrt(1234 - 2 * 2.6 * 26 + 2.6 * 2.6 * 10) / 10;
    EXPECT_NEAR(g.perPiece, 2.6, 1e-12);
    EXPECT_NEAR(g.high - g.perPiece, 1.959963984540054 * se, 1e-9);
    EXPECT_NEAR(g.perPiece - g.low, 1.959963984540054 * se, 1e-9);
    EXPECT_NEAR(g.z, (2.6 + 1.0 / 37) / se, 1e-9);
    const std::vector<GameTest> all = gameTests({s, GameSums{"restanten", "Restanten"}});
    EXPECT_NEAR(all[0].holm, all[0].pValue, 1e-15);  // the column without stakes is no test
    EXPECT_FALSE(all[1].enough);
}

}  // namespace zandolor::analyse
