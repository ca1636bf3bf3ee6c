#include "lib/analyse/BetaIntegral.h"

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>

namespace zandolor::analyse {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Below this a tail from Boost has lost digits to subnormal numbers or is 0.
constexpr double Representable = 1e-290;

double logBeta(double a, double b) {
    return boost::math::lgamma(a) + boost::math::lgamma(b) - boost::math::lgamma(a + b);
}

// The continued fraction of I_x(a, b) = x^a y^b / (a B(a, b)) * fraction (y = 1 - x), by the
// modified Lentz method; it converges fast for x < (a + 1) / (a + b + 2).
double betaFraction(double a, double b, double x) {
    constexpr double Tiny = 1e-300, Epsilon = 1e-16;
    auto guard = [](double v) { return std::fabs(v) < Tiny ? Tiny : v; };
    double c = 1, d = 1 / guard(1 - (a + b) * x / (a + 1)), h = d;
    for (int m = 1; m <= 100000; ++m) {
        const double md = m, m2 = 2.0 * m;
        const double even = md * (b - md) * x / ((a + m2 - 1) * (a + m2));
        d = 1 / guard(1 + even * d);
        c = guard(1 + even / c);
        h *= d * c;
        const double odd = -(a + md) * (a + b + md) * x / ((a + m2) * (a + m2 + 1));
        d = 1 / guard(1 + odd * d);
        c = guard(1 + odd / c);
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < Epsilon) break;
    }
    return h;
}

// ln I_x(a, b) far in the lower tail, logX = ln x and logY = ln (1 - x) given exactly.
double logLowerTail(double a, double b, double x, double logX, double logY) {
    return a * logX + b * logY - std::log(a) - logBeta(a, b) + std::log(betaFraction(a, b, x));
}

}  // namespace

double logIbeta(double a, double b, double x) {
    if (x <= 0) return -Infinity;
    if (x >= 1) return 0;
    const double v = boost::math::ibeta(a, b, x);
    if (v >= Representable || x >= (a + 1) / (a + b + 2)) return std::log(v);
    return logLowerTail(a, b, x, std::log(x), std::log1p(-x));
}

double logIbetac(double a, double b, double x) {
    if (x <= 0) return 0;
    if (x >= 1) return -Infinity;
    const double v = boost::math::ibetac(a, b, x);
    const double y = 1 - x;  // 1 - I_x(a, b) = I_y(b, a)
    if (v >= Representable || y >= (b + 1) / (a + b + 2)) return std::log(v);
    return logLowerTail(b, a, y, std::log1p(-x), std::log(x));
}

double logBetaIntegral(double a, double b, double lo, double hi) {
    if (!(hi > lo)) return -Infinity;
    // ln (e^big - e^small) for big >= small.
    auto logDifference = [](double big, double small) {
        if (big == -Infinity) return -Infinity;
        return big + std::log1p(-std::exp(small - big));
    };
    const double mean = a / (a + b);
    if (mean < lo)  // the bulk lies below: the upper tails are the small ones
        return logBeta(a, b) + logDifference(logIbetac(a, b, lo), logIbetac(a, b, hi));
    return logBeta(a, b) + logDifference(logIbeta(a, b, hi), logIbeta(a, b, lo));
}

}  // namespace zandolor::analyse
