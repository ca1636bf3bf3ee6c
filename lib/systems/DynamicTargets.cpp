/*
 * Works out which chips a target means before the coming spin, for targets that depend on past
 * results or on the game's numbers as well as for fixed ones. chipsInto empties the caller's list
 * and passes it to the helper for the kind, which appends chips to it; an empty list afterwards
 * means there is nothing to bet on. chipsBefore does the same into a new vector.
 */
#include <array>

#include "lib/analyse/Wheel.h"
#include "lib/systems/Targets.h"

namespace zandolor::systems {

namespace {

using Results = std::span<const std::int32_t>;

using Chips = std::vector<Chip>;

void one(std::uint64_t numbers, Chips& out) {
    out.push_back(chipOn(numbers));
}

std::uint64_t evenMask() {
    std::uint64_t m = 0;
    for (std::int32_t n = 2; n <= 36; n += 2) m |= std::uint64_t{1} << n;
    return m;
}

std::uint64_t halfMask(bool high) {
    std::uint64_t m = 0;
    for (std::int32_t n = high ? 19 : 1; n <= (high ? 36 : 18); ++n) m |= std::uint64_t{1} << n;
    return m;
}

// The group of a kind the last result fell in; nothing before the first spin or after a zero.
void lastGroup(TargetKind kind, Results r, Chips& out) {
    // A zero belongs to no dozen, column, colour, parity or half, and the arithmetic below counts
    // from 1.
    if (r.empty() || r.back() == 0) return;
    const std::int32_t n = r.back();
    switch (kind) {
        case TargetKind::LastDozen:
            // Dozens and columns are numbered from 1: for n = 26, 25 / 12 + 1 gives the third
            // dozen and 25 % 3 + 1 the second column.
            return one(dozenMask((n - 1) / 12 + 1), out);
        case TargetKind::LastColumn:
            return one(columnMask((n - 1) % 3 + 1), out);
        case TargetKind::LastColour:
            return one(analyse::isRed(n) ? redMask() : blackMask(), out);
        case TargetKind::OtherColour:
            return one(analyse::isRed(n) ? blackMask() : redMask(), out);
        case TargetKind::LastParity:
            // Red and black together are 1 to 36, so taking the even numbers out by XOR leaves the
            // odd ones, without zero.
            return one(n % 2 == 0 ? evenMask() : evenMask() ^ (blackMask() | redMask()), out);
        default:
            return one(halfMask(n > 18), out);
    }
}

// The dozen or column absent longest, the lower on a tie.
void coldest(bool dozen, Results r, Chips& out) {
    // r.size() stands for "not seen yet". It cannot be mistaken for a real distance, since `back`
    // stays below it, and it ranks a group that never came as absent longest.
    std::array<std::size_t, 3> absent{r.size(), r.size(), r.size()};
    std::size_t found = 0;
    for (std::size_t back = 0; back < r.size() && found < 3; ++back) {
        const std::int32_t n = r[r.size() - 1 - back];
        // A zero resets no group, but its spin still counts in the distance `back`.
        if (n == 0) continue;
        const auto g = static_cast<std::size_t>(dozen ? (n - 1) / 12 : (n - 1) % 3);
        if (absent[g] == r.size()) {
            absent[g] = back;
            ++found;
        }
    }
    std::size_t best = 0;
    // The strict comparison keeps the lower group on a tie, which arises only between groups that
    // never came. Before the first spin all three tie and the first is chosen. After 5, 30, 14 the
    // dozens' distances are 2, 0 and 1, so the first wins too.
    for (std::size_t g = 1; g < 3; ++g)
        if (absent[g] > absent[best]) best = g;
    const int which = static_cast<int>(best) + 1;
    one(dozen ? dozenMask(which) : columnMask(which), out);
}

void straightUps(std::uint64_t numbers, Chips& out) {
    for (std::int32_t n = 0; n <= 36; ++n)
        if ((numbers >> n) & 1U) out.push_back({std::uint64_t{1} << n, 1});
}

// One chip on each number missing from the last n results. Until n spins are played there is no
// bet, rather than one from a shorter window.
void sleepers(std::int32_t n, Results r, Chips& out) {
    if (r.size() < static_cast<std::size_t>(n)) return;
    std::uint64_t seen = 0;
    for (std::size_t i = r.size() - static_cast<std::size_t>(n); i < r.size(); ++i)
        seen |= std::uint64_t{1} << r[i];
    // ~seen also sets the bits above 36; the mask of 37 ones keeps 0 to 36.
    straightUps(~seen & ((std::uint64_t{1} << 37) - 1), out);
}

}  // namespace

void chipsInto(const Target& t, Results results, std::uint64_t gameNumbers, Chips& out) {
    // The helpers only append, so chips of an earlier spin must go first. `out` must not be the
    // target's own chip list, which this would empty before it is copied.
    out.clear();
    switch (t.kind) {
        case TargetKind::Fixed:
            out = t.chips;
            return;
        case TargetKind::LastNumber:
            if (!results.empty()) one(std::uint64_t{1} << results.back(), out);
            return;
        case TargetKind::ColdestDozen:
        case TargetKind::ColdestColumn:
            return coldest(t.kind == TargetKind::ColdestDozen, results, out);
        case TargetKind::Sleepers:
            return sleepers(t.param, results, out);
        case TargetKind::Game:
            return straightUps(gameNumbers, out);
        default:
            return lastGroup(t.kind, results, out);
    }
}

std::vector<Chip> chipsBefore(const Target& t, Results results, std::uint64_t gameNumbers) {
    Chips out;
    chipsInto(t, results, gameNumbers, out);
    return out;
}

}  // namespace zandolor::systems
