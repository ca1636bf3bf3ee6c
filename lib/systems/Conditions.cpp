/*
 * Evaluates a condition tree against the results so far. holds picks the test by kind and calls
 * itself for the children of all, any and not; the leaf tests look at the newest end of the
 * results, which is the back of the span. Too short a session makes a run or pattern fail, while a
 * count works with the spins there are. Nothing is remembered between calls.
 */
#include "lib/systems/Conditions.h"

#include <algorithm>

namespace zandolor::systems {

namespace {

using Results = std::span<const std::int32_t>;

// Needs n from 0 to 63, as a wider shift is undefined; results of 0 to 36 fit.
bool in(std::uint64_t mask, std::int32_t n) {
    return ((mask >> n) & 1U) != 0;
}

// Spins since the group last came; every spin of the session while it never came.
std::int64_t absentFor(std::uint64_t mask, Results r) {
    std::int64_t back = 0;
    for (auto it = r.rbegin(); it != r.rend() && !in(mask, *it); ++it) ++back;
    return back;
}

// The size check comes first because `r.end() - n` would otherwise point before the first result.
bool runOf(std::uint64_t mask, std::int64_t n, Results r) {
    if (static_cast<std::int64_t>(r.size()) < n) return false;
    return std::all_of(r.end() - n, r.end(), [&](std::int32_t x) { return in(mask, x); });
}

bool countHolds(const Condition& c, Results r) {
    // The window shrinks to the session's length: with last = 10 and four spins played, four are
    // counted. An upper bound can therefore hold early on, even before the first spin.
    const std::int64_t m = std::min<std::int64_t>(c.last, static_cast<std::int64_t>(r.size()));
    const std::int64_t hits =
        std::count_if(r.end() - m, r.end(), [&](std::int32_t x) { return in(c.groupMask, x); });
    return (!c.countAtLeast || hits >= *c.countAtLeast) &&
           (!c.countAtMost || hits <= *c.countAtMost);
}

bool patternHolds(const Condition& c, Results r) {
    const std::size_t m = c.patternMasks.size();
    if (r.size() < m) return false;
    // The last mask is matched to the newest result: with 10 results and 3 masks, i = 0 looks at
    // r[7] and i = 2 at r[9].
    for (std::size_t i = 0; i < m; ++i)
        if (!in(c.patternMasks[i], r[r.size() - m + i])) return false;
    return true;
}

}  // namespace

bool holds(const Condition& c, Results r) {
    using K = Condition::Kind;
    switch (c.kind) {
        case K::Always:
            return true;
        case K::Absent:
            return absentFor(c.groupMask, r) >= c.atLeast;
        case K::Run:
            return runOf(c.groupMask, c.atLeast, r);
        case K::Count:
            return countHolds(c, r);
        case K::Pattern:
            return patternHolds(c, r);
        case K::After:
            return static_cast<std::int64_t>(r.size()) >= c.atLeast;
        case K::All:
            return std::all_of(c.children.begin(), c.children.end(),
                               [&](const Condition& x) { return holds(x, r); });
        case K::Any:
            return std::any_of(c.children.begin(), c.children.end(),
                               [&](const Condition& x) { return holds(x, r); });
        case K::Not:
            // Needs a child to be there; the JSON reader puts exactly one into each "not".
            return !holds(c.children.front(), r);
    }
    return false;
}

}  // namespace zandolor::systems
