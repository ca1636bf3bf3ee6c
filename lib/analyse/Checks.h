#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/analyse/Tally.h"
#include "lib/analyse/Wheel.h"

namespace zandolor::analyse {

// Each test needs some spins before its figures mean anything; without them `enough` is false,
// `needed` says how many it wants, and the figures are left at 0.
struct Enough {
    bool enough = true;
    std::int64_t needed = 0;
};

// The counts of the 37 numbers against N/37.
struct NumbersTest : Enough {
    double expected = 0;
    double chiSquare = 0, pValue = 1;
    std::array<double, Pockets> z{};
    std::int32_t hottest = 0, coldest = 0;
    double hottestHolm = 1, coldestHolm = 1;  // Holm-Bonferroni over the 37 numbers
    double maxAbsZ = 0;
    double monteCarloP = -1;  // of maxAbsZ under a fair wheel; -1 without replicates
};

// The arc of consecutive pockets with the largest standardised excess.
struct Arc {
    int start = 0;   // index into WheelOrder
    int length = 1;  // pockets
    std::int64_t count = 0;
    double expected = 0, z = 0;
};
struct SectorTest : Enough {
    Arc best;
    std::vector<Arc> bestPerLength;  // lengths 1 to LongestArc
    double monteCarloP = -1;
};

// Counts of a division of the numbers, zero a class of its own, against a fair wheel.
struct CategoryTest : Enough {
    std::string key;
    std::vector<std::string> labels;
    std::vector<std::int64_t> counts;
    std::vector<double> expected;
    double chiSquare = 0, pValue = 1;
    int degrees = 0;
};

struct RunsTest : Enough {
    std::int64_t runs = 0;
    double expected = 0, sd = 0, z = 0, pValue = 1;
};

struct RepeatsTest : Enough {
    std::int64_t pairs = 0, repeats = 0;
    double share = 0, z = 0, pValue = 1;
};

// The 37 x 37 table of successive pairs against independence.
struct PairsTest : Enough {
    double chiSquare = 0, pValue = 1, smallestExpected = 0;
    int degrees = (Pockets - 1) * (Pockets - 1);
};

struct AbsenceTest : Enough {
    std::int64_t longest = 0;
    std::int32_t number = -1;
    std::int64_t typical = 0;  // the median of the longest absence on a fair wheel
    double pValue = 1;         // of an absence at least this long on a fair wheel
};

NumbersTest numbersTest(const Tally& t);
SectorTest sectorTest(const Tally& t);
std::vector<CategoryTest> categoryTests(const Tally& t);
RunsTest runsTest(const RunsTally& t);
RepeatsTest repeatsTest(const Tally& t);
PairsTest pairsTest(const Tally& t);
AbsenceTest absenceTest(const Tally& t);

// The z-score of every arc: arcZ(counts, n)[length - 1][start].
struct ArcScan {
    Arc best;
    std::vector<Arc> bestPerLength;
};
ArcScan scanArcs(const std::array<std::int64_t, Pockets>& counts, std::int64_t n);
// The largest |z| of the numbers and the largest arc z of counts summing to n (Monte Carlo).
double largestAbsZ(const std::array<std::int64_t, Pockets>& counts, std::int64_t n);
double largestArcZ(const std::array<std::int64_t, Pockets>& counts, std::int64_t n);

// P(longest absence >= g) on a fair wheel for tables of these lengths (Poisson approximation).
double absenceUpper(std::int64_t g, const std::vector<std::int64_t>& tableSpins);

// Fewest spins for the tests of counts (5 expected per number).
inline constexpr std::int64_t MinSpinsForNumbers = std::int64_t{5} * Pockets;

}  // namespace zandolor::analyse
