// The distances on the wheel from each spin to the next: counted by hand on small fixtures,
// never across two tables, their chi-square against a closed form, their hottest arc found as
// the wheel's sectors are and its Monte-Carlo p-value.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/Distance.h"
#include "lib/analyse/DistanceOutput.h"
#include "lib/analyse/MonteCarlo.h"

namespace zandolor::analyse {

namespace {

// Spins from `first` on, each the given distance clockwise from the one before.
std::vector<std::int32_t> spinsWithDistances(std::int32_t first, const std::vector<int>& steps) {
    std::vector<std::int32_t> spins{first};
    for (int d : steps)
        spins.push_back(
            WheelOrder[static_cast<std::size_t>((wheelPlace(spins.back()) + d) % Pockets)]);
    return spins;
}

// Ten spins of every distance, then `extra` more of some and fewer of others, shuffled.
std::vector<int> stepsWith(const std::vector<std::pair<int, int>>& extra) {
    std::vector<int> steps;
    std::array<int, Pockets> each{};
    each.fill(10);
    for (auto [d, more] : extra) each[static_cast<std::size_t>(d)] += more;
    for (int d = 0; d < Pockets; ++d)
        for (int k = 0; k < each[static_cast<std::size_t>(d)]; ++k) steps.push_back(d);
    std::shuffle(steps.begin(), steps.end(), std::mt19937(5));
    return steps;
}

}  // namespace

TEST(Distance, CountedClockwiseRoundTheWheelInPockets) {
    struct Case {
        std::int32_t from, to;
        int distance;
    };
    // The wheel clockwise: 0, 32, 15, 19, ..., 35, 3, 26, then 0 again.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {17, 17, 0},
                                           {0, 32, 1},
                                           {0, 15, 2},
                                           {32, 0, 36},
                                           {26, 0, 1},   // past the zero
                                           {26, 32, 2},  // past the zero
                                           {3, 15, 4},   // past the zero
                                           {5, 10, 36},  // one pocket back
                                           {0, 26, 36},
                                           {0, 5, 19}})
        EXPECT_EQ(wheelDistance(c.from, c.to), c.distance) << c.from << " to " << c.to;
    EXPECT_THROW(wheelDistance(0, 37), std::out_of_range);
    EXPECT_THROW(wheelDistance(-1, 0), std::out_of_range);

    // 0 -> 32 (1), 32 -> 32 (0, a repeat), 32 -> 26 (35), 26 -> 15 (3, past the zero),
    // 15 -> 0 (35).
    const std::vector<std::int32_t> spins{0, 32, 32, 26, 15, 0};
    DistanceCounts expected{};
    expected[0] = 1;
    expected[1] = 1;
    expected[3] = 1;
    expected[35] = 2;
    EXPECT_EQ(distanceCounts(spins), expected);
    EXPECT_EQ(distanceCounts(tally(spins)), expected);
    EXPECT_EQ(distanceTest(tally(spins)).distances, 5);
}

TEST(Distance, NoDistanceReachesFromOneTableToTheNext) {
    // 32 -> 26 (35) would join the two tables.
    const std::vector<NamedSpins> tables{{"a", {0, 32}}, {"b", {26, 15}}, {"c", {}}, {"d", {7}}};
    AnalysisOptions o;
    o.replicates = 0;
    const std::vector<TableAnalysis> out = analyse(tables, o);
    DistanceCounts together{};
    together[1] = 1;
    together[3] = 1;
    EXPECT_EQ(out.back().distance.counts, together);
    EXPECT_EQ(out.back().distance.distances, 2);
    EXPECT_EQ(out[2].distance.distances, 0);
    EXPECT_EQ(out[3].distance.distances, 0);
    // 185 distances wanted: with four tables (one of them empty) 188 spins.
    EXPECT_FALSE(out.back().distance.enough);
    EXPECT_EQ(out.back().distance.needed, 188);
}

TEST(Distance, ChiSquareAndHottestArcOfAFixture) {
    struct Case {
        std::vector<std::pair<int, int>> extra;
        double chiSquare, p;  // p: e^-x/2 * sum of (x/2)^k / k! for k < 18, exactly
        int from, length;
        std::string name;
    };
    for (const Case& c :
         std::vector<Case>{{{{5, 10}, {6, -10}}, 20, 0.98572238640295039, 5, 1, "Abstand 5"},
                           {{{36, 10}, {0, 10}, {1, 10}, {10, -10}, {11, -10}, {12, -10}},
                            60,
                            0.0072702162051897045,
                            36,
                            3,
                            "Abstände 36 bis 1 (über 0)"}}) {
        const DistanceTest d = distanceTest(tally(spinsWithDistances(19, stepsWith(c.extra))));
        ASSERT_TRUE(d.enough);
        EXPECT_EQ(d.distances, 370);
        EXPECT_DOUBLE_EQ(d.expected, 10);
        EXPECT_NEAR(d.chiSquare, c.chiSquare, 1e-9);
        EXPECT_NEAR(d.pValue, c.p, 1e-12);
        EXPECT_EQ(d.hottest.start, c.from);
        EXPECT_EQ(d.hottest.length, c.length);
        EXPECT_EQ(d.hottest.count, 10 * c.length + (c.length == 1 ? 10 : 30));
        EXPECT_EQ(distanceArcName(d.hottest), c.name);
    }
    // 184 distances are too few: 185 spins of one table, and 186 wanted.
    const DistanceTest few = distanceTest(tally(std::vector<std::int32_t>(185, 4)));
    EXPECT_FALSE(few.enough);
    EXPECT_EQ(few.needed, 186);
}

TEST(Distance, MonteCarloFindsASteadyHandAndLeavesAFairWheelAlone) {
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> number(0, 36), nearby(0, 4), any(0, 36);
    std::vector<std::int32_t> fair, steady;
    for (int k = 0; k < 2000; ++k) fair.push_back(number(rng));
    // Every other spin lands 0 to 4 pockets on from the one before.
    std::vector<int> steps;
    for (int k = 0; k < 2000; ++k) steps.push_back(k % 2 == 0 ? nearby(rng) : any(rng));
    steady = spinsWithDistances(0, steps);
    AnalysisOptions o;
    o.replicates = 400;
    const std::vector<TableAnalysis> out = analyse({{"fair", fair}, {"steady", steady}}, o);
    EXPECT_GT(out[0].distance.monteCarloP, 0.05);
    EXPECT_GT(out[0].distance.pValue, 0.05);
    EXPECT_DOUBLE_EQ(out[1].distance.monteCarloP, 1.0 / 401);
    EXPECT_LT(out[1].distance.combinedP(), 0.05);
    const Arc& arc = out[1].distance.hottest;
    EXPECT_LT((2 - arc.start + Pockets) % Pockets, arc.length);  // it holds the distance 2
    // Without distances the replicates give no p-value of them.
    EXPECT_EQ(runMonteCarlo({{5000, 2.5, 2.8}}, 10, 99, 1)[0].distance, -1.0);
}

}  // namespace zandolor::analyse
