#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Tally.h"

namespace zandolor::analyse {

// A straight-up bet pays 35 to 1, so a number with a probability above 1/36 is worth betting.
inline constexpr double BreakEven = 1.0 / 36;
inline constexpr double FavourableAlpha = 0.05;

// Is any number favourable? The largest count against the least favourable wheel of "no number
// above 1/36": 36 pockets at 1/36 and one at 0.
struct FavourableTest : Enough {
    std::int32_t number = 0;   // the number with the largest count (the lowest on a tie)
    std::int64_t largest = 0;  // its count
    double pBound = 1;         // 36 P(Bin(n, 1/36) >= largest), at most 1 (Bonferroni)
    double monteCarloP = -1;   // P(largest of 36 counts at 1/36 >= largest); -1 without replicates
    std::int64_t replicates = 0;  // behind monteCarloP
    // The counts one number needs at 5 % for the table's spins: against a fair wheel corrected
    // for 37 numbers, and against the least favourable wheel, both one-sided by Bonferroni
    // (conservative: the exact cut-offs of the largest count lie a little lower); and the count
    // at which the analysis's own test of the hottest number (two-sided z, Holm over 37) rejects.
    std::int64_t fairnessCutOff = 0, favourableCutOff = 0, hottestCutOff = 0;

    double p() const { return monteCarloP >= 0 ? monteCarloP : pBound; }
    bool favourable() const { return enough && p() <= FavourableAlpha; }
};

FavourableTest favourableTest(const Tally& t);

// P(Bin(n, p) >= c), from Boost.Math.
double binomialUpper(std::int64_t n, double p, std::int64_t c);
// The smallest c in 1..last at which fits(c) holds, for a fits() that is false at 0, true at
// `last` and, once true, stays true: galloping out from `guess` and halving, so at most about
// 4 log2(last) calls however far the guess is off.
std::int64_t smallestFitting(const std::function<bool(std::int64_t)>& fits, std::int64_t guess,
                             std::int64_t last);
// The smallest count c with pockets * P(Bin(n, p) >= c) <= alpha: one of `pockets` numbers of
// probability p reaches c at most alpha of the time (Bonferroni; exact binomial tails).
std::int64_t cutOff(std::int64_t n, double p, int pockets, double alpha);
// The fairness cut-off (37 numbers at 1/37) and the favourable cut-off (36 at 1/36).
std::int64_t fairnessCutOff(std::int64_t n, double alpha = FavourableAlpha);
std::int64_t favourableCutOff(std::int64_t n, double alpha = FavourableAlpha);
// The smallest count whose two-sided z against 1/37, times 37, is at most alpha: where the test
// of the hottest number rejects (Holm's first step, when no number lies further from 1/37).
std::int64_t hottestCutOff(std::int64_t n, double alpha = FavourableAlpha);

// The verdict in one German sentence, e.g. "Keine Zahl ist nachweislich günstig (p 0,41)."
std::string favourableVerdict(const FavourableTest& t);

}  // namespace zandolor::analyse
