#pragma once

// The targets of a system as the croupier places them: a target's text ("split 17-20",
// "voisins", "last dozen", "game restanten") read into its chips or its kind of dynamic target,
// and the chips a dynamic target places before a spin, decided from the session's results so
// far.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/systems/System.h"

namespace zandolor::systems {

// A target's text that names no target of the table; what() says why, in German.
class TargetFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The target of `text`, with its canonical text. Throws TargetFault.
Target parseTarget(std::string_view text);
// The numbers a fixed target covers (a group of a condition). Throws TargetFault for a text
// that is no fixed target.
std::uint64_t groupMask(std::string_view text);

// The chip on exactly the numbers of `numbers`.
Chip chipOn(std::uint64_t numbers);
inline bool covers(const Chip& c, std::int32_t n) {
    return ((c.numbers >> n) & 1U) != 0;
}

// The chips of a dynamic target before the next spin, after `results` (the session's, oldest
// first); the fixed target's chips for a fixed one. `gameNumbers` are the numbers the target's
// game bets on the coming spin (Game only).
std::vector<Chip> chipsBefore(const Target& t, std::span<const std::int32_t> results,
                              std::uint64_t gameNumbers = 0);
// The same into `out` (emptied first), which keeps its memory from spin to spin.
void chipsInto(const Target& t, std::span<const std::int32_t> results, std::uint64_t gameNumbers,
               std::vector<Chip>& out);

// The number n as a mask of numbers (bit n), and the numbers from `from` to `to` in steps of
// `step`.
constexpr std::uint64_t numberBit(std::int32_t n) {
    return std::uint64_t{1} << n;
}
constexpr std::uint64_t rangeMask(std::int32_t from, std::int32_t to, std::int32_t step = 1) {
    std::uint64_t m = 0;
    for (std::int32_t n = from; n <= to; n += step) m |= numberBit(n);
    return m;
}

// The groups of the layout.
std::uint64_t dozenMask(int d);   // 1 to 3
std::uint64_t columnMask(int c);  // 1 to 3
std::uint64_t redMask();
std::uint64_t blackMask();

}  // namespace zandolor::systems
