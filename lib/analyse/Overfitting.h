#pragma once

// What keeps a back-test from flattering a system when several systems, or variants of one, were
// tried on the same spins: how many were tried, the best one's figure on spins it was not chosen
// on, and the probability of back-test overfitting by combinatorially symmetric cross-validation
// (Bailey, Borwein, López de Prado and Zhu 2015, "The probability of backtest overfitting").
//
// Input: V variants (V >= 2), each with its PieceSums on T consecutive blocks of the same spins
// (the same blocks for every variant). The figure of a variant on any set of blocks is its result
// per piece there, net / staked over the union; a variant that staked nothing there has no figure.
//
// Cross-validation. The T blocks are cut into S groups of consecutive blocks (S even, 16 unless
// asked otherwise, fewer when T is smaller: S is then the largest even number <= T; group g holds
// the blocks floor(g T / S) to floor((g+1) T / S) - 1). Each of the C(S, S/2) ways to take half of
// the groups gives an in-sample half and, as its complement, an out-of-sample half. In each:
//   - n* is the variant with the best in-sample figure (the first in the order given on a tie);
//   - its rank among the N variants with an out-of-sample figure, 1 the worst and N the best;
//     variants tied with it share the ranks they span (mid-rank: 1 + those worse + half of the
//     others tied with it);
//   - its relative rank w = rank / (N + 1), strictly between 0 and 1, and its logit
//     lambda = ln(w / (1 - w)); lambda <= 0 means n* did no better than the median out of sample.
// A combination in which no variant staked in-sample, n* staked nothing out-of-sample or fewer
// than two variants staked out-of-sample decides nothing and is left out. PBO is the share of the
// deciding combinations with lambda <= 0 (all variants equal: every lambda is 0 and PBO is 1, the
// choice brought nothing). The quantiles of lambda interpolate linearly between the sorted
// values (value at position q (n - 1)). The degradation sets n*'s out-of-sample figure against
// its in-sample one over the deciding combinations: both means, the least-squares line of the
// out-of-sample figure on the in-sample figure, and how often n* fell below its expectation out
// of sample.
//
// Hold-out: the variant best on the first `firstBlocks` blocks (half of them, rounded down,
// unless asked otherwise), tested alone on the others (variantHoldout).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/analyse/Holdout.h"

namespace zandolor::analyse {

struct VariantBlocks {
    std::string name;
    std::vector<PieceSums> blocks;  // one per block of spins, in the order of the spins
};

struct OverfittingOptions {
    int groups = 16;              // S; even, 4 to 20
    std::size_t firstBlocks = 0;  // of the hold-out; 0: half of the blocks, rounded down
};

struct LogitQuantiles {
    double mean = 0, q05 = 0, q25 = 0, median = 0, q75 = 0, q95 = 0;
};

struct Degradation {
    double meanIn = 0, meanOut = 0;          // n*'s figure in-sample and out-of-sample
    double meanExpectedOut = 0;              // its expectation per piece out of sample
    std::optional<double> slope, intercept;  // none when the in-sample figures are all equal
    double shareBelowExpected =
        0;  // of the combinations with n* below its expectation out of sample
};

struct Overfitting {
    std::size_t variants = 0;  // how many were tried
    std::size_t blocks = 0;
    int groups = 0;                 // S as used
    std::int64_t combinations = 0;  // C(S, S/2)
    std::int64_t decided = 0;       // those that decided something
    bool enough = false;            // decided > 0
    double pbo = 0;
    std::vector<double> logits;  // lambda of each deciding combination, sorted
    LogitQuantiles logit;
    Degradation degradation;
    VariantHoldout holdout;
};

// Refuses (base::Failure, in German) fewer than two variants, variants on different numbers of
// blocks, fewer than 4 blocks, an odd or out-of-range number of groups and a hold-out's first
// part that leaves no block on either side.
Overfitting overfitting(const std::vector<VariantBlocks>& variants,
                        const OverfittingOptions& options = {});

// Every k-subset of {0, ..., n-1} as a bit mask (n <= 31), in revolving-door order: each one
// differs from the one before by one element out and one element in.
std::vector<std::uint32_t> revolvingDoor(int n, int k);

}  // namespace zandolor::analyse
