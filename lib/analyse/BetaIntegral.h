#pragma once

// The integral of q^(a-1) (1-q)^(b-1) over part of [0, 1] in logarithms, so that it stays a
// figure when it lies far below the smallest double (250 spins of one number put it near
// 1e-351): the regularised incomplete beta functions of Boost.Math while they are representable,
// their continued fraction with the prefix in logarithms where they underflow.

namespace zandolor::analyse {

// ln I_x(a, b), the regularised incomplete beta function, for a, b > 0 and x in [0, 1].
double logIbeta(double a, double b, double x);
// ln (1 - I_x(a, b)).
double logIbetac(double a, double b, double x);
// ln of the integral of q^(a-1) (1-q)^(b-1) over [lo, hi] (0 <= lo <= hi <= 1): the difference
// of the two tails on the side away from the bulk, -infinity for an empty interval.
double logBetaIntegral(double a, double b, double lo, double hi);

}  // namespace zandolor::analyse
