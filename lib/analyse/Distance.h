#pragma once

// The dealer's signature: how far round the wheel each result lies from the one before it,
// counted clockwise in pockets (0 to 36; 0 is the same number again). On a fair wheel the
// distances of successive spins are independent and each of the 37 equally likely, whoever
// spins and however fast; a dealer who throws with a steady hand and a wheel of steady speed
// may favour some distances. The test assumes one dealer and one wheel speed for the whole
// table: the spins give no dealer change, so a change within a table mixes two signatures.
// Distances never reach from one table to the next.

#include <array>
#include <cstdint>
#include <span>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Tally.h"
#include "lib/analyse/Wheel.h"

namespace zandolor::analyse {

// The place of each number on the wheel: the index of `n` in WheelOrder (read clockwise as
// seen from above, 0 at index 0).
int wheelPlace(std::int32_t n);

// The clockwise distance in pockets from number a to number b on the wheel, 0 to 36.
int wheelDistance(std::int32_t a, std::int32_t b);

// The counts of the 37 distances, [d] for distance d.
using DistanceCounts = std::array<std::int64_t, Pockets>;
// The distances of successive spins of one table.
DistanceCounts distanceCounts(std::span<const std::int32_t> spins);
// The same from a tally's table of successive pairs (of one table or several added up).
DistanceCounts distanceCounts(const Tally& t);

// The distances against a fair wheel: the chi-square of the 37 counts (36 degrees of freedom)
// and the hottest arc of consecutive distances (1 to LongestArc of them, round the circle of
// 0 to 36, found and scored as the hottest sector of the wheel is); its p-value, corrected for
// every arc, comes from the Monte-Carlo replicates as the sector's does.
struct DistanceTest : Enough {
    std::int64_t distances = 0;  // successive pairs: spins - 1 per table
    DistanceCounts counts{};
    double expected = 0;  // per distance
    double chiSquare = 0, pValue = 1;
    Arc hottest;  // start: the first distance of the arc
    double monteCarloP = -1;
    // The one verdict of the two looks at the same counts (Bonferroni over the chi-square and
    // the hottest arc); the chi-square's alone while the replicates are missing.
    double combinedP() const;
};

DistanceTest distanceTest(const Tally& t);

// The largest arc z of distance counts summing to n (as largestArcZ for the wheel's numbers).
double largestDistanceArcZ(const DistanceCounts& counts, std::int64_t n);

}  // namespace zandolor::analyse
