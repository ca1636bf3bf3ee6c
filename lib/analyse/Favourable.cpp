#include "lib/analyse/Favourable.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>

#include "lib/analyse/AnalysisText.h"

namespace zandolor::analyse {

double binomialUpper(std::int64_t n, double p, std::int64_t c) {
    if (c <= 0) return 1.0;
    if (c > n) return 0.0;
    const boost::math::binomial_distribution<double> b(static_cast<double>(n), p);
    return boost::math::cdf(boost::math::complement(b, static_cast<double>(c - 1)));
}

std::int64_t cutOff(std::int64_t n, double p, int pockets, double alpha) {
    const double each = alpha / pockets;
    if (n <= 0) return 1;
    const boost::math::binomial_distribution<double> b(static_cast<double>(n), p);
    // The quantile lands on or next to the cut-off; the binomial tails settle it.
    auto c = static_cast<std::int64_t>(
        std::floor(boost::math::quantile(boost::math::complement(b, each))));
    c = std::clamp<std::int64_t>(c, 0, n + 1);
    while (c <= n && binomialUpper(n, p, c) > each) ++c;
    while (c > 0 && binomialUpper(n, p, c - 1) <= each) --c;
    return c;
}

std::int64_t fairnessCutOff(std::int64_t n, double alpha) {
    return cutOff(n, 1.0 / Pockets, Pockets, alpha);
}

std::int64_t favourableCutOff(std::int64_t n, double alpha) {
    return cutOff(n, BreakEven, Pockets - 1, alpha);
}

FavourableTest favourableTest(const Tally& t) {
    FavourableTest r;
    r.needed = MinSpinsForNumbers;
    r.enough = t.spins >= r.needed;
    if (!r.enough) return r;
    r.number = static_cast<std::int32_t>(std::max_element(t.counts.begin(), t.counts.end()) -
                                         t.counts.begin());
    r.largest = t.counts[r.number];
    r.pBound = std::min(1.0, (Pockets - 1) * binomialUpper(t.spins, BreakEven, r.largest));
    r.fairnessCutOff = fairnessCutOff(t.spins);
    r.favourableCutOff = favourableCutOff(t.spins);
    return r;
}

std::string favourableVerdict(const FavourableTest& t) {
    if (!t.enough) return "Zu wenige Coups für ein Urteil über günstige Zahlen.";
    if (t.favourable())
        return "Die " + std::to_string(t.number) + " ist nachweislich günstig (p " + pText(t.p()) +
               ").";
    return "Keine Zahl ist nachweislich günstig (p " + pText(t.p()) + ").";
}

}  // namespace zandolor::analyse
