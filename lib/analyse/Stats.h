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

// Holm-Bonferroni adjusted p-values, in the order of `p` (each at most 1).
std::vector<double> holm(const std::vector<double>& p);

// Pearson chi-square of observed counts against expected counts.
double pearson(const std::vector<double>& observed, const std::vector<double>& expected);

}  // namespace zandolor::analyse
