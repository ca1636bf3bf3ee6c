#include "lib/analyse/Bayes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/analyse/BetaIntegral.h"

namespace zandolor::analyse {

namespace {

constexpr double Fair = 1.0 / Pockets;

struct HotPocket {
    double logFactor = 0;  // ln P(counts | this number hot) / P(counts | fair)
    double meanQ = Fair;   // the posterior mean of q given this number is the hot one
};

// With c hits of n for the number: the likelihood ratio q^c ((1-q)/36)^(n-c) / (1/37)^n
// averaged over q uniform on [1/37, bound] is 37^n / 36^(n-c) times the integral of
// q^c (1-q)^(n-c) over [1/37, bound], divided by the width; all in logarithms, since that
// integral lies far below the smallest double once one number dominates.
HotPocket hotPocket(std::int64_t count, std::int64_t n, double bound, bool withMean) {
    const double c = static_cast<double>(count), m = static_cast<double>(n - count);
    const double a = c + 1, b = m + 1;
    const double logIntegral = logBetaIntegral(a, b, Fair, bound);
    HotPocket h;
    h.logFactor = static_cast<double>(n) * std::log(static_cast<double>(Pockets)) -
                  m * std::log(Pockets - 1.0) + logIntegral - std::log(bound - Fair);
    if (withMean && std::isfinite(logIntegral))
        h.meanQ =
            std::clamp(std::exp(logBetaIntegral(a + 1, b, Fair, bound) - logIntegral), Fair, bound);
    return h;
}

// ln of the mean of exp(x) over the 37 numbers, scaled by the largest against overflow.
double logMeanExp(const std::array<double, Pockets>& x, double most) {
    double scaled = 0;
    for (double v : x) scaled += std::exp(v - most);
    return most + std::log(scaled / Pockets);
}

// ln of the posterior odds hot : fair.
double logPosteriorOdds(double logBayesFactor, double priorFair) {
    return std::log1p(-priorFair) - std::log(priorFair) + logBayesFactor;
}

double posteriorFairOf(double logBayesFactor, double priorFair) {
    return 1 / (1 + std::exp(logPosteriorOdds(logBayesFactor, priorFair)));
}

// ln P(hot | counts) = ln (odds / (1 + odds)), without rounding P(fair) to 1 first.
double logPosteriorHot(double logBayesFactor, double priorFair) {
    const double s = logPosteriorOdds(logBayesFactor, priorFair);
    return s > 0 ? -std::log1p(std::exp(-s)) : s - std::log1p(std::exp(s));
}

BoundPosterior atBound(const Tally& t, double bound, double priorFair) {
    std::array<double, Pockets> logs{};
    for (int k = 0; k < Pockets; ++k)
        logs[k] = hotPocket(t.counts[k], t.spins, bound, false).logFactor;
    BoundPosterior b;
    b.upperBound = bound;
    b.logBayesFactor = logMeanExp(logs, *std::max_element(logs.begin(), logs.end()));
    b.posteriorFair = posteriorFairOf(b.logBayesFactor, priorFair);
    return b;
}

std::vector<BoundPosterior> byBound(const Tally& t, const BayesView& v) {
    std::vector<BoundPosterior> rows;
    for (double bound : comparedBounds(v.prior))
        rows.push_back(bound == v.prior.upperBound
                           ? BoundPosterior{bound, v.logBayesFactor, v.posteriorFair}
                           : atBound(t, bound, v.prior.priorFair));
    return rows;
}

}  // namespace

BayesView bayesView(const Tally& t, const BayesPrior& prior) {
    BayesView v;
    v.prior = prior;
    v.needed = 1;
    v.enough = t.spins > 0;
    v.posteriorMean.fill(Fair);
    if (!v.enough) return v;
    std::array<HotPocket, Pockets> hot;
    for (int k = 0; k < Pockets; ++k) {
        hot[k] = hotPocket(t.counts[k], t.spins, prior.upperBound, true);
        v.logFactorHot[k] = hot[k].logFactor;
    }
    const double most = *std::max_element(v.logFactorHot.begin(), v.logFactorHot.end());
    v.logBayesFactor = logMeanExp(v.logFactorHot, most);
    v.posteriorFair = posteriorFairOf(v.logBayesFactor, prior.priorFair);
    // P(k hot | counts) = P(hot | counts) * factor_k / (37 * mean factor).
    const double logHot = logPosteriorHot(v.logBayesFactor, prior.priorFair);
    for (int k = 0; k < Pockets; ++k) {
        v.posteriorHot[k] =
            std::exp(logHot + v.logFactorHot[k] - v.logBayesFactor - std::log(double{Pockets}));
        if (v.posteriorHot[k] > v.posteriorHot[v.likeliest]) v.likeliest = k;
    }
    // Number k's probability: 1/37 on the fair wheel, q when hot, (1 - q)/36 when another is.
    double othersShare = 0;  // sum over j of P(j hot) E[(1 - q_j) / 36]
    for (int j = 0; j < Pockets; ++j) othersShare += v.posteriorHot[j] * (1 - hot[j].meanQ) / 36;
    for (int k = 0; k < Pockets; ++k)
        v.posteriorMean[k] = v.posteriorFair * Fair + v.posteriorHot[k] * hot[k].meanQ +
                             othersShare - v.posteriorHot[k] * (1 - hot[k].meanQ) / 36;
    v.byBound = byBound(t, v);
    return v;
}

std::vector<double> comparedBounds(const BayesPrior& prior) {
    std::vector<double> bounds{prior.upperBound};
    for (double bound : ComparedHotBounds)
        if (std::fabs(bound - prior.upperBound) > 1e-12) bounds.push_back(bound);
    std::sort(bounds.begin(), bounds.end());
    return bounds;
}

double kellyCapOf(const BayesPrior& prior) {
    return std::max(0.0, (36 * prior.upperBound - 1) / 35);
}

}  // namespace zandolor::analyse
