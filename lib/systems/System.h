#pragma once

// lib/systems/ opens here: a player's own betting system on the whole single-zero layout,
// written down as a JSON file (docs/systems.md), read by SystemReader, written back by
// SystemWriter, and played spin by spin by SystemPlay. This file holds the data model: the
// targets (Targets.h turns their texts into chips), the conditions (Conditions.h evaluates them
// on a session's results), the rules and the system with its table rules.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/engine/Progression.h"

namespace zandolor::systems {

// A chip: the numbers it covers (bit n for number n) and how many they are. A chip on k
// numbers returns 36/k units per unit staked (stake included) when one of them comes.
struct Chip {
    std::uint64_t numbers = 0;
    std::int32_t count = 0;
    friend bool operator==(const Chip&, const Chip&) = default;
};

// What a target is: a fixed set of chips, or chips decided before each spin from the session's
// results so far.
enum class TargetKind : std::uint8_t {
    Fixed,
    LastNumber,
    LastDozen,
    LastColumn,
    LastColour,
    LastParity,
    LastHalf,
    OtherColour,
    ColdestDozen,
    ColdestColumn,
    Sleepers,  // param: N
    Game,      // param: the index of the game in core/Game.h's GameTable
};

struct Target {
    std::string text;  // as written in the file, canonical ("split 17-20")
    TargetKind kind = TargetKind::Fixed;
    std::vector<Chip> chips;  // Fixed only, as the croupier places them
    std::int32_t param = 0;
    friend bool operator==(const Target&, const Target&) = default;
};

// A condition on the session's results before a spin. A group G is a fixed target: a result
// falls in it when one of its chips covers it.
struct Condition {
    enum class Kind : std::uint8_t { Always, Absent, Run, Count, Pattern, After, All, Any, Not };
    Kind kind = Kind::Always;
    std::string group;  // Absent, Run, Count: the target's text
    std::uint64_t groupMask = 0;
    std::int64_t atLeast = 0;  // Absent, Run, After (the N); Count when given
    std::optional<std::int64_t> countAtLeast, countAtMost;  // Count
    std::int64_t last = 0;                                  // Count: M
    std::vector<std::string> pattern;                       // Pattern: oldest first
    std::vector<std::uint64_t> patternMasks;
    std::vector<Condition> children;  // All, Any; Not has one
    friend bool operator==(const Condition&, const Condition&) = default;
};

// The progressions are the money layer's, under the same keys.
using engine::ProgressionKind;

struct Rule {
    Target bet;
    std::int64_t units = 1;
    Condition when;
    ProgressionKind progression = ProgressionKind::Flat;
    std::vector<std::int64_t> line;  // Labouchère's line in pieces; empty: units x 1 2 3 4
    std::optional<std::int64_t> chase;
    std::optional<std::int64_t> resetAfterLosses;
    friend bool operator==(const Rule&, const Rule&) = default;
};

// How a zero settles the even-money chips.
enum class ZeroRule : std::uint8_t { None, Partage, Prison };

struct System {
    std::int64_t format = 1;
    std::string name;
    std::vector<Rule> rules;
    std::int64_t start = 1000;
    ZeroRule zero = ZeroRule::None;
    std::int64_t tableMin = 1;
    std::optional<std::int64_t> tableMax;
    std::optional<std::int64_t> stopLoss, stopWin;
    std::optional<std::int64_t> sessionSpins;  // none: the permanence is one session
    bool credit = false;
    friend bool operator==(const System&, const System&) = default;
};

// The limits of the file's figures. A unit stops at MaxUnit pieces per chip: 37 chips of it
// still fit a signed 32-bit stake.
inline constexpr std::int64_t MaxUnit = 2147483647 / 37;
inline constexpr std::int64_t MaxStart = 1'000'000'000'000'000;
inline constexpr std::int64_t MaxSpins = 100'000'000;
inline constexpr std::size_t MaxRules = 50;
inline constexpr std::size_t MaxNameLength = 80;
inline constexpr std::size_t MaxLine = 1000;
inline constexpr std::size_t MaxListed = 1000;  // conditions in all/any, groups in a pattern

}  // namespace zandolor::systems
