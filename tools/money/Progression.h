#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zandolor::money {

// The stake progressions: each chooses how many pieces go on every number the games bet.
enum class ProgressionKind : std::uint8_t {
    Flat,
    Martingale,
    DAlembert,
    Fibonacci,
    Labouchere,
    Paroli,
    Oscar
};

inline constexpr std::uint8_t ProgressionCount = 7;

// The name on the command line and in JSON keys: "flat", "martingale", ...
std::string_view progressionKey(ProgressionKind k);
// The caption in tables: "Flat", "Martingale", "D'Alembert", ...
std::string_view progressionTitle(ProgressionKind k);
// Every progression, in the order above.
std::vector<ProgressionKind> allProgressions();

// The largest unit any progression asks for: a spin on all 37 numbers at this unit still fits
// a signed 32-bit stake, and its win (36 units) too. A progression that would go higher stays
// here; the column counts the spin as capped.
inline constexpr std::int32_t MaxUnit = 2147483647 / 37;

// One progression's state within a session. The unit it asks for is at least 1 and at most
// MaxUnit; table limits are applied by the caller, and the progression goes on from its own
// unit (a Labouchère appends the unit it asked for). The result that drives it is the spin's
// net in pieces: below 0 a loss, above 0 a win, 0 (no bet, or a hit that just pays back the
// stake) leaves it as it is.
class Progression {
  public:
    // `line` is the starting line of a Labouchère (ignored by the others): positive numbers.
    Progression(ProgressionKind kind, std::vector<std::int32_t> line = {1, 2, 3, 4});

    ProgressionKind kind() const { return kind_; }
    std::int32_t unit() const { return unit_; }
    // True while the progression asks for more than MaxUnit and gets MaxUnit.
    bool overflowed() const { return overflowed_; }
    // `net` in pieces, `perUnitWin` the net one unit of the spin would have won on a hit
    // (36 - numbers bet), used by Oscar's Grind to size its next stake.
    void record(std::int64_t net, std::int32_t perUnitWin);
    // Back to the state at the start of a session.
    void reset();

  private:
    void afterLoss(std::int64_t net);
    void afterWin(std::int64_t net, std::int32_t perUnitWin);
    void labouchereUnit();
    // v within 1..MaxUnit, noting whether it was above.
    std::int32_t capped(std::int64_t v);

    ProgressionKind kind_;
    std::vector<std::int32_t> startLine_;
    std::int32_t unit_ = 1;
    bool overflowed_ = false;
    std::int32_t step_ = 0;          // Fibonacci: index into the sequence; Paroli: doublings
    std::int64_t seriesProfit_ = 0;  // Oscar's Grind: pieces won in the current series
    std::deque<std::int32_t> line_;  // Labouchère
};

// Reads a comma-separated list of progression names; CommandError for an unknown or repeated
// name or an empty list.
std::vector<ProgressionKind> parseProgressionList(std::string_view list);

// Reads a Labouchère line: positive whole numbers separated by commas or blanks, each at most
// MaxUnit. CommandError otherwise.
std::vector<std::int32_t> parseLabouchereLine(std::string_view text);

}  // namespace zandolor::money
