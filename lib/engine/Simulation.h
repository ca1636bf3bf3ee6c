#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameSets.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::engine {

using base::Progress;

inline constexpr std::uint64_t DefaultSeed = 2026;

struct SimulationOptions {
    std::int64_t sessions = 0;
    std::int64_t spins = 0;  // per session
    std::uint64_t seed = DefaultSeed;
    GameSet games = GameSet::all();
    std::string startingBalance = "1000";
    unsigned threads = 1;
};

// The end of one session in one column.
struct SessionEnd {
    std::int64_t finalBalance = 0;
    std::int64_t lowestBalance = 0;  // the starting balance included
    std::int64_t staked = 0;
    bool ruined = false;  // the balance reached 0 or less, or (with a progression and without
                          // credit) no longer covered the least stake of a spin
};

// Every session's end, per column, in session order.
struct SimulationRun {
    std::int64_t startingBalance = 0;
    std::vector<Column> columns;
    std::vector<std::vector<SessionEnd>> ends;  // [column][session]
};

// Plays `sessions` sessions of `spins` spins of a fair wheel; session i draws its numbers from
// FairWheel(seed, i), and every column of it is a fresh core that plays those numbers. Sessions
// are shared out to the threads in a fixed way and each lands in its own slot, so the result
// does not depend on the number of threads. A starting balance the dialog rejects throws
// CommandError before anything is played.
SimulationRun runSimulation(const SimulationOptions& options, Progress* progress = nullptr);

// The summary of one column.
struct SimulationFigures {
    std::int64_t sessions = 0;
    std::int64_t spins = 0;  // per session
    double meanFinal = 0, medianFinal = 0;
    double p5 = 0, p25 = 0, p75 = 0, p95 = 0;  // percentiles of the final balance
    double ruinShare = 0;                      // sessions ruined (see SessionEnd)
    double aboveStartShare = 0;                // sessions that ended above the starting balance
    double meanLowest = 0;
    double stakedPerSession = 0;
    double perPiece = 0;  // total net / total staked (0 when nothing was staked)
    double perPieceLow = 0, perPieceHigh = 0;  // its 95 % confidence interval
    double expectedPerPiece = -1.0 / 37.0;
};

// The figures of one column from its sessions' ends.
SimulationFigures summarize(const std::vector<SessionEnd>& ends, std::int64_t spins,
                            std::int64_t startingBalance);

// The p-quantile (0..1) of sorted values, interpolated linearly between neighbours.
double quantile(const std::vector<std::int64_t>& sorted, double p);

}  // namespace zandolor::engine
