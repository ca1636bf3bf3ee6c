#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lib/figures/ColumnStats.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::analyse {

// The additive figures of one column of the back-test over some spins.
struct GameSums {
    std::string key, title;
    std::int64_t staked = 0, net = 0;
    std::int64_t netSquares = 0, netTimesStake = 0, stakeSquares = 0;

    void add(const GameSums& o);
};

// One table played through the back-test (all three games and the games together, a fresh
// core each), the sums taken up to spin `splitAt` and over the spins after it. `played`, when
// given, counts the spins played now and then; `stop`, when given, is asked as often whether
// the work is to stop (base::Cancelled).
struct GamePlay {
    std::vector<GameSums> first, rest, whole;  // one per column
};
GamePlay playGames(std::span<const std::int32_t> spins, std::int64_t splitAt,
                   std::atomic<std::int64_t>* played = nullptr,
                   const base::Progress* stop = nullptr);

// A column's result per piece with its 95 % confidence interval (delta method over the spins'
// residuals r - perPiece * s) and the test of it against -1/37.
struct GameTest {
    std::string key, title;
    bool enough = false;  // false when nothing was staked
    std::int64_t staked = 0, net = 0;
    double perPiece = 0, low = 0, high = 0, z = 0, pValue = 1;
    double holm = 1;  // corrected for the columns compared
};
GameTest gameTest(const GameSums& sums);
// Every column's test, Holm-Bonferroni over the columns with stakes.
std::vector<GameTest> gameTests(const std::vector<GameSums>& columns);

}  // namespace zandolor::analyse
