/*
 * Builds the table of betting groups and keeps, for a growing session, each group's current and
 * longest absence with the chance of the longest. follow takes the whole list of results, passes
 * new numbers to take, and then has chancesNow ask AbsenceChances for each row. Rows and groups
 * share one index, so the table's order must stay fixed while the program runs. The chances depend
 * only on group size, absence length and number of spins, not on which numbers fell.
 */
#include "lib/systems/Groups.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "lib/systems/BetWords.h"
#include "lib/systems/Targets.h"

namespace zandolor::systems {

namespace {

constexpr std::uint64_t bit(std::int32_t n) {
    return numberBit(n);
}

// The count is taken from the mask itself, so that the two cannot disagree.
void add(std::vector<BettingGroup>& g, GroupKind kind, std::string name, std::uint64_t numbers) {
    g.push_back({kind, std::move(name), numbers, std::popcount(numbers)});
}

std::vector<BettingGroup> makeGroups() {
    std::vector<BettingGroup> g;
    const std::uint64_t evens[] = {redMask(),           blackMask(),      rangeMask(2, 36, 2),
                                   rangeMask(1, 35, 2), rangeMask(1, 18), rangeMask(19, 36)};
    for (std::uint64_t m : evens) add(g, GroupKind::EvenChance, chipName(chipOn(m)), m);
    for (int k = 1; k <= 3; ++k)
        add(g, GroupKind::DozenOrColumn, std::to_string(k) + ". Dutzend", dozenMask(k));
    for (int k = 1; k <= 3; ++k)
        add(g, GroupKind::DozenOrColumn, std::to_string(k) + ". Kolonne", columnMask(k));
    // The three ways to take two of three, used for the dozens and then for the columns. Their
    // names are put together here because chipName would list all 24 numbers.
    const int pairs[3][2] = {{1, 2}, {2, 3}, {1, 3}};
    for (const auto& p : pairs)
        add(g, GroupKind::DoubleDozenOrColumn,
            std::to_string(p[0]) + ". und " + std::to_string(p[1]) + ". Dutzend",
            dozenMask(p[0]) | dozenMask(p[1]));
    for (const auto& p : pairs)
        add(g, GroupKind::DoubleDozenOrColumn,
            std::to_string(p[0]) + ". und " + std::to_string(p[1]) + ". Kolonne",
            columnMask(p[0]) | columnMask(p[1]));
    // Streets start at 1, 4, … 34, which makes 12; the six-number lines below overlap by a street
    // and stop at 31, which makes 11.
    for (int n = 1; n <= 34; n += 3)
        add(g, GroupKind::Street, chipName(chipOn(rangeMask(n, n + 2))), rangeMask(n, n + 2));
    for (int n = 1; n <= 31; n += 3)
        add(g, GroupKind::Line, chipName(chipOn(rangeMask(n, n + 5))), rangeMask(n, n + 5));
    for (const char* s : {"voisins", "tiers", "orphelins", "zero spiel"})
        add(g, GroupKind::Sector, announcedName(s), groupMask(s));
    for (int n = 0; n <= 36; ++n) add(g, GroupKind::Number, "Zahl " + std::to_string(n), bit(n));
    return g;
}

// One step of the recurrence: B(n) = B(n−1) + (1 − B(n−L−1)) · h · m^L, with B(n) = 0 for n < L
// and B(L) = m^L, where h is the group's share of 37 and m = 1 − h.
struct Step {
    double hit, missRun;
};

Step stepOf(std::int32_t count, std::int64_t length) {
    const double hit = static_cast<double>(count) / 37.0;
    return {hit, std::pow(1.0 - hit, static_cast<double>(length))};
}

}  // namespace

const std::vector<BettingGroup>& bettingGroups() {
    // Built on the first call and kept to the end of the program, so the reference handed out
    // stays valid.
    static const std::vector<BettingGroup> groups = makeGroups();
    return groups;
}

std::string groupKindName(GroupKind kind) {
    switch (kind) {
        case GroupKind::EvenChance:
            return "Einfache Chancen";
        case GroupKind::DozenOrColumn:
            return "Dutzende und Kolonnen";
        case GroupKind::DoubleDozenOrColumn:
            return "Doppelte Dutzende und Kolonnen";
        case GroupKind::Street:
            return "Transversalen (3 Zahlen)";
        case GroupKind::Line:
            return "Sechserreihen (6 Zahlen)";
        case GroupKind::Sector:
            return "Kesselsektoren";
        case GroupKind::Number:
            return "Zahlen";
    }
    return {};
}

std::string groupKindKey(GroupKind kind) {
    switch (kind) {
        case GroupKind::EvenChance:
            return "einfache-chancen";
        case GroupKind::DozenOrColumn:
            return "dutzende-kolonnen";
        case GroupKind::DoubleDozenOrColumn:
            return "doppelte-dutzende-kolonnen";
        case GroupKind::Street:
            return "transversalen";
        case GroupKind::Line:
            return "sechserreihen";
        case GroupKind::Sector:
            return "kesselsektoren";
        case GroupKind::Number:
            return "zahlen";
    }
    return {};
}

// Starts from an empty chain at each call and so walks through all the spins; for a growing
// session, keep an AbsenceChances instead.
double absenceChance(std::int32_t count, std::int64_t length, std::int64_t spins) {
    AbsenceChances c;
    return c.chance(count, length, spins);
}

double AbsenceChances::chance(std::int32_t count, std::int64_t length, std::int64_t spins) {
    if (length <= 0) return 1.0;
    // An absence cannot be longer than the session, and a group of all 37 numbers is never absent.
    if (spins < length || count >= 37) return 0.0;
    Chain& c = chains_[{count, length}];
    c.used = true;
    const auto size = static_cast<std::size_t>(length) + 1;
    // A new map entry has an empty ring, and a shorter session than last time cannot be reached by
    // stepping forward; both start again from B(0) = 0. Otherwise the loop below goes on from
    // c.spins.
    if (c.recent.size() != size || spins < c.spins)
        c = Chain{0, std::vector<double>(size, 0.0), 0, true};
    const Step s = stepOf(count, length);
    while (c.spins < spins) {
        // recent[head] is B(n); the slot after it, B(n − L), is replaced by B(n + 1).
        const std::size_t oldest = (c.head + 1) % size;
        const double before = c.recent[c.head];
        const std::int64_t n = c.spins + 1;
        double next = 0.0;
        // Below `length` the chance stays 0, and at `length` all spins must be misses. After that
        // an absence is first reached at n when none was complete by n − L − 1, then came a hit,
        // then L misses. For 18 numbers and L = 1: B(1) = 19/37 ≈ 0.514, B(2) ≈ 0.514 + 0.486 ·
        // 0.514 ≈ 0.763, which is 1 − (18/37)².
        if (n == length)
            next = s.missRun;
        else if (n > length)
            next = before + (1.0 - c.recent[oldest]) * s.hit * s.missRun;
        c.recent[oldest] = next;
        c.head = oldest;
        c.spins = n;
    }
    // Rounding in the long sum could carry the value just past 1.
    return std::min(1.0, c.recent[c.head]);
}

// Call it after a full round of questions. When a longest absence grows from 5 to 6, the chain for
// 5 is dropped unless another group of that size still asked for it; clearing the flags then opens
// the next round.
void AbsenceChances::dropUnused() {
    std::erase_if(chains_, [](const auto& kv) { return !kv.second.used; });
    for (auto& [key, c] : chains_) c.used = false;
}

GroupAbsences::GroupAbsences() : rows_(bettingGroups().size()) {}

void GroupAbsences::follow(std::span<const std::int32_t> numbers) {
    // The size alone is not enough: a correction of an earlier number together with a new spin
    // must lead to a full recount, so the old results must be an exact prefix.
    const bool appended = numbers.size() == played_.size() + 1 &&
                          std::equal(played_.begin(), played_.end(), numbers.begin());
    if (!appended) {
        if (std::ranges::equal(numbers, played_)) return;
        played_.clear();
        // The rows start from zero, but the chains in chances_ are kept: they do not depend on the
        // numbers, and chance restarts them if the session became shorter.
        rows_.assign(bettingGroups().size(), {});
        for (const std::int32_t n : numbers) take(n);
    } else {
        take(numbers.back());
    }
    chancesNow();
}

void GroupAbsences::take(std::int32_t number) {
    played_.push_back(number);
    const auto& groups = bettingGroups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        GroupAbsence& r = rows_[i];
        r.current = (groups[i].numbers & bit(number)) != 0 ? 0 : r.current + 1;
        // Updated at each spin, so an absence still going on is already part of the longest.
        r.longest = std::max(r.longest, r.current);
    }
}

// Runs once after the numbers are taken in, so a recount of a long session asks for the final
// lengths only. dropUnused must come after the loop, when each length still needed has been
// marked.
void GroupAbsences::chancesNow() {
    const auto& groups = bettingGroups();
    const auto spins = static_cast<std::int64_t>(played_.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        rows_[i].chance = chances_.chance(groups[i].count, rows_[i].longest, spins);
    chances_.dropUnused();
}

}  // namespace zandolor::systems
