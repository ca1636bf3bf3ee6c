#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lib/engine/Progression.h"

namespace zandolor::engine {

// The largest values a stop-loss, a stop-win and the spins per session take (the command line's
// options, the window's fields).
inline constexpr std::int64_t MaxStop = 1'000'000'000'000'000;
inline constexpr std::int64_t MaxSessionSpins = 100'000'000;

// The table's limits in pieces per number. Without a maximum the unit stops at MaxUnit.
struct TableLimits {
    std::int32_t min = 1;
    std::int32_t max = MaxUnit;
};

// When a session ends before its last spin: its balance at start - stopLoss or below, or at
// start + stopWin or above. A stopped progression bets nothing for the rest of the session.
struct StopRules {
    std::optional<std::int64_t> stopLoss;
    std::optional<std::int64_t> stopWin;
};

// Everything that shapes how a progression stakes, shared by all columns of a run.
struct MoneyRules {
    std::vector<ProgressionKind> progressions{ProgressionKind::Flat};
    std::vector<std::int32_t> labouchereLine{1, 2, 3, 4};
    TableLimits limits;
    StopRules stops;
    std::int64_t sessionSpins = 0;  // back-test: spins per session, 0 for one session
    // False: a stake never exceeds the session's balance (the unit is cut to what it covers, and
    // a session whose balance cannot cover the least stake of a spin the games bet on ends
    // there, ruined). True: play goes on below zero, as the window's own balance does.
    bool credit = false;
};

// Checks that the table limits, the stop values, the spins per session and the Labouchère line
// can be played, alone and together; RulesFault says in German what cannot.
void validate(const MoneyRules& rules);

}  // namespace zandolor::engine
