// The corrected tests on fair simulated wheels reject at about their nominal 5 %, and injected
// biases of a stated size are found; the Monte-Carlo part does not depend on the threads.
#include <gtest/gtest.h>

#include <functional>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/MonteCarlo.h"
#include "lib/engine/FairWheel.h"

namespace zandolor::analyse {

namespace {

constexpr int Seeds = 400;
constexpr std::int64_t Spins = 20000;  // enough for the 37 x 37 table of pairs
constexpr std::int64_t Replicates = 199;

// A wheel that biases a fair draw: `change` may replace the number with another.
using Bias = std::function<std::int32_t(std::int32_t number, std::int32_t previous,
                                        std::mt19937_64& engine)>;

std::vector<std::int32_t> spinsOf(std::uint64_t seed, std::int64_t n, const Bias& bias = {}) {
    engine::FairWheel wheel(seed, 0);
    std::mt19937_64 extra(seed + 1'000'000);
    std::vector<std::int32_t> spins;
    std::int32_t previous = 0;
    for (std::int64_t k = 0; k < n; ++k) {
        std::int32_t s = wheel.spin();
        if (bias) s = bias(s, previous, extra);
        spins.push_back(previous = s);
    }
    return spins;
}

// The table's tests with the Monte-Carlo p-values filled in; every fair wheel gets a
// Monte-Carlo seed of its own, so the 400 decisions do not share one reference sample.
TableAnalysis analysed(const std::vector<std::int32_t>& spins, std::uint64_t seed) {
    TableAnalysis a = analyseTally("t", tally(spins));
    const auto p =
        runMonteCarlo({{a.tally.spins, a.numbers.maxAbsZ, a.sectors.best.z, a.favourable.largest}},
                      Replicates, seed, 2);
    a.numbers.monteCarloP = p[0].numbers;
    a.sectors.monteCarloP = p[0].sectors;
    a.favourable.monteCarloP = p[0].favourable;
    return a;
}

// A uniform draw below 1 from the engine, by a fixed formula.
double unit(std::mt19937_64& e) {
    return static_cast<double>(e() >> 11) * 0x1.0p-53;
}

}  // namespace

TEST(Calibration, CorrectedTestsRejectAboutFivePercentOfFairWheels) {
    struct Level {
        const char* name;
        std::function<double(const TableAnalysis&)> p;
        int rejected = 0;
    };
    std::vector<Level> levels{
        {"chi-square of the numbers", [](auto& a) { return a.numbers.pValue; }},
        {"largest |z| (Monte Carlo)", [](auto& a) { return a.numbers.monteCarloP; }},
        {"hottest arc (Monte Carlo)", [](auto& a) { return a.sectors.monteCarloP; }},
        {"red/black", [](auto& a) { return a.categories[0].pValue; }},
        {"dozens", [](auto& a) { return a.categories[3].pValue; }},
        {"runs red/black", [](auto& a) { return a.redBlack.pValue; }},
        {"runs even/odd", [](auto& a) { return a.evenOdd.pValue; }},
        {"repeats", [](auto& a) { return a.repeats.pValue; }},
        {"pairs", [](auto& a) { return a.pairs.pValue; }},
        {"longest absence", [](auto& a) { return a.absence.pValue; }},
    };
    int holmRejected = 0, favourable = 0, favourableBound = 0, leaningFair = 0;
    for (int s = 0; s < Seeds; ++s) {
        const TableAnalysis a = analysed(spinsOf(static_cast<std::uint64_t>(s), Spins),
                                         1000 + static_cast<std::uint64_t>(s));
        for (Level& l : levels) l.rejected += l.p(a) <= 0.05 ? 1 : 0;
        holmRejected += std::min(a.numbers.hottestHolm, a.numbers.coldestHolm) <= 0.05 ? 1 : 0;
        favourable += a.favourable.monteCarloP <= 0.05 ? 1 : 0;
        favourableBound += a.favourable.pBound <= 0.05 ? 1 : 0;
        leaningFair += a.bayes.posteriorFair > 0.5 ? 1 : 0;
    }
    // 400 seeds at 5 %: 20 expected, standard deviation 4.4; allow 3.2 of them either side.
    for (const Level& l : levels) {
        EXPECT_GE(l.rejected, 6) << l.name;
        EXPECT_LE(l.rejected, 34) << l.name;
    }
    EXPECT_LE(holmRejected, 34);  // Holm-Bonferroni holds the level at most
    // A fair wheel lies below the least favourable one: the favourable test rejects at most its
    // nominal 20 of 400, and the Bayesian view leans to fair on nearly all of them.
    EXPECT_LE(favourable, 20);
    EXPECT_LE(favourableBound, 20);
    EXPECT_GE(leaningFair, 380);
}

TEST(Calibration, OnePocketTwentyPercentMoreLikelyIsFound) {
    // 17 comes with 1.2/37 instead of 1/37 in 20,000 spins: about 4.7 standard errors.
    const Bias pocket = [](std::int32_t n, std::int32_t, std::mt19937_64& e) {
        return n != 17 && unit(e) < 0.2 / 36 ? 17 : n;
    };
    const TableAnalysis a = analysed(spinsOf(11, 20'000, pocket), 3);
    EXPECT_EQ(a.numbers.hottest, 17);
    EXPECT_LT(a.numbers.hottestHolm, 0.05);
    EXPECT_LT(a.numbers.monteCarloP, 0.05);
}

TEST(Calibration, AFivePocketSectorTenPercentMoreLikelyIsFound) {
    // Pockets 4, 21, 2, 25, 17 each 1.1/37 in 20,000 spins: the arc 5.6 standard errors up.
    const Bias sector = [](std::int32_t n, std::int32_t, std::mt19937_64& e) {
        static constexpr std::int32_t arc[5] = {4, 21, 2, 25, 17};
        for (std::int32_t k : arc)
            if (k == n) return n;
        return unit(e) < 0.5 / 32 ? arc[e() % 5] : n;
    };
    const TableAnalysis a = analysed(spinsOf(12, 20'000, sector), 3);
    EXPECT_LT(a.sectors.monteCarloP, 0.05);
    EXPECT_LE(a.sectors.best.length, 7);
}

TEST(Calibration, OnePercentExtraRepeatsAreFound) {
    // With 1 % the previous number again, the repeats rise from 2.70 % to 3.68 %.
    const Bias repeat = [](std::int32_t n, std::int32_t previous, std::mt19937_64& e) {
        return unit(e) < 0.01 ? previous : n;
    };
    const TableAnalysis a = analysed(spinsOf(13, 20'000, repeat), 3);
    EXPECT_GT(a.repeats.z, 4);
    EXPECT_LT(a.repeats.pValue, 1e-4);
    EXPECT_GT(a.numbers.pValue, 1e-3);  // the counts stay fair
}

TEST(Calibration, MonteCarloIsTheSameForAnyNumberOfThreads) {
    const std::vector<MonteCarloTarget> targets{{5000, 2.5, 2.8, 160}, {100'000, 2.9, 3.1, 2860}};
    const auto one = runMonteCarlo(targets, 500, 99, 1);
    for (unsigned threads : {2u, 3u, 8u}) {
        const auto many = runMonteCarlo(targets, 500, 99, threads);
        for (std::size_t t = 0; t < targets.size(); ++t) {
            EXPECT_EQ(many[t].numbers, one[t].numbers) << threads;
            EXPECT_EQ(many[t].sectors, one[t].sectors) << threads;
            EXPECT_EQ(many[t].favourable, one[t].favourable) << threads;
        }
    }
    EXPECT_NE(runMonteCarlo(targets, 500, 100, 1)[1].numbers, one[1].numbers);
    EXPECT_GT(one[1].favourable, 0.002);  // neither at the edge of its range
    EXPECT_LT(one[1].favourable, 0.998);
    EXPECT_EQ(runMonteCarlo({{5000, 2.5, 2.8}}, 10, 99, 1)[0].favourable, -1.0);
}

TEST(Calibration, FairCountsAreAMultinomialOfTheSpins) {
    auto engine = replicateEngine(1, 2, 3);
    double chi = 0;
    std::array<double, Pockets> sum{};
    for (int r = 0; r < 2000; ++r) {
        const auto c = fairCounts(3700, engine);
        std::int64_t total = 0;
        for (int k = 0; k < Pockets; ++k) {
            total += c[k];
            sum[k] += static_cast<double>(c[k]);
        }
        ASSERT_EQ(total, 3700);
    }
    // Each pocket's mean over 2,000 replicates: 100 with standard error 0.22.
    for (double s : sum) chi = std::max(chi, std::fabs(s / 2000 - 100));
    EXPECT_LT(chi, 1.0);
}

}  // namespace zandolor::analyse
