/*
 * Estimates by simulation how often a fair wheel would show deviations at least as large as the
 * ones measured. Each target gets the same number of replicates; a replicate draws pocket counts
 * for the target's spins from its own engine and notes whether its largest number and arc
 * deviations reach the measured ones. The threads share one flag array, which is counted up at the
 * end.
 */
#include "tools/analyse/MonteCarlo.h"

#include <algorithm>
#include <atomic>
#include <boost/random/binomial_distribution.hpp>

#include "tools/analyse/Tests.h"
#include "tools/session/Progress.h"
#include "tools/session/Workers.h"

namespace zandolor::analyse {

std::mt19937_64 replicateEngine(std::uint64_t seed, std::uint64_t replicate, std::uint32_t table) {
    // seed_seq keeps only 32 bits of each value, so both 64-bit numbers go in as halves. With the
    // engine fixed by seed, replicate and table, the result does not depend on the number of
    // threads.
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(replicate),
                      static_cast<std::uint32_t>(replicate >> 32), table};
    return std::mt19937_64(seq);
}

std::array<std::int64_t, Pockets> fairCounts(std::int64_t spins, std::mt19937_64& engine) {
    std::array<std::int64_t, Pockets> counts{};
    std::int64_t left = spins;
    // Drawing pocket by pocket costs at most Pockets - 1 draws however many spins there are.
    // Pocket k takes a binomial share of the spins left, with chance 1 / (pockets left); the last
    // pocket takes the rest, so the counts always sum to `spins`.
    for (int k = 0; k < Pockets - 1 && left > 0; ++k) {
        boost::random::binomial_distribution<std::int64_t, double> draw(
            left, 1.0 / static_cast<double>(Pockets - k));
        counts[k] = draw(engine);
        left -= counts[k];
    }
    counts[Pockets - 1] += left;
    return counts;
}

std::vector<MonteCarloP> runMonteCarlo(const std::vector<MonteCarloTarget>& targets,
                                       std::int64_t replicates, std::uint64_t seed,
                                       unsigned threads, session::Progress* progress) {
    const std::int64_t units = replicates * static_cast<std::int64_t>(targets.size());
    // One byte per unit: threads write different elements without a lock, which the packed bits of
    // vector<bool> would not allow.
    std::vector<std::uint8_t> extreme(static_cast<std::size_t>(units));  // bit 0 numbers, 1 arcs
    threads = static_cast<unsigned>(
        std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(units, 1)));
    std::atomic<std::int64_t> done{0};
    auto worker = [&](unsigned w) {
        // Unit j is replicate j mod R of target j / R and belongs to thread j mod T.
        for (std::int64_t j = w; j < units; j += threads) {
            // With 1000 replicates, unit 1500 is replicate 500 of target 1.
            const auto t = static_cast<std::size_t>(j / replicates);
            const MonteCarloTarget& target = targets[t];
            auto engine = replicateEngine(seed, static_cast<std::uint64_t>(j % replicates),
                                          static_cast<std::uint32_t>(t));
            const auto counts = fairCounts(target.spins, engine);
            const bool numbers = largestAbsZ(counts, target.spins) >= target.maxAbsZ;
            const bool arcs = largestArcZ(counts, target.spins) >= target.maxArcZ;
            extreme[static_cast<std::size_t>(j)] =
                static_cast<std::uint8_t>((numbers ? 1 : 0) | (arcs ? 2 : 0));
            done.fetch_add(1, std::memory_order_relaxed);
        }
    };
    session::runWorkers(threads, worker, done, units, progress);

    std::vector<MonteCarloP> out(targets.size());
    for (std::size_t t = 0; t < targets.size(); ++t) {
        std::int64_t numbers = 0, arcs = 0;
        for (std::int64_t i = 0; i < replicates; ++i) {
            const std::uint8_t e = extreme[t * static_cast<std::size_t>(replicates) + i];
            numbers += e & 1;
            arcs += (e >> 1) & 1;
        }
        // The measured table counts as one more replicate, so p is never 0: 9 extreme ones out of
        // 999 give 10 / 1000 = 0.01.
        const double r = static_cast<double>(replicates) + 1;
        out[t] = {(static_cast<double>(numbers) + 1) / r, (static_cast<double>(arcs) + 1) / r};
    }
    return out;
}

}  // namespace zandolor::analyse
