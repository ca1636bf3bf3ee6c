/*
 * Turns successive spins into clockwise distances on the wheel and tests the 37 distance counts
 * against equal shares, by chi-square and by the hottest arc. Counts come from a sequence of spins
 * or from a tally's pairs; both go through wheelDistance. The arc search is the wheel's own, fed
 * with counts rearranged by alongTheWheel.
 */
#include "lib/analyse/Distance.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "lib/analyse/Stats.h"

namespace zandolor::analyse {

namespace {

// The inverse of WheelOrder, which must hold each number once.
constexpr std::array<int, Pockets> placesOnWheel() {
    std::array<int, Pockets> place{};
    for (int i = 0; i < Pockets; ++i) place[static_cast<std::size_t>(WheelOrder[i])] = i;
    return place;
}
constexpr std::array<int, Pockets> Place = placesOnWheel();

// The sector scan reads counts in the wheel's order: distance d put at the d-th pocket of the
// wheel makes its arcs the arcs of consecutive distances, with Arc::start the first distance.
std::array<std::int64_t, Pockets> alongTheWheel(const DistanceCounts& counts) {
    // For example, counts[5] goes to the number at WheelOrder[5], where the scan meets it sixth.
    std::array<std::int64_t, Pockets> byPocket{};
    for (int d = 0; d < Pockets; ++d)
        byPocket[static_cast<std::size_t>(WheelOrder[d])] = counts[static_cast<std::size_t>(d)];
    return byPocket;
}

}  // namespace

int wheelPlace(std::int32_t n) {
    if (n < 0 || n >= Pockets) throw std::out_of_range("a number outside 0 to 36");
    return Place[static_cast<std::size_t>(n)];
}

int wheelDistance(std::int32_t a, std::int32_t b) {
    // Adding 37 keeps the remainder from going negative: from place 35 to place 2 is (2 - 35 + 37)
    // % 37 = 4.
    return (wheelPlace(b) - wheelPlace(a) + Pockets) % Pockets;
}

DistanceCounts distanceCounts(std::span<const std::int32_t> spins) {
    DistanceCounts counts{};
    // Starts at the second spin, so no spins or a single one give zeros throughout.
    for (std::size_t i = 1; i < spins.size(); ++i)
        ++counts[static_cast<std::size_t>(wheelDistance(spins[i - 1], spins[i]))];
    return counts;
}

DistanceCounts distanceCounts(const Tally& t) {
    DistanceCounts counts{};
    for (std::int32_t a = 0; a < Pockets; ++a)
        for (std::int32_t b = 0; b < Pockets; ++b)
            counts[static_cast<std::size_t>(wheelDistance(a, b))] += t.pairs[pairIndex(a, b)];
    return counts;
}

double DistanceTest::combinedP() const {
    if (monteCarloP < 0) return pValue;
    // Doubling the smaller pays for two looks: 0.03 and 0.2 give 0.06. The cap matters once both
    // exceed 0.5.
    return std::min(1.0, 2 * std::min(pValue, monteCarloP));
}

double largestDistanceArcZ(const DistanceCounts& counts, std::int64_t n) {
    return largestArcZ(alongTheWheel(counts), n);
}

DistanceTest distanceTest(const Tally& t) {
    DistanceTest r;
    r.distances = t.pairCount;
    r.counts = distanceCounts(t);
    r.expected = static_cast<double>(r.distances) / Pockets;
    // Five expected per distance, as for the numbers; a table's first spin has none.
    if (r.distances < MinSpinsForNumbers) {
        r.enough = false;
        // Spins minus pairs is the number of first spins, so one table needs 1 + 185 = 186.
        r.needed = t.spins - t.pairCount + MinSpinsForNumbers;
        return r;
    }
    const std::vector<double> observed(r.counts.begin(), r.counts.end());
    r.chiSquare = pearson(observed, std::vector<double>(Pockets, r.expected));
    r.pValue = chiSquareUpper(r.chiSquare, Pockets - 1);
    // monteCarloP is still -1 on return, so combinedP gives the chi-square's p-value until it is
    // filled in.
    r.hottest = scanArcs(alongTheWheel(r.counts), r.distances).best;
    return r;
}

}  // namespace zandolor::analyse
