#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/money/MoneyColumn.h"
#include "tools/money/MoneyRules.h"
#include "tools/session/GameSelection.h"

namespace zandolor::report {
class BalanceTrace;
}
namespace zandolor::session {
class Progress;
}  // namespace zandolor::session

namespace zandolor::money {

using session::GameSet;

// One game set and its columns, one per progression of the rules, in their order.
struct SetColumns {
    GameSet games;
    std::vector<MoneyColumn> columns;
};

// How a back-test runs besides its rules.
struct BacktestRun {
    std::string startingBalance = "1000";  // as typed into the dialog "Anfangssaldo"
    unsigned threads = 1;
    session::Progress* progress = nullptr;
    // When set: the balance of column 0 of the last set after every spin.
    report::BalanceTrace* trace = nullptr;
};

// Plays the permanence through one play core per game set (a set that can be made from its games
// alone, see SetNotes.h, from their notes instead), then stakes each column on what its set bet;
// the cores, and the columns once their set is done, run in parallel. Which numbers the games
// bet never depends on the stakes: the core's balance only decides whether the bet grid is
// shown, after the bet list is written, and the fictitious-loss gate is off. So one core per set
// drives every progression: a progression needs only the spin's bet count and whether it hit. A
// progression stopped by a stop rule sits out the rest of its session (no bets) while the core
// plays on, choosing what it would have chosen anyway; every session (rules.sessionSpins spins,
// the last one possibly shorter) ends for all progressions at the same spin. Throws
// CommandError when the dialog rejects the starting balance.
std::vector<SetColumns> playBacktest(const std::vector<std::int32_t>& numbers,
                                     const std::vector<GameSet>& sets, const MoneyRules& rules,
                                     const BacktestRun& run);

// The sessions of one set and progression of a simulation, in session order, and its counts.
struct SimulatedColumn {
    std::vector<SessionResult> sessions;
    MoneyCounts counts;
};

struct SimulationSetup {
    std::int64_t sessions = 0;
    std::int64_t spins = 0;  // per session
    std::uint64_t seed = 0;
    std::string startingBalance = "1000";
    unsigned threads = 1;
    session::Progress* progress = nullptr;
};

// Plays `sessions` sessions of the fair wheel (session i from FairWheel(seed, i)), each with a
// fresh core per set and fresh progressions, the sessions shared out to the threads in a fixed
// way. Result [set][progression].
std::vector<std::vector<SimulatedColumn>> playSimulation(const SimulationSetup& setup,
                                                         const std::vector<GameSet>& sets,
                                                         const MoneyRules& rules);

// The starting balance the dialog makes of `text`; CommandError when it rejects it.
std::int64_t startingBalanceOf(std::string_view text);

}  // namespace zandolor::money
