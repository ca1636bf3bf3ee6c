#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lib/analyse/Wheel.h"

namespace zandolor::analyse {

// The Kelly stake on one number at probability p (a straight-up bet paying 35 to 1).
struct KellyStake {
    std::int32_t number = 0;
    double probability = 0;
    double fraction = 0;        // f* = (36 p - 1) / 35 of the bankroll, 0 when p <= 1/36
    double half = 0;            // f* / 2
    double growth = 0;          // expected log growth of the bankroll per spin at f*
    double halfGrowth = 0;      // the same at f* / 2
    double spinsToDouble = -1;  // ln 2 / growth; -1 when nothing grows
    // The expected log-doubling time is no promise: the share of players staking f* who are
    // still below their start after spinsToDouble spins (about 28 % for small edges); -1 when
    // nothing grows.
    double belowStartAtDouble = -1;
};

// Kelly's allocation over several numbers at once: the numbers worth a stake, each with its
// fraction, the rest of the bankroll kept back.
struct KellyShare {
    std::int32_t number = 0;
    double fraction = 0;
};
struct KellyAllocation {
    std::vector<KellyShare> shares;  // by falling probability; empty on a fair wheel
    double growth = 0;
};

struct KellyView {
    KellyStake best;  // the number of largest probability
    KellyAllocation several;
};

KellyStake kellyStake(std::int32_t number, double p);
// P(the bankroll is below its start after `spins` spins staking fraction f on a number at p):
// exact, from the binomial count of hits.
double shareBelowStart(double p, double f, double spins);
// Expected log growth per spin of staking fraction f on a number at probability p.
double kellyGrowth(double p, double f);
// Kelly's rule for mutually exclusive outcomes at 36 for 1: add numbers by falling probability
// while 36 p exceeds R = (1 - their probabilities) / (1 - their count / 36); each then gets
// p - R / 36.
KellyAllocation kellyAllocation(const std::array<double, Pockets>& p);
KellyView kellyView(const std::array<double, Pockets>& p);

}  // namespace zandolor::analyse
