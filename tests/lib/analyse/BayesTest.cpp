// The Bayesian view however strong the evidence: the log-space integral of q^(a-1) (1-q)^(b-1)
// against Boost.Math and closed forms, the Bayes factor against its closed form when every spin
// is one number or a number never comes, and against a fine Simpson rule in log space between;
// the Kelly stake it gives, its cap, and P(fair) at other bounds of the prior.
#include <gtest/gtest.h>

#include <boost/math/special_functions/beta.hpp>
#include <cmath>

#include "lib/analyse/Bayes.h"
#include "lib/analyse/BetaIntegral.h"
#include "lib/analyse/Kelly.h"

namespace zandolor::analyse {

namespace {

constexpr double Fair = 1.0 / 37;

Tally tallyOf(const std::array<std::int64_t, Pockets>& counts) {
    Tally t;
    t.counts = counts;
    for (std::int64_t c : counts) t.spins += c;
    t.tableSpins = {t.spins};
    return t;
}

// 17 comes `hot` times, the other spins shared as evenly as counts allow.
Tally tallyWith(std::int64_t spins, std::int64_t hot, int number = 17) {
    std::array<std::int64_t, Pockets> counts{};
    counts[number] = hot;
    const std::int64_t rest = spins - hot;
    for (int k = 0, i = 0; k < Pockets; ++k)
        if (k != number) counts[k] = rest / 36 + (i++ < rest % 36 ? 1 : 0);
    return tallyOf(counts);
}

// ln (e^x - e^y), x > y.
double logDiff(double x, double y) {
    return x + std::log1p(-std::exp(y - x));
}

// ln of the integral of q^c (1-q)^m over [lo, hi] by Simpson's rule on the integrand divided by
// its largest value, so that it never underflows.
double simpsonLog(double c, double m, double lo, double hi) {
    auto logF = [&](double q) { return c * std::log(q) + m * std::log1p(-q); };
    const double peak = std::clamp(c / (c + m), lo, hi), top = logF(peak);
    constexpr int Steps = 400'000;
    const double h = (hi - lo) / Steps;
    double sum = 0;
    for (int s = 0; s <= Steps; ++s) {
        const double w = (s == 0 || s == Steps) ? 1 : (s % 2 ? 4 : 2);
        sum += w * std::exp(logF(lo + s * h) - top);
    }
    return top + std::log(sum * h / 3);
}

// The log Bayes factor by that rule: the mean over the 37 numbers of 37^n / 36^(n-c) times the
// integral over [1/37, bound], divided by the width.
double quadratureLogFactor(const Tally& t, double bound, int number) {
    const double n = static_cast<double>(t.spins), c = static_cast<double>(t.counts[number]);
    return n * std::log(37.0) - (n - c) * std::log(36.0) + simpsonLog(c, n - c, Fair, bound) -
           std::log(bound - Fair);
}

}  // namespace

TEST(BetaIntegral, AgreesWithBoostAndStaysAFigureWhereBoostUnderflows) {
    struct Case {
        double a, b, x;
    };
    for (const Case& c : {Case{3, 5, 0.2}, Case{251, 1, 0.5}, Case{300, 9701, 0.02},
                          Case{2800, 97201, 1.0 / 37}, Case{1, 50001, 1e-4}}) {
        EXPECT_NEAR(logIbeta(c.a, c.b, c.x), std::log(boost::math::ibeta(c.a, c.b, c.x)), 1e-10)
            << c.a << " " << c.b;
        EXPECT_NEAR(logIbetac(c.a, c.b, c.x), std::log(boost::math::ibetac(c.a, c.b, c.x)), 1e-10)
            << c.a << " " << c.b;
    }
    // I_x(a, 1) = x^a and 1 - I_x(1, b) = (1 - x)^b, both far below the smallest double.
    EXPECT_NEAR(logIbeta(251, 1, 0.04), 251 * std::log(0.04), 1e-9);
    EXPECT_NEAR(logIbeta(1'000'001, 1, 0.04), 1'000'001 * std::log(0.04), 1e-6);
    EXPECT_NEAR(logIbetac(1, 50'001, Fair), 50'001 * std::log1p(-Fair), 1e-8);
    // Far in a tail the continued fraction agrees with Simpson's rule.
    const double lb = std::lgamma(4001.0) + std::lgamma(46001.0) - std::lgamma(50002.0);
    EXPECT_NEAR(logIbetac(4001, 46001, 0.04) + lb, simpsonLog(4000, 46000, 0.04, 0.2), 1e-6);
    EXPECT_EQ(logBetaIntegral(2, 2, 0.3, 0.3), -std::numeric_limits<double>::infinity());
}

// Every spin one number: the hot number's integral is (b^(n+1) - (1/37)^(n+1)) / (n+1), that of
// the 36 others ((36/37)^(n+1) - (1-b)^(n+1)) / (n+1).
TEST(Bayes, EverySpinOneNumberMatchesTheClosedForm) {
    struct Case {
        std::int64_t spins;
        double bound, logFactor;  // the closed form's, where a figure is known
    };
    for (const Case& c : {Case{230, 1.0 / 25, 82.243}, Case{250, 1.0 / 25, 90.000},
                          Case{2000, 0.5, 5824.385}, Case{1'000'000, 1.0 / 25, 0}}) {
        const Tally t = tallyWith(c.spins, c.spins);
        const BayesView v = bayesView(t, {0.5, c.bound});
        const double n = static_cast<double>(c.spins), n1 = n + 1, width = c.bound - Fair;
        const double hot = n * std::log(37.0) +
                           logDiff(n1 * std::log(c.bound), n1 * std::log(Fair)) - std::log(n1) -
                           std::log(width);
        const double other = n * std::log(37.0 / 36) +
                             logDiff(n1 * std::log1p(-Fair), n1 * std::log1p(-c.bound)) -
                             std::log(n1) - std::log(width);
        const double expected =
            hot + std::log1p(36 * std::exp(other - hot)) - std::log(37.0);  // hot >> other
        EXPECT_NEAR(v.logFactorHot[17], hot, 1e-9 * std::fabs(hot)) << c.spins;
        EXPECT_NEAR(v.logFactorHot[3], other, 1e-9 * std::fabs(other) + 1e-9) << c.spins;
        EXPECT_NEAR(v.logBayesFactor, expected, 1e-9 * std::fabs(expected)) << c.spins;
        if (c.logFactor != 0) {
            EXPECT_NEAR(v.logBayesFactor, c.logFactor, 1e-3) << c.spins;
        }
        EXPECT_EQ(v.likeliest, 17);
        EXPECT_LT(v.posteriorFair, 1e-30);
        EXPECT_NEAR(v.posteriorHot[17], 1.0, 1e-9);
        // The posterior mean sits just below the bound, so Kelly stakes nearly the cap.
        EXPECT_GT(v.posteriorMean[17], c.bound - 2 * c.bound / n);
        EXPECT_LE(v.posteriorMean[17], c.bound);
        const KellyStake k = kellyView(v.posteriorMean).best;
        EXPECT_EQ(k.number, 17);
        EXPECT_GT(k.fraction, 0.9 * kellyCapOf(v.prior));
        EXPECT_LE(k.fraction, kellyCapOf(v.prior));
    }
    EXPECT_NEAR(kellyCapOf({}), 0.44 / 35, 1e-15);  // 1.257 % at 1/25
}

TEST(Bayes, ANumberThatNeverComesKeepsItsTerm) {
    const Tally t = tallyWith(50'000, 0, 5);
    const BayesView v = bayesView(t);
    const double n = 50'000, n1 = n + 1, bound = 1.0 / 25;
    const double closed = n * std::log(37.0 / 36) +
                          logDiff(n1 * std::log1p(-Fair), n1 * std::log1p(-bound)) - std::log(n1) -
                          std::log(bound - Fair);
    EXPECT_NEAR(v.logFactorHot[5], closed, 1e-9 * std::fabs(closed));
    EXPECT_NEAR(v.logFactorHot[5], quadratureLogFactor(t, bound, 5), 1e-5);
    EXPECT_GT(v.posteriorMean[5], 0.0);
    EXPECT_LT(v.posteriorMean[5], Fair);
}

// Between the extremes every number's factor against the quadrature: a fair-looking table, one
// number at 1/30 and one at 8 % of 50,000 spins (P(fair) about 0: that number's own log factor
// is 944.193, the Bayes factor's, the mean over the 37 numbers of the prior, 944.193 - ln 37).
TEST(Bayes, FactorsMatchQuadratureBetweenTheExtremes) {
    struct Case {
        std::int64_t spins, hot;
        double bound;
    };
    for (const Case& c :
         {Case{3700, 100, 1.0 / 25}, Case{50'000, 1667, 1.0 / 25}, Case{50'000, 4000, 1.0 / 25},
          Case{50'000, 4000, 0.1}, Case{1'000'000, 27'500, 0.03}}) {
        const Tally t = tallyWith(c.spins, c.hot);
        const BayesView v = bayesView(t, {0.5, c.bound});
        double most = -1e300;
        std::array<double, Pockets> logs{};
        for (int k = 0; k < Pockets; ++k) {
            logs[k] = quadratureLogFactor(t, c.bound, k);
            most = std::max(most, logs[k]);
            EXPECT_NEAR(v.logFactorHot[k], logs[k], 1e-6 * std::max(1.0, std::fabs(logs[k])))
                << c.spins << " " << c.hot << " " << k;
        }
        double sum = 0;
        for (double l : logs) sum += std::exp(l - most);
        EXPECT_NEAR(v.logBayesFactor, most + std::log(sum / 37), 1e-6 * std::max(1.0, most));
        double mean = 0;
        for (double m : v.posteriorMean) mean += m;
        EXPECT_NEAR(mean, 1.0, 1e-12);
    }
    const BayesView eight = bayesView(tallyWith(50'000, 4000));
    EXPECT_NEAR(eight.logFactorHot[17], 944.1928, 1e-3);
    EXPECT_NEAR(eight.logBayesFactor, 940.5818, 1e-3);
    EXPECT_EQ(eight.posteriorFair, 0.0);
    EXPECT_EQ(eight.likeliest, 17);
    EXPECT_GT(kellyView(eight.posteriorMean).best.fraction, 0.012);
}

TEST(Bayes, PosteriorFairIsShownAtSeveralBoundsOfThePrior) {
    const Tally t = tallyWith(10'000, 300);
    for (double own : {1.0 / 25, 0.5}) {
        const BayesView v = bayesView(t, {0.5, own});
        const std::vector<double> bounds = comparedBounds(v.prior);
        ASSERT_EQ(v.byBound.size(), bounds.size());
        ASSERT_EQ(bounds.size(), own == 0.5 ? 4u : 3u);
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            const BayesView at = bayesView(t, {0.5, bounds[i]});
            EXPECT_EQ(v.byBound[i].upperBound, bounds[i]);
            EXPECT_NEAR(v.byBound[i].logBayesFactor, at.logBayesFactor, 1e-12);
            EXPECT_NEAR(v.byBound[i].posteriorFair, at.posteriorFair, 1e-12);
            if (i > 0) {
                EXPECT_GT(bounds[i], bounds[i - 1]);
            }
        }
    }
}

TEST(Kelly, ShareBelowTheStartAtTheDoublingTime) {
    // About 28 % for small edges (the normal limit Φ(-√(ln 2 / 2))), and exactly the binomial
    // share of too few hits: at 1/30, f = 0.2/35, below the start with fewer hits than
    // spins ln(1/(1-f)) / ln((1+35 f)/(1-f)).
    const KellyStake k = kellyStake(4, 1.0 / 30);
    EXPECT_NEAR(k.belowStartAtDouble, 0.28, 0.03);
    const double f = k.fraction, spins = std::round(k.spinsToDouble);
    const double edge = spins * -std::log1p(-f) / (std::log1p(35 * f) - std::log1p(-f));
    double share = 0;
    for (int h = 0; h < edge; ++h)
        share +=
            std::exp(std::lgamma(spins + 1) - std::lgamma(h + 1.0) - std::lgamma(spins - h + 1) +
                     h * std::log(1.0 / 30) + (spins - h) * std::log1p(-1.0 / 30));
    EXPECT_NEAR(k.belowStartAtDouble, share, 1e-9);
    EXPECT_EQ(kellyStake(4, Fair).belowStartAtDouble, -1.0);
}

}  // namespace zandolor::analyse
