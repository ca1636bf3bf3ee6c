#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zandolor::engine {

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

// The largest unit placed: a spin on all 37 numbers at this unit still fits a signed 32-bit
// stake, and its win (36 units) too. A progression that calls for more gets this unit, and the
// column counts the spin as cut.
inline constexpr std::int32_t MaxUnit = 2147483647 / 37;

// One progression's state within a session. It calls for a unit (at least 1, possibly above
// MaxUnit); the caller places it within the table limits and the balance, and the progression
// goes on from the unit placed: Martingale doubles it, D'Alembert steps from it, Labouchère
// appends it when it is lost, Paroli doubles it, Oscar's Grind keeps or raises it. Fibonacci
// moves along its sequence whatever was placed. The result that drives it is the spin's net in
// pieces: below 0 a loss, above 0 a win, 0 (a hit that just pays back the stake) leaves it as it
// is.
class Progression {
  public:
    // `line` is the starting line of a Labouchère (ignored by the others): positive numbers.
    Progression(ProgressionKind kind, std::vector<std::int32_t> line = {1, 2, 3, 4});

    ProgressionKind kind() const { return kind_; }
    // The unit called for on a spin on which the games bet `bets` numbers. Only Oscar's Grind
    // looks at `bets`: it calls for no more than the smallest unit whose hit on this spin brings
    // its series to +1 piece or more.
    std::int64_t unitFor(std::int32_t bets) const;
    // After a spin: `net` in pieces, `placed` the unit that was staked on it.
    void record(std::int64_t net, std::int32_t placed);
    // Back to the state at the start of a session.
    void reset();

  private:
    void afterLoss(std::int64_t net, std::int32_t placed);
    void afterWin(std::int64_t net, std::int32_t placed);
    void labouchereUnit();

    ProgressionKind kind_;
    std::vector<std::int32_t> startLine_;
    std::int64_t unit_ = 1;          // called for, before Oscar's Grind's look at the spin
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

}  // namespace zandolor::engine
