#pragma once

#include <vector>

namespace zandolor::analyse {

// Upper tail of the chi-square distribution: P(X >= x) for `df` degrees of freedom.
double chiSquareUpper(double x, double df);
// Two-sided normal p-value of a z-score: P(|Z| >= |z|).
double normalTwoSided(double z);
// Upper normal tail P(Z >= z).
double normalUpper(double z);
// The z of the standard normal's upper tail p: normalUpper(z) == p.
double normalQuantileUpper(double p);

// The ratio net / staked of sums over spins and its standard error by the delta method over the
// spins' residuals r - ratio * s: sqrt(sum r^2 - 2 ratio sum r s + ratio^2 sum s^2) / staked.
// `staked` must be above 0.
struct RatioOfSums {
    double value = 0, se = 0;
};
RatioOfSums ratioOfSums(double staked, double net, double netSquares, double netTimesStake,
                        double stakeSquares);

// Holm-Bonferroni adjusted p-values, in the order of `p` (each at most 1).
std::vector<double> holm(const std::vector<double>& p);

// Pearson chi-square of observed counts against expected counts.
double pearson(const std::vector<double>& observed, const std::vector<double>& expected);

}  // namespace zandolor::analyse
