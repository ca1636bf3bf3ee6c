/*
 * Simulates fair roulette tables and turns the share that look at least as extreme as an observed
 * table into Monte-Carlo p-values. Every unit of work builds its own engine, draws its counts and
 * writes one byte of flags. Once the workers are done, a single pass over those bytes counts the
 * hits for each target. Because no random state is shared between units, the result does not
 * depend on how they are split among threads.
 */
#include "lib/analyse/MonteCarlo.h"

#include <algorithm>
#include <atomic>
#include <boost/random/binomial_distribution.hpp>

#include "base/Progress.h"
#include "base/Workers.h"
#include "lib/analyse/Checks.h"
#include "lib/analyse/Distance.h"

namespace zandolor::analyse {

// Both 64-bit values are cut into 32-bit words because std::seed_seq keeps only the low 32 bits of
// each entry. Changing the order or number of the words changes every simulated table.
std::mt19937_64 replicateEngine(std::uint64_t seed, std::uint64_t replicate, std::uint32_t table) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(replicate),
                      static_cast<std::uint32_t>(replicate >> 32), table};
    return std::mt19937_64(seq);
}

namespace {

// A multinomial of `spins` over N equally likely cells by sequential binomials.
template <std::size_t N>
std::array<std::int64_t, N> evenMultinomial(std::int64_t spins, std::mt19937_64& engine) {
    std::array<std::int64_t, N> counts{};
    std::int64_t left = spins;
    // Given what earlier cells took, cell k gets 1/(N-k) of what is left: for N = 37 the chances
    // run 1/37, 1/36, down to 1/2, and the last cell takes the remainder. When nothing is left the
    // other cells keep 0.
    for (std::size_t k = 0; k + 1 < N && left > 0; ++k) {
        boost::random::binomial_distribution<std::int64_t, double> draw(
            left, 1.0 / static_cast<double>(N - k));
        counts[k] = draw(engine);
        left -= counts[k];
    }
    counts[N - 1] += left;
    return counts;
}

}  // namespace

std::array<std::int64_t, Pockets> fairCounts(std::int64_t spins, std::mt19937_64& engine) {
    return evenMultinomial<Pockets>(spins, engine);
}

std::array<std::int64_t, Pockets - 1> leastFavourableCounts(std::int64_t spins,
                                                            std::mt19937_64& engine) {
    return evenMultinomial<Pockets - 1>(spins, engine);
}

std::vector<MonteCarloP> runMonteCarlo(const std::vector<MonteCarloTarget>& targets,
                                       std::int64_t replicates, std::uint64_t seed,
                                       unsigned threads, base::Progress* progress) {
    const std::int64_t units = replicates * static_cast<std::int64_t>(targets.size());
    // Bit 0 numbers, 1 arcs, 2 the favourable test, 3 the distances' arcs.
    std::vector<std::uint8_t> extreme(static_cast<std::size_t>(units));
    // No more threads than units, and at least one even without units. The worker captures this
    // value as its stride, so it has to be final before the workers start.
    threads = static_cast<unsigned>(
        std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(units, 1)));
    std::atomic<std::int64_t> done{0};
    auto worker = [&](unsigned w) {
        // Unit j is replicate j mod R of target j / R and belongs to thread j mod T.
        for (std::int64_t j = w, n = 0; j < units; j += threads, ++n) {
            if (progress && n % 64 == 0) progress->throwIfStopped();
            // With 1000 replicates, unit 2500 is replicate 500 of target 2. The target's index
            // also seeds the engine, so reordering the targets changes their draws.
            const auto t = static_cast<std::size_t>(j / replicates);
            const MonteCarloTarget& target = targets[t];
            auto engine = replicateEngine(seed, static_cast<std::uint64_t>(j % replicates),
                                          static_cast<std::uint32_t>(t));
            const auto counts = fairCounts(target.spins, engine);
            const bool numbers = largestAbsZ(counts, target.spins) >= target.maxAbsZ;
            const bool arcs = largestArcZ(counts, target.spins) >= target.maxArcZ;
            bool favourable = false;
            if (target.largestCount > 0) {
                // Drawn only when the test is wanted, so the distance draws below start from a
                // different engine state with and without it.
                const auto least = leastFavourableCounts(target.spins, engine);
                favourable = *std::max_element(least.begin(), least.end()) >= target.largestCount;
            }
            bool distance = false;
            if (target.distances > 0)
                distance = largestDistanceArcZ(fairCounts(target.distances, engine),
                                               target.distances) >= target.maxDistanceArcZ;
            // Each unit writes its own byte, so the threads need no lock.
            extreme[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(
                (numbers ? 1 : 0) | (arcs ? 2 : 0) | (favourable ? 4 : 0) | (distance ? 8 : 0));
            done.fetch_add(1, std::memory_order_relaxed);
        }
    };
    base::runWorkers(threads, worker, done, units, progress);

    std::vector<MonteCarloP> out(targets.size());
    for (std::size_t t = 0; t < targets.size(); ++t) {
        std::array<std::int64_t, 4> hits{};  // numbers, arcs, favourable, distances
        for (std::int64_t i = 0; i < replicates; ++i) {
            const std::uint8_t e = extreme[t * static_cast<std::size_t>(replicates) + i];
            for (std::size_t b = 0; b < hits.size(); ++b) hits[b] += (e >> b) & 1;
        }
        const double r = static_cast<double>(replicates) + 1;
        // The added one counts the observed table itself, so p is never 0: 4 hits in 999
        // replicates give 5/1000 = 0.005.
        auto p = [r](std::int64_t h) { return (static_cast<double>(h) + 1) / r; };
        out[t] = {p(hits[0]), p(hits[1]), targets[t].largestCount > 0 ? p(hits[2]) : -1,
                  targets[t].distances > 0 ? p(hits[3]) : -1};
    }
    return out;
}

}  // namespace zandolor::analyse
