#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameSets.h"
#include "lib/engine/MoneyColumn.h"
#include "lib/engine/Progression.h"

namespace zandolor::engine {

// The figures of one game set played with one progression.
struct ComboFigures {
    GameSet games;
    ProgressionKind progression = ProgressionKind::Flat;
    std::int64_t sessions = 0;
    std::int64_t staked = 0;   // pieces over every session
    double perPiece = 0;       // net / staked, 0 when nothing was staked
    double low = 0, high = 0;  // its 95 % confidence interval
    double z = 0;              // against the expectation -1/37
    double pValue = 1;         // one-sided: the chance of a result this good if -1/37 holds
    double pHolm = 1;          // pValue corrected for every combination (Holm)
    double ruinShare = 0;      // sessions ruined (see SessionResult)
    double medianFinal = 0, p5Final = 0, p25Final = 0, p75Final = 0, p95Final = 0;
    double medianDrawdown = 0;  // median of the sessions' largest drawdown
    double medianSpins = 0;     // median of the spins the sessions lived through
    MoneyCounts counts;
    // Every session was ruined: its result per piece says nothing of how long it lasted.
    bool allRuined() const { return sessions > 0 && ruinShare >= 1; }
};

// The figures from the sessions. With `spinVariance` (the back-test: the sum over the spins of
// the variance of each spin's result under a fair wheel) the interval comes from it; without
// (the simulation: independent sessions) from the spread of the sessions by the delta method.
ComboFigures comboFigures(GameSet games, ProgressionKind progression,
                          const std::vector<SessionResult>& sessions, std::int64_t startingBalance,
                          const MoneyCounts& counts, std::optional<double> spinVariance);

// Fills pHolm of every combination: Holm's step-down correction of the p-values.
void holmCorrect(std::vector<ComboFigures>& combos);

// The combinations' indices: those with a session that was not ruined by their result per piece,
// the highest first; after them those whose every session was ruined, the longest-lived (median
// spins lived through) first, then by result per piece (ties in their given order).
std::vector<std::size_t> ranking(const std::vector<ComboFigures>& combos);

// The significance level of the comparison.
inline constexpr double Alpha = 0.05;

// Every non-empty subset of `chosen`: each game alone, then every pair, then all three.
std::vector<GameSet> gameSubsets(GameSet chosen);

}  // namespace zandolor::engine
