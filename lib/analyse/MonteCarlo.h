#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "lib/analyse/Wheel.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::analyse {

// The engine of replicate `replicate` of table `table` for the seed: std::mt19937_64 seeded
// with std::seed_seq{seed low, seed high, replicate low, replicate high, table} (32-bit words).
std::mt19937_64 replicateEngine(std::uint64_t seed, std::uint64_t replicate, std::uint32_t table);

// The counts of the 37 numbers in `spins` spins of a fair wheel, drawn as a multinomial by
// sequential binomials (Boost.Random's binomial_distribution, a fixed algorithm, so the same
// engine gives the same counts with any standard library).
std::array<std::int64_t, Pockets> fairCounts(std::int64_t spins, std::mt19937_64& engine);
// The same for the least favourable wheel of the favourable-number test: 36 numbers at 1/36
// (the counts of the one at 0 are left out).
std::array<std::int64_t, Pockets - 1> leastFavourableCounts(std::int64_t spins,
                                                            std::mt19937_64& engine);

// What the Monte-Carlo part tests for one table: its spins and its observed statistics.
struct MonteCarloTarget {
    std::int64_t spins = 0;
    double maxAbsZ = 0;             // the largest |z| of the 37 numbers
    double maxArcZ = 0;             // the largest z of any arc of 1 to 18 pockets
    std::int64_t largestCount = 0;  // the largest count of a number; 0: no favourable test
    std::int64_t distances = 0;     // of successive spins on the wheel; 0: no distance test
    double maxDistanceArcZ = 0;     // the largest z of any arc of 1 to 18 distances
};

struct MonteCarloP {
    double numbers = -1;     // P(largest |z| >= observed) under a fair wheel
    double sectors = -1;     // P(largest arc z >= observed)
    double favourable = -1;  // P(largest of 36 counts at 1/36 >= largestCount)
    double distance = -1;    // P(largest arc z of the distances >= observed)
};

// `replicates` fair tables of the same number of spins per target, shared out to `threads`
// threads in a fixed way (a replicate's least favourable counts are drawn from its engine after
// its fair counts, and its distance counts, `distances` fair ones, after those); p = (1 +
// replicates at least as extreme) / (1 + replicates), the same for any number of threads. The
// workers stop with base::Cancelled when the progress's watcher asks them to.
std::vector<MonteCarloP> runMonteCarlo(const std::vector<MonteCarloTarget>& targets,
                                       std::int64_t replicates, std::uint64_t seed,
                                       unsigned threads, base::Progress* progress = nullptr);

}  // namespace zandolor::analyse
