#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "lib/analyse/Wheel.h"

namespace zandolor::analyse {

// A runs test's pieces: the runs seen and their expectation and variance on a fair wheel, given
// where the zeros fall (each spin between them of either kind with probability 1/2).
struct RunsTally {
    std::int64_t runs = 0;
    std::int64_t spins = 0;  // spins of either kind (zeros left out)
    double expected = 0;
    double variance = 0;
};

// The cell of the pair "a, then b" in Tally::pairs.
constexpr std::size_t pairIndex(std::int32_t a, std::int32_t b) {
    return static_cast<std::size_t>(a) * Pockets + static_cast<std::size_t>(b);
}

// What one pass over a table's spins gathers; tallies of several tables add up, pairs and runs
// never reaching across two tables.
struct Tally {
    std::int64_t spins = 0;
    std::array<std::int64_t, Pockets> counts{};
    std::vector<std::int64_t> pairs =
        std::vector<std::int64_t>(pairIndex(Pockets, 0));  // [pairIndex(a, b)]
    std::int64_t pairCount = 0;                            // successive pairs: spins - 1 per table
    std::int64_t repeats = 0;                              // pairs of the same number twice
    RunsTally redBlack, evenOdd;
    std::int64_t longestAbsence = 0;       // most spins in a row without some number
    std::int32_t absentNumber = -1;        // that number (the lowest on a tie)
    std::vector<std::int64_t> tableSpins;  // the spins of each table tallied

    void add(const Tally& other);
};

// Tallies the spins of one table; a spin outside 0 to 36 throws std::out_of_range.
Tally tally(std::span<const std::int32_t> spins);

}  // namespace zandolor::analyse
