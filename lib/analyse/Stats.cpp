/*
 * Supplies tail probabilities, a ratio's standard error, Holm's correction and Pearson's statistic
 * as functions without shared state. Upper tails go through Boost's complement, which stays
 * accurate far out, where 1 - cdf would round to 0.
 */
#include "lib/analyse/Stats.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numeric>

namespace zandolor::analyse {

double chiSquareUpper(double x, double df) {
    // Written as a negation so that NaN also returns 1.
    if (!(x > 0)) return 1.0;
    return boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), x));
}

double normalUpper(double z) {
    return boost::math::cdf(boost::math::complement(boost::math::normal(), z));
}

double normalTwoSided(double z) {
    return std::min(1.0, 2.0 * normalUpper(std::fabs(z)));
}

double normalQuantileUpper(double p) {
    return boost::math::quantile(boost::math::complement(boost::math::normal(), p));
}

RatioOfSums ratioOfSums(double staked, double net, double netSquares, double netTimesStake,
                        double stakeSquares) {
    const double ratio = net / staked;
    const double residuals = netSquares - 2 * ratio * netTimesStake + ratio * ratio * stakeSquares;
    // Rounding can push a residual sum near 0 slightly below it, and the root would then be NaN.
    return {ratio, std::sqrt(std::max(residuals, 0.0)) / staked};
}

std::vector<double> holm(const std::vector<double>& p) {
    const std::size_t m = p.size();
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
    std::vector<double> adjusted(m);
    double running = 0;
    for (std::size_t k = 0; k < m; ++k) {
        // The smallest p is multiplied by m, the next by m - 1, and the running maximum keeps a
        // larger p from getting a smaller result: 0.01, 0.04, 0.03 become 0.03, 0.06, 0.06.
        const double v = std::min(1.0, static_cast<double>(m - k) * p[order[k]]);
        running = std::max(running, v);
        adjusted[order[k]] = running;
    }
    return adjusted;
}

double pearson(const std::vector<double>& observed, const std::vector<double>& expected) {
    double chi = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double d = observed[i] - expected[i];
        // A class with expected count 0 adds nothing, whatever was observed. expected must be at
        // least as long as observed.
        if (expected[i] > 0) chi += d * d / expected[i];
    }
    return chi;
}

}  // namespace zandolor::analyse
