#include "lib/analyse/Bayes.h"

#include <algorithm>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>

namespace zandolor::analyse {

namespace {

constexpr double Fair = 1.0 / Pockets;

// The mass of a Beta(a, b) distribution between lo and hi, taken from the side of the tail it
// lies in so that it does not cancel away.
double betaMass(double a, double b, double lo, double hi) {
    if (a / (a + b) < lo) return boost::math::ibetac(a, b, lo) - boost::math::ibetac(a, b, hi);
    return boost::math::ibeta(a, b, hi) - boost::math::ibeta(a, b, lo);
}

struct HotPocket {
    double logFactor = 0;  // ln P(counts | this number hot) / P(counts | fair)
    double meanQ = Fair;   // the posterior mean of q given this number is the hot one
};

// With c hits of n for the number: the likelihood ratio q^c ((1-q)/36)^(n-c) / (1/37)^n
// averaged over q uniform on [1/37, bound] is 37^n / 36^(n-c) B(c+1, n-c+1) mass / width.
HotPocket hotPocket(std::int64_t count, std::int64_t n, double bound) {
    const double c = static_cast<double>(count), m = static_cast<double>(n - count);
    const double a = c + 1, b = m + 1;
    const double mass = betaMass(a, b, Fair, bound);
    HotPocket h;
    if (!(mass > 0)) {
        h.logFactor = -std::numeric_limits<double>::infinity();
        return h;
    }
    const double logBeta =
        boost::math::lgamma(a) + boost::math::lgamma(b) - boost::math::lgamma(a + b);
    h.logFactor = static_cast<double>(n) * std::log(static_cast<double>(Pockets)) -
                  m * std::log(Pockets - 1.0) + logBeta + std::log(mass) - std::log(bound - Fair);
    const double upper = betaMass(a + 1, b, Fair, bound);
    h.meanQ = std::clamp(a / (a + b) * upper / mass, Fair, bound);
    return h;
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
    double most = -std::numeric_limits<double>::infinity();
    for (int k = 0; k < Pockets; ++k) {
        hot[k] = hotPocket(t.counts[k], t.spins, prior.upperBound);
        most = std::max(most, hot[k].logFactor);
    }
    // The mean of the 37 factors, scaled by exp(most) against overflow.
    double scaled = 0;
    for (const HotPocket& h : hot) scaled += std::exp(h.logFactor - most);
    v.logBayesFactor = most + std::log(scaled / Pockets);
    const double odds = (1 - prior.priorFair) / prior.priorFair;  // prior odds hot : fair
    v.posteriorFair = 1 / (1 + odds * std::exp(v.logBayesFactor));
    for (int k = 0; k < Pockets; ++k) {
        v.posteriorHot[k] = (1 - v.posteriorFair) * std::exp(hot[k].logFactor - most) / scaled;
        if (v.posteriorHot[k] > v.posteriorHot[v.likeliest]) v.likeliest = k;
    }
    // Number k's probability: 1/37 on the fair wheel, q when hot, (1 - q)/36 when another is.
    double othersShare = 0;  // sum over j of P(j hot) E[(1 - q_j) / 36]
    for (int j = 0; j < Pockets; ++j) othersShare += v.posteriorHot[j] * (1 - hot[j].meanQ) / 36;
    for (int k = 0; k < Pockets; ++k)
        v.posteriorMean[k] = v.posteriorFair * Fair + v.posteriorHot[k] * hot[k].meanQ +
                             othersShare - v.posteriorHot[k] * (1 - hot[k].meanQ) / 36;
    return v;
}

}  // namespace zandolor::analyse
