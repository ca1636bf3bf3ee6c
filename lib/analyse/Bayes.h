#pragma once

#include <array>
#include <cstdint>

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

struct BayesView : Enough {
    BayesPrior prior;
    double logBayesFactor = 0;  // ln of P(counts | one hot number) / P(counts | fair)
    double posteriorFair = 1;
    std::array<double, Pockets> posteriorHot{};   // P(number k is the hot one | counts)
    std::array<double, Pockets> posteriorMean{};  // each number's posterior mean probability
    std::int32_t likeliest = 0;                   // the number most likely the hot one
};

// The Bayes factor and posteriors of a table's counts; upperBound must lie above 1/37 and
// below 1.
BayesView bayesView(const Tally& t, const BayesPrior& prior = {});

}  // namespace zandolor::analyse
