#include "lib/analyse/SawTooth.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>

#include "lib/analyse/Favourable.h"

namespace zandolor::analyse {

namespace {

// Spins (a, b] with the cut-offs at both ends: c(a) <= c(n) <= c(b) for every n in it.
struct Span {
    std::int64_t a, ca, b, cb;
};

double binomialPdf(std::int64_t n, double p, std::int64_t k) {
    if (k < 0 || k > n) return 0;
    const boost::math::binomial_distribution<double> b(static_cast<double>(n), p);
    return boost::math::pdf(b, static_cast<double>(k));
}

// The exact power after n spins is P(Bin(n, p) >= c(n)) with the cut-off c(n), the smallest
// count whose tail under p0 is at most alpha/pockets. c(n) never falls and rises by at most one
// from one n to the next (one more spin adds at most one to a count). While c stays the same
// the power rises with n; where c rises by one it drops: a saw-tooth, lowest where the cut-off
// has just risen, highest just before it rises.
//
// Two bounds that move only upwards in n fence it in. Above: the most powerful test of the
// same false-alarm rate (Neyman and Pearson: reject from c(n), and at c(n) - 1 by lot, so that
// the rate is exactly alpha/pockets). Its power never falls as n grows, since a test of n spins
// may ignore the next one, and it is at least the cut-off test's. Below: that power less the
// largest probability of Bin(n, p), which never grows with n (each probability of Bin(n+1, p)
// is an average of two of Bin(n, p)); the lot decides only on a count of c(n) - 1, so the
// cut-off test's power falls short of the best one's by less than that. So the power is below
// the level before the upper bound reaches it, and stays at or above it from where the lower
// bound reaches it on. Between the two, some hundred stretches of one cut-off at most, the
// scans decide: on spans (a, b] the power lies between P(Bin(a+1, p) >= c(b)) and
// P(Bin(b, p) >= c(a)), and on a span of one cut-off it rises; they halve a span until these
// bounds settle it or its cut-off is one, then bisect. The power is evaluated only at the ends
// of spans, never at every n.
class Scan {
  public:
    Scan(double p0, int pockets, double alpha, double p, double power)
        : p0_(p0), pockets_(pockets), alpha_(alpha), each_(alpha / pockets), p_(p), power_(power) {}

    std::int64_t cut(std::int64_t n) const { return cutOff(n, p0_, pockets_, alpha_); }
    // The same from the same tails at the same rate, galloping out from `guess`.
    std::int64_t cut(std::int64_t n, std::int64_t guess) const {
        if (n <= 0) return 1;
        return smallestFitting([&](std::int64_t c) { return binomialUpper(n, p0_, c) <= each_; },
                               guess, n + 1);
    }

    // The power of the most powerful test at n spins, and that less Bin(n, p)'s largest
    // probability.
    double best(std::int64_t n) const {
        const std::int64_t c = cut(n);
        const double lot =
            std::clamp((each_ - binomialUpper(n, p0_, c)) / binomialPdf(n, p0_, c - 1), 0.0, 1.0);
        return binomialUpper(n, p_, c) + lot * binomialPdf(n, p_, c - 1);
    }
    double worst(std::int64_t n) const {
        const auto mode = static_cast<std::int64_t>(std::floor(static_cast<double>(n + 1) * p_));
        const double largest = std::max(
            {binomialPdf(n, p_, mode - 1), binomialPdf(n, p_, mode), binomialPdf(n, p_, mode + 1)});
        return best(n) - largest;
    }
    bool below(double power) const { return power < power_; }

    // The first n in s at which the power reaches the level, or -1.
    std::int64_t first(const Span& s) const {
        if (!reaches(s.b, s.ca)) return -1;
        if (oneCut(s)) {
            if (!reaches(s.b, s.cb)) return -1;
            std::int64_t lo = s.a, hi = s.b;  // lo below or outside, hi reaching
            while (hi - lo > 1) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                (reaches(mid, s.cb) ? hi : lo) = mid;
            }
            return hi;
        }
        const auto [left, right] = halves(s);
        const std::int64_t n = first(left);
        return n >= 0 ? n : first(right);
    }

    // The last n in s at which the power is below the level, or -1.
    std::int64_t last(const Span& s) const {
        if (reaches(s.a + 1, s.cb)) return -1;
        if (oneCut(s)) {
            std::int64_t lo = s.a + 1, hi = s.b + 1;  // lo below, hi reaching or outside
            while (hi - lo > 1) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                (reaches(mid, s.cb) ? hi : lo) = mid;
            }
            return lo;
        }
        const auto [left, right] = halves(s);
        const std::int64_t n = last(right);
        return n >= 0 ? n : last(left);
    }

  private:
    bool reaches(std::int64_t n, std::int64_t c) const { return binomialUpper(n, p_, c) >= power_; }
    // One cut-off on all of s: c(b) for every n in it.
    static bool oneCut(const Span& s) { return s.ca == s.cb || s.b == s.a + 1; }
    std::pair<Span, Span> halves(const Span& s) const {
        const std::int64_t m = s.a + (s.b - s.a) / 2;
        const double share = static_cast<double>(m - s.a) / static_cast<double>(s.b - s.a);
        const std::int64_t cm =
            cut(m, s.ca + std::llround(share * static_cast<double>(s.cb - s.ca)));
        return {Span{s.a, s.ca, m, cm}, Span{m, cm, s.b, s.cb}};
    }

    double p0_;
    int pockets_;
    double alpha_, each_, p_, power_;
};

// The smallest n from `guess` on at which a bound that never falls reaches the level, by
// doubling and halving; -1 beyond 2^60 spins.
template <typename Bound>
std::int64_t firstReaching(const Scan& scan, const Bound& bound, std::int64_t guess) {
    constexpr std::int64_t Last = std::int64_t{1} << 60;
    std::int64_t hi = std::max<std::int64_t>(guess, 1);
    while (scan.below(bound(hi))) {
        if (hi >= Last) return -1;
        hi *= 2;
    }
    return smallestFitting([&](std::int64_t n) { return !scan.below(bound(n)); }, guess, hi);
}

}  // namespace

std::int64_t spinsWhereThePowerStays(double p0, int pockets, double alpha, double p, double power) {
    const Scan scan(p0, pockets, alpha, p, power);
    return firstReaching(
        scan, [&](std::int64_t n) { return scan.worst(n); }, 1);
}

ExactSpins exactSpins(double p0, int pockets, double alpha, double p, double power,
                      std::int64_t limit, std::int64_t guess) {
    ExactSpins out;
    const Scan scan(p0, pockets, alpha, p, power);
    // Before `rises` even the best test falls short; from `stays` on the power stays.
    if (scan.below(scan.best(limit))) return out;
    const std::int64_t rises = smallestFitting(
        [&](std::int64_t n) { return !scan.below(scan.best(n)); }, std::min(guess, limit), limit);
    const std::int64_t stays = firstReaching(
        scan, [&](std::int64_t n) { return scan.worst(n); }, rises);
    const std::int64_t end = stays < 0 ? limit : std::min(stays, limit);
    out.first = scan.first(Span{rises - 1, scan.cut(rises - 1), end, scan.cut(end)});
    if (out.first < 0 || stays < 0) return out;
    const std::int64_t below =
        scan.last(Span{out.first, scan.cut(out.first), stays, scan.cut(stays)});
    out.from = below < 0 ? out.first : below + 1;
    if (out.from > limit) out.from = -1;
    return out;
}

}  // namespace zandolor::analyse
