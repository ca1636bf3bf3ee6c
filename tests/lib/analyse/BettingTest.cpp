// Is any number worth a bet: the favourable-number test against hand-computed binomial tails
// and simulated least favourable wheels, the Bayes factor against numerical integration, and
// Kelly's stakes against hand figures.
#include <gtest/gtest.h>

#include <boost/random/binomial_distribution.hpp>
#include <cmath>

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/Bayes.h"
#include "lib/analyse/Favourable.h"
#include "lib/analyse/Kelly.h"
#include "lib/analyse/MonteCarlo.h"
#include "lib/analyse/Planner.h"

namespace zandolor::analyse {

namespace {

// P(Bin(n, p) >= c) by summing the probabilities term by term.
double tailBySum(std::int64_t n, double p, std::int64_t c) {
    double sum = 0;
    for (std::int64_t k = c; k <= n; ++k) {
        const double kd = static_cast<double>(k), nd = static_cast<double>(n);
        sum += std::exp(std::lgamma(nd + 1) - std::lgamma(kd + 1) - std::lgamma(nd - kd + 1) +
                        kd * std::log(p) + (nd - kd) * std::log1p(-p));
    }
    return sum;
}

// The counts of n spins of a wheel with `hot` at probability q and the other 36 sharing the rest
// evenly, by sequential binomials.
std::array<std::int64_t, Pockets> wheelCounts(std::int64_t n, int hot, double q,
                                              std::mt19937_64& engine) {
    std::array<std::int64_t, Pockets> counts{};
    using Binomial = boost::random::binomial_distribution<std::int64_t, double>;
    counts[hot] = Binomial(n, q)(engine);
    std::int64_t left = n - counts[hot];
    int others = Pockets - 1;
    for (int k = 0; k < Pockets; ++k) {
        if (k == hot) continue;
        counts[k] = others == 1 ? left : Binomial(left, 1.0 / others)(engine);
        left -= counts[k];
        --others;
    }
    return counts;
}

Tally tallyOf(const std::array<std::int64_t, Pockets>& counts) {
    Tally t;
    t.counts = counts;
    for (std::int64_t c : counts) t.spins += c;
    t.tableSpins = {t.spins};
    return t;
}

template <std::size_t N>
std::int64_t largest(const std::array<std::int64_t, N>& counts) {
    return *std::max_element(counts.begin(), counts.end());
}

}  // namespace

TEST(Favourable, CutOffsAtTenThousandSpinsMatchSummedBinomialTails) {
    // A count of 321 rejects a fair wheel, corrected for 37 numbers; a favourable number needs 329.
    EXPECT_EQ(fairnessCutOff(10'000), 321);
    EXPECT_EQ(favourableCutOff(10'000), 329);
    EXPECT_LE(37 * tailBySum(10'000, 1.0 / 37, 321), 0.05);
    EXPECT_GT(37 * tailBySum(10'000, 1.0 / 37, 320), 0.05);
    EXPECT_LE(36 * tailBySum(10'000, 1.0 / 36, 329), 0.05);
    EXPECT_GT(36 * tailBySum(10'000, 1.0 / 36, 328), 0.05);
    EXPECT_NEAR(binomialUpper(10'000, 1.0 / 36, 329), tailBySum(10'000, 1.0 / 36, 329), 1e-12);
    EXPECT_EQ(binomialUpper(10, 0.5, 0), 1.0);
    EXPECT_EQ(binomialUpper(10, 0.5, 11), 0.0);
}

TEST(Favourable, CutOffAtATinyRateTakesFewTailsHoweverFarItsGuessIsOff) {
    // Below a tail of about 1e-16 Boost's binomial quantile gives n: the cut-off of 1e-20 over
    // 37 numbers at 262,395 spins lies near 7,900, and a walk down from n would take 250,000
    // tails.
    const std::int64_t n = 262'395;
    const double each = 1e-20 / 37;
    const std::int64_t c = cutOff(n, 1.0 / 37, 37, 1e-20);
    EXPECT_LE(binomialUpper(n, 1.0 / 37, c), each);
    EXPECT_GT(binomialUpper(n, 1.0 / 37, c - 1), each);
    EXPECT_NEAR(static_cast<double>(c), 7'900, 300);
    const int most = 4 * static_cast<int>(std::log2(static_cast<double>(n + 1))) + 2;
    for (const std::int64_t guess : {std::int64_t{0}, c - 1, c, c + 1, c + 1000, n, n + 1}) {
        int calls = 0;
        const auto fits = [&](std::int64_t k) {
            ++calls;
            return binomialUpper(n, 1.0 / 37, k) <= each;
        };
        EXPECT_EQ(smallestFitting(fits, guess, n + 1), c) << guess;
        EXPECT_LE(calls, guess == c || guess == c - 1 ? 2 : most) << guess;
    }
}

TEST(Favourable, TestOfALargestCountTakesItsBinomialBound) {
    std::array<std::int64_t, Pockets> counts;
    counts.fill(270);
    counts[17] = 340;
    counts[3] = 340;  // a tie goes to the lower number
    const FavourableTest f = favourableTest(tallyOf(counts));
    ASSERT_TRUE(f.enough);
    EXPECT_EQ(f.number, 3);
    EXPECT_EQ(f.largest, 340);
    const std::int64_t n = 35 * 270 + 680;
    EXPECT_NEAR(f.pBound, 36 * tailBySum(n, 1.0 / 36, 340), 1e-12);
    EXPECT_LT(f.p(), 0.05);
    EXPECT_EQ(favourableVerdict(f), "Die 3 ist nachweislich günstig (p " + pText(f.p()) + ").");
    counts[17] = counts[3] = 300;
    const FavourableTest none = favourableTest(tallyOf(counts));
    EXPECT_FALSE(none.favourable());
    EXPECT_EQ(favourableVerdict(none).rfind("Keine Zahl ist nachweislich günstig (p ", 0), 0u);
    EXPECT_FALSE(favourableTest(tallyOf({})).enough);
}

TEST(Favourable, CutOffHoldsItsLevelOnBreakEvenWheelsWhereTheFairnessCutOffFails) {
    // 4,000 wheels of 10,000 spins with 36 numbers at 1/36 and one at 0 (the least favourable),
    // and 4,000 with one number at 1/36 and the rest even: the standard error of 5 % is 0.34 %.
    constexpr int Wheels = 4000;
    constexpr std::int64_t N = 10'000;
    int favourable = 0, fairness = 0, oneAtBreakEven = 0;
    for (int w = 0; w < Wheels; ++w) {
        auto engine = replicateEngine(7, static_cast<std::uint64_t>(w), 0);
        const std::int64_t most = largest(leastFavourableCounts(N, engine));
        favourable += most >= favourableCutOff(N) ? 1 : 0;
        fairness += most >= fairnessCutOff(N) ? 1 : 0;
        const auto one = wheelCounts(N, w % Pockets, 1.0 / 36, engine);
        oneAtBreakEven += largest(one) >= favourableCutOff(N) ? 1 : 0;
    }
    EXPECT_LE(favourable, Wheels * 0.05);
    EXPECT_GE(favourable, Wheels * 0.03);  // Bonferroni costs little this far out
    EXPECT_GT(fairness, Wheels * 0.14);    // about 18 %: the fairness cut-off cries wolf
    EXPECT_LE(oneAtBreakEven, Wheels * 0.05);
}

TEST(Favourable, PlannedSpinsDetectAPocketAtOneIn33WithTheStatedPower) {
    // 1,000 wheels with 17 at 1/33 at the spins from which each test's exact power stays at
    // 80 % or more: 80 % with a standard error of 1.3 %.
    const Plan p = plan(1.0 / 33, 0.05, 0.8);
    struct Case {
        std::int64_t spins;
        double p0;
        int pockets;
    };
    const Case cases[] = {{p.rows[0].exactFrom, 1.0 / 37, 1},
                          {p.rows[1].exactFrom, 1.0 / 37, Pockets},
                          {p.rows[2].exactFrom, 1.0 / 36, Pockets - 1}};
    for (const Case& c : cases) {
        const std::int64_t cut = cutOff(c.spins, c.p0, c.pockets, 0.05);
        int found = 0;
        for (int w = 0; w < 1000; ++w) {
            auto engine = replicateEngine(8, static_cast<std::uint64_t>(w), 1);
            const auto counts = wheelCounts(c.spins, 17, 1.0 / 33, engine);
            found += counts[17] >= cut ? 1 : 0;
        }
        EXPECT_GE(found, 760) << c.spins;
        EXPECT_LE(found, 840) << c.spins;
    }
}

TEST(Bayes, FactorMatchesNumericalIntegrationOverTheHotProbability) {
    std::array<std::int64_t, Pockets> counts;
    counts.fill(10);
    counts[7] = 25;
    counts[20] = 3;
    const Tally t = tallyOf(counts);
    const BayesView v = bayesView(t);
    ASSERT_TRUE(v.enough);
    // The mean over the 37 numbers of the likelihood ratio averaged over q, by the midpoint rule.
    const double lo = 1.0 / 37, hi = 1.0 / 25, n = static_cast<double>(t.spins);
    constexpr int Steps = 20000;
    double factor = 0;
    for (std::int64_t c : counts) {
        double integral = 0;
        for (int s = 0; s < Steps; ++s) {
            const double q = lo + (hi - lo) * (s + 0.5) / Steps, cd = static_cast<double>(c);
            integral +=
                std::exp(cd * std::log(37 * q) + (n - cd) * std::log(37 * (1 - q) / 36)) / Steps;
        }
        factor += integral / Pockets;
    }
    EXPECT_NEAR(v.logBayesFactor, std::log(factor), 1e-6);
    EXPECT_NEAR(v.posteriorFair, 1 / (1 + factor), 1e-9);
    EXPECT_EQ(v.likeliest, 7);
    double hot = 0, mean = 0;
    for (int k = 0; k < Pockets; ++k) {
        hot += v.posteriorHot[k];
        mean += v.posteriorMean[k];
    }
    EXPECT_NEAR(hot + v.posteriorFair, 1.0, 1e-12);
    EXPECT_NEAR(mean, 1.0, 1e-12);
    EXPECT_GT(v.posteriorMean[7], 1.0 / 37);
    EXPECT_LT(v.posteriorMean[7], 1.0 / 25);
}

TEST(Bayes, LeansToFairOnFairWheelsAndToTheHotNumberOnABiasedOne) {
    // On fair wheels the posterior mean of the hottest number seldom passes 1/36, and then the
    // Kelly stake stays below what a number at 1/30 would earn (0.57 %).
    int leaningFair = 0, staked = 0;
    for (int w = 0; w < 200; ++w) {
        auto engine = replicateEngine(9, static_cast<std::uint64_t>(w), 2);
        const BayesView v = bayesView(tallyOf(fairCounts(20'000, engine)));
        leaningFair += v.logBayesFactor < 0 ? 1 : 0;
        const KellyView k = kellyView(v.posteriorMean);
        staked += k.best.fraction > 0 ? 1 : 0;
        EXPECT_LT(k.best.fraction, 0.005);
        EXPECT_EQ(k.several.shares.size(), k.best.fraction > 0 ? 1u : 0u);
    }
    EXPECT_GE(leaningFair, 190);
    EXPECT_LE(staked, 30);
    auto engine = replicateEngine(10, 0, 0);
    const BayesView biased = bayesView(tallyOf(wheelCounts(50'000, 17, 1.0 / 30, engine)));
    EXPECT_GT(biased.logBayesFactor, std::log(100.0));
    EXPECT_EQ(biased.likeliest, 17);
    EXPECT_LT(biased.posteriorFair, 0.01);
    const KellyView k = kellyView(biased.posteriorMean);
    EXPECT_EQ(k.best.number, 17);
    EXPECT_GT(k.best.fraction, 0.0);
}

TEST(Kelly, StakesOfOneNumberFollowTheFormula) {
    for (double p : {1.0 / 37, 1.0 / 36, 0.01}) {
        const KellyStake k = kellyStake(4, p);
        EXPECT_EQ(k.fraction, 0.0) << p;
        EXPECT_EQ(k.growth, 0.0) << p;
        EXPECT_EQ(k.spinsToDouble, -1.0) << p;
    }
    const double p = 1.0 / 30, f = (36 * p - 1) / 35;  // 0.2 / 35
    const KellyStake k = kellyStake(4, p);
    EXPECT_NEAR(k.fraction, f, 1e-15);
    EXPECT_NEAR(k.half, f / 2, 1e-15);
    const double g = p * std::log(1 + 35 * f) + (1 - p) * std::log(1 - f);
    EXPECT_NEAR(k.growth, g, 1e-15);
    EXPECT_NEAR(k.spinsToDouble, std::log(2.0) / g, 1e-6);
    EXPECT_GT(k.halfGrowth, 0.7 * g);  // half the stake keeps three quarters of the growth
    EXPECT_LT(k.halfGrowth, g);
    EXPECT_GT(kellyGrowth(p, f), kellyGrowth(p, f * 1.1));
    EXPECT_GT(kellyGrowth(p, f), kellyGrowth(p, f * 0.9));
}

TEST(Kelly, AllocationOverTwoHotNumbersKeepsTheRestBack) {
    // 5 and 9 at 1/30, the other 35 sharing the rest: both are taken (36/30 > 1, then > R of the
    // first, 29/30 / 35/36), R = (28/30) / (34/36), each gets 1/30 - R/36.
    std::array<double, Pockets> p;
    p.fill((1 - 2.0 / 30) / 35);
    p[5] = p[9] = 1.0 / 30;
    const KellyAllocation a = kellyAllocation(p);
    ASSERT_EQ(a.shares.size(), 2u);
    const double r = (28.0 / 30) / (34.0 / 36), f = 1.0 / 30 - r / 36;
    EXPECT_EQ(a.shares[0].number, 5);
    EXPECT_NEAR(a.shares[0].fraction, f, 1e-15);
    EXPECT_NEAR(a.shares[1].fraction, f, 1e-15);
    const double kept = 1 - 2 * f;
    EXPECT_NEAR(a.growth, 2.0 / 30 * std::log(kept + 36 * f) + (1 - 2.0 / 30) * std::log(kept),
                1e-15);
    EXPECT_GT(a.growth, kellyStake(5, 1.0 / 30).growth);  // two bets grow faster than one
    p.fill(1.0 / 37);
    EXPECT_TRUE(kellyAllocation(p).shares.empty());
}

// Each cut-off belongs to its test: at 10,000 spins the one-sided Bonferroni cut-off is 321,
// while the analysis's two-sided test of the hottest number (Holm) rejects from 323 on.
TEST(Favourable, CutOffsAndMonteCarloFloorsSayWhatTheyAre) {
    EXPECT_EQ(fairnessCutOff(10'000), 321);
    EXPECT_EQ(hottestCutOff(10'000), 323);
    for (const auto& [count, rejects] : {std::pair{321, false}, {322, false}, {323, true}}) {
        std::array<std::int64_t, Pockets> counts;
        counts.fill(0);
        counts[17] = count;
        for (int k = 0, left = 10'000 - count; k < Pockets; ++k)
            if (k != 17) counts[k] = left / 36 + (k < left % 36 ? 1 : 0);
        const NumbersTest n = numbersTest(tallyOf(counts));
        EXPECT_EQ(n.hottest, 17);
        EXPECT_EQ(n.hottestHolm <= 0.05, rejects) << count << " " << n.hottestHolm;
    }
    EXPECT_EQ(monteCarloText(1.0 / 10'001, 10'000, 3.1e-7),
              "< 0,0001 (Monte-Carlo-Grenze; Schranke 3,1e-7)");
    EXPECT_EQ(monteCarloText(1.0 / 1'001, 1'000), "< 0,001 (Monte-Carlo-Grenze)");
    EXPECT_EQ(monteCarloText(2.0 / 10'001, 10'000), pText(2.0 / 10'001));
    EXPECT_EQ(monteCarloText(-1, 10'000), "-");
    EXPECT_EQ(factorText(std::log(0.18)), "0,180");
    EXPECT_EQ(factorText(940.5818), "3,1e+408");
    EXPECT_EQ(factorText(-20), "2,1e-9");
}

}  // namespace zandolor::analyse
