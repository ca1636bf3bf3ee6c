#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Tally.h"

namespace zandolor::analyse {

inline constexpr double DefaultHotBound = 1.0 / 25;

// The prior: the fair wheel with probability priorFair; otherwise one hot number, each of the
// 37 alike, whose probability q is uniform between 1/37 and upperBound, the other 36 numbers
// sharing 1 - q evenly.
struct BayesPrior {
    double priorFair = 0.5;
    double upperBound = DefaultHotBound;
};

// P(fair | counts) under the prior of another upper bound: the posterior depends mostly on how
// far above 1/37 the prior lets a hot number go.
struct BoundPosterior {
    double upperBound = DefaultHotBound;
    double logBayesFactor = 0;
    double posteriorFair = 1;
};
// The bounds every Bayesian view is also shown for, beside the prior's own.
inline constexpr std::array<double, 3> ComparedHotBounds{0.03, 1.0 / 25, 0.1};

struct BayesView : Enough {
    BayesPrior prior;
    double logBayesFactor = 0;  // ln of P(counts | one hot number) / P(counts | fair)
    double posteriorFair = 1;
    std::array<double, Pockets> posteriorHot{};   // P(number k is the hot one | counts)
    std::array<double, Pockets> posteriorMean{};  // each number's posterior mean probability
    std::array<double, Pockets> logFactorHot{};   // ln P(counts | k hot) / P(counts | fair)
    std::int32_t likeliest = 0;                   // the number most likely the hot one
    // P(fair | counts) at ComparedHotBounds and the prior's bound, by rising bound.
    std::vector<BoundPosterior> byBound;
};

// The Bayes factor and posteriors of a table's counts; upperBound must lie above 1/37 and
// below 1.
BayesView bayesView(const Tally& t, const BayesPrior& prior = {});
// The bounds of BayesView::byBound: ComparedHotBounds and the prior's own, rising.
std::vector<double> comparedBounds(const BayesPrior& prior);
// The largest stake Kelly can give under the prior, whatever the spins: a posterior mean never
// passes the bound, so (36 bound - 1) / 35 (1.257 % at 1/25).
double kellyCapOf(const BayesPrior& prior);

}  // namespace zandolor::analyse
