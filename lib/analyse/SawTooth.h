#pragma once

// The spins an exact binomial test needs: its power is a saw-tooth in the number of spins, so
// there are two figures, the first n at which it reaches the level asked for and the n from
// which it stays there.

#include <cstdint>

namespace zandolor::analyse {

struct ExactSpins {
    std::int64_t first = -1;  // the first n whose exact power reaches the level; -1: none
    std::int64_t from = -1;   // the n from which the power stays at or above it for every larger n
};

// For the one-sided exact binomial test of `pockets` numbers at p0 (Bonferroni, cut-off from
// cutOff() of Favourable.h) against one number at p > p0 and the level `power`: both figures,
// each -1 when it lies beyond `limit` spins. `guess` (the normal approximation, say) is where the
// search starts; the figures do not depend on it.
ExactSpins exactSpins(double p0, int pockets, double alpha, double p, double power,
                      std::int64_t limit, std::int64_t guess = 1);

// An n from which on the power provably stays at or above `power` (a bound that never falls,
// see SawTooth.cpp), at or a little beyond `from`; -1 beyond 2^60.
std::int64_t spinsWhereThePowerStays(double p0, int pockets, double alpha, double p, double power);

}  // namespace zandolor::analyse
