/*
 * Decides whether the most frequent number of a table is provably more likely than the break-even
 * 1/36, and computes the counts at which such tests reject. The exact cut-offs are found by
 * searching over binomial tails, started from a quantile as a guess, while the cut-off of the
 * hottest number comes from a normal approximation. favourableTest leaves the Monte-Carlo p-value
 * at its default of -1, so the verdict rests on the Bonferroni bound until a caller fills it in.
 */
#include "lib/analyse/Favourable.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <functional>

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/Stats.h"

namespace zandolor::analyse {

double binomialUpper(std::int64_t n, double p, std::int64_t c) {
    // Both ends are settled here, so the distribution below is evaluated only at c - 1 from 0 to n
    // - 1.
    if (c <= 0) return 1.0;
    if (c > n) return 0.0;
    const boost::math::binomial_distribution<double> b(static_cast<double>(n), p);
    // The complement of the cdf is P(X > c - 1), which is P(X >= c) for whole counts. Taking it
    // directly keeps small tails that 1 - cdf would round away.
    return boost::math::cdf(boost::math::complement(b, static_cast<double>(c - 1)));
}

std::int64_t smallestFitting(const std::function<bool(std::int64_t)>& fits, std::int64_t guess,
                             std::int64_t last) {
    std::int64_t lo = 0, hi = last;  // fits(lo) is false, fits(hi) true
    guess = std::clamp<std::int64_t>(guess, 0, last);
    // Gallops from the guess away in steps of 1, 2, 4, ... until fits() changes, then halves.
    if (fits(guess)) {
        hi = guess;
        // The bound hi - step > lo keeps fits() from being asked at 0. With guess 10 and answer 7,
        // 9 and 7 fit and 3 does not, leaving lo 3 and hi 7; halving then tries 5 and 6 and
        // returns 7.
        for (std::int64_t step = 1; hi - step > lo; step *= 2) {
            if (!fits(hi - step)) {
                lo = hi - step;
                break;
            }
            hi -= step;
        }
    } else {
        lo = guess;
        for (std::int64_t step = 1; lo + step < hi; step *= 2) {
            if (fits(lo + step)) {
                hi = lo + step;
                break;
            }
            lo += step;
        }
    }
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (fits(mid) ? hi : lo) = mid;
    }
    return hi;
}

std::int64_t cutOff(std::int64_t n, double p, int pockets, double alpha) {
    const double each = alpha / pockets;
    if (n <= 0) return 1;
    const boost::math::binomial_distribution<double> b(static_cast<double>(n), p);
    // The quantile lands on or next to the cut-off (on n for tails below about 1e-16, where
    // 1 - tail rounds to 1); the binomial tails settle it.
    const double guess = std::floor(boost::math::quantile(boost::math::complement(b, each)));
    // The upper end is n + 1, where the tail is 0 and the condition surely holds. A result of n +
    // 1 therefore means that no count possible in n spins is rare enough.
    return smallestFitting(
        [&](std::int64_t c) { return binomialUpper(n, p, c) <= each; },
        static_cast<std::int64_t>(std::clamp(guess, 0.0, static_cast<double>(n))), n + 1);
}

std::int64_t fairnessCutOff(std::int64_t n, double alpha) {
    return cutOff(n, 1.0 / Pockets, Pockets, alpha);
}

std::int64_t favourableCutOff(std::int64_t n, double alpha) {
    return cutOff(n, BreakEven, Pockets - 1, alpha);
}

std::int64_t hottestCutOff(std::int64_t n, double alpha) {
    const double share = 1.0 / Pockets, spins = static_cast<double>(n);
    // Halved for the two sides and divided by 37 for the numbers compared. For 3700 spins, z is
    // about 3.2 and the standard deviation about 9.9, so the cut-off is 100 + 31.6, rounded up to
    // 132.
    const double z = normalQuantileUpper(alpha / (2.0 * Pockets));
    return static_cast<std::int64_t>(
        std::ceil(spins * share + z * std::sqrt(spins * share * (1 - share))));
}

FavourableTest favourableTest(const Tally& t) {
    FavourableTest r;
    r.needed = MinSpinsForNumbers;
    r.enough = t.spins >= r.needed;
    if (!r.enough) return r;
    // max_element returns the first maximum, so a tie goes to the lowest number.
    r.number = static_cast<std::int32_t>(std::max_element(t.counts.begin(), t.counts.end()) -
                                         t.counts.begin());
    r.largest = t.counts[r.number];
    r.pBound = std::min(1.0, (Pockets - 1) * binomialUpper(t.spins, BreakEven, r.largest));
    r.fairnessCutOff = fairnessCutOff(t.spins);
    r.favourableCutOff = favourableCutOff(t.spins);
    r.hottestCutOff = hottestCutOff(t.spins);
    return r;
}

std::string favourableVerdict(const FavourableTest& t) {
    if (!t.enough) return "Zu wenige Coups für ein Urteil über günstige Zahlen.";
    const std::string p =
        t.monteCarloP >= 0 ? monteCarloText(t.monteCarloP, t.replicates, t.pBound) : pText(t.p());
    if (t.favourable())
        return "Die " + std::to_string(t.number) + " ist nachweislich günstig (p " + p + ").";
    return "Keine Zahl ist nachweislich günstig (p " + p + ").";
}

}  // namespace zandolor::analyse
