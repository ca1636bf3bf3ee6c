/*
 * Checks how the text of a bet becomes chips on the layout. parseTarget gives a Target with its
 * canonical text and, for fixed targets, its chips; chipsBefore works out the chips of targets
 * that depend on the spins so far or on a game's numbers. The expected chips are built from plain
 * number lists and compared as vectors, so the order of the chips counts, while the order of the
 * numbers within one chip does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/systems/Targets.h"

namespace zandolor::systems {
namespace {

using Numbers = std::vector<std::int32_t>;

// Number n is bit n, so {0, 3} gives 1 + 8 = 9. The 1 is widened before the shift because numbers
// go up to 36, past the width of a 32-bit integer.
std::uint64_t mask(const Numbers& ns) {
    std::uint64_t m = 0;
    for (std::int32_t n : ns) m |= std::uint64_t{1} << n;
    return m;
}

// The count is the list's length, so a number given twice would count twice but set one bit.
std::vector<Chip> chips(const std::vector<Numbers>& list) {
    std::vector<Chip> out;
    for (const Numbers& ns : list) out.push_back({mask(ns), static_cast<std::int32_t>(ns.size())});
    return out;
}

// Both ends are included: range(3, 36, 3) gives the 12 numbers of the third column.
Numbers range(std::int32_t from, std::int32_t to, std::int32_t step = 1) {
    Numbers v;
    for (std::int32_t n = from; n <= to; n += step) v.push_back(n);
    return v;
}

struct FixedCase {
    std::string text, canonical;
    std::vector<Numbers> chips;
};

TEST(Targets, EveryFixedTargetIsPlacedAsTheCroupierPlacesIt) {
    const Numbers red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    // Filled with the numbers from 1 to 36 that are not red; 0 is in neither list.
    Numbers black;
    for (std::int32_t n = 1; n <= 36; ++n)
        if (std::find(red.begin(), red.end(), n) == red.end()) black.push_back(n);
    // Streets, corners and lines are named by their lowest number, and a split comes back with the
    // lower number first. A call bet may lay two chips on one place: voisins has 9 chips, with
    // 0/2/3 and 25/26/28/29 twice each. In orphelins 17 lies under two chips, 14/17 and 17/20.
    // Neighbours stand in wheel order, not by size.
    const std::vector<FixedCase> cases = {
        {"number 0", "number 0", {{0}}},
        {"number 36", "number 36", {{36}}},
        {"split 17-20", "split 17-20", {{17, 20}}},
        {"split 20-17", "split 17-20", {{17, 20}}},
        {"split 2-3", "split 2-3", {{2, 3}}},
        {"split 0-3", "split 0-3", {{0, 3}}},
        {"street 34", "street 34", {{34, 35, 36}}},
        {"trio 0-1-2", "trio 0-1-2", {{0, 1, 2}}},
        {"trio 0-2-3", "trio 0-2-3", {{0, 2, 3}}},
        {"corner 32", "corner 32", {{32, 33, 35, 36}}},
        {"corner 1", "corner 1", {{1, 2, 4, 5}}},
        {"first four", "first four", {{0, 1, 2, 3}}},
        {"line 31", "line 31", {{31, 32, 33, 34, 35, 36}}},
        {"dozen 2", "dozen 2", {range(13, 24)}},
        {"column 3", "column 3", {range(3, 36, 3)}},
        {"red", "red", {red}},
        {"black", "black", {black}},
        {"even", "even", {range(2, 36, 2)}},
        {"odd", "odd", {range(1, 35, 2)}},
        {"low", "low", {range(1, 18)}},
        {"high", "high", {range(19, 36)}},
        {"voisins",
         "voisins",
         {{0, 2, 3},
          {0, 2, 3},
          {4, 7},
          {12, 15},
          {18, 21},
          {19, 22},
          {32, 35},
          {25, 26, 28, 29},
          {25, 26, 28, 29}}},
        {"tiers", "tiers", {{5, 8}, {10, 11}, {13, 16}, {23, 24}, {27, 30}, {33, 36}}},
        {"orphelins", "orphelins", {{1}, {6, 9}, {14, 17}, {17, 20}, {31, 34}}},
        {"zero spiel", "zero spiel", {{0, 3}, {12, 15}, {32, 35}, {26}}},
        // The wheel: ... 3, 26, 0, 32, 15 ...
        {"neighbours 0 2", "neighbours 0 2", {{3}, {26}, {0}, {32}, {15}}},
        {"neighbours 26 1", "neighbours 26 1", {{3}, {26}, {0}}},
        {"neighbours 17 0", "neighbours 17 0", {{17}}},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Target t = parseTarget(c.text);
        EXPECT_EQ(t.kind, TargetKind::Fixed);
        EXPECT_EQ(t.text, c.canonical);
        EXPECT_EQ(t.chips, chips(c.chips));
    }
    // 18 on either side and the number itself make 37, the whole wheel; 19, refused below, would
    // need 39.
    EXPECT_EQ(parseTarget("neighbours 5 18").chips.size(), 37U);
}

TEST(Targets, TextsOffTheLayoutAreRefusedInGerman) {
    // Among these are near misses: 3 and 4 follow each other but lie in different rows, 2 does not
    // begin a street, a corner cannot start in the third column (3, 33), a line from 34 would need
    // a row after the last, and a trio needs the 0.
    for (const char* text :
         {"dozen 4",    "dozen 0",       "split 17-22", "split 3-4",  "split 0-4",
          "split 17",   "street 2",      "street 37",   "line 34",    "corner 3",
          "corner 33",  "number 37",     "number -1",   "trio 1-2-3", "neighbours 5 19",
          "sleepers 0", "game roulette", "colour",      "",           "red black"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseTarget(text), TargetFault);
    }
    try {
        parseTarget("split 17-22");
        FAIL();
    } catch (const TargetFault& e) {
        EXPECT_STREQ(e.what(),
                     "Die Zahlen 17 und 22 liegen auf dem Tableau nicht nebeneinander (kein "
                     "Split).");
    }
    // "last colour" depends on the results, so there are no fixed numbers to make a mask of.
    EXPECT_THROW(groupMask("last colour"), TargetFault);
}

struct DynamicCase {
    std::string text;
    // The session's spins, oldest first: after {5, 0} the last number is 0.
    Numbers results;
    std::vector<Numbers> chips;
};

TEST(Targets, DynamicTargetsFollowTheSessionsResults) {
    // No chips means no bet. "last dozen" after {30, 0} meets the 0, which lies in no dozen, and
    // does not look back to the 30. "coldest dozen" without results is a tie and goes to the
    // first. "sleepers 35" after 1 to 35 leaves 0 and 36, with a chip on each; "sleepers 36" after
    // the same 35 spins has too few to judge and bets nothing.
    const std::vector<DynamicCase> cases = {
        {"last number", {}, {}},
        {"last number", {5, 0}, {{0}}},
        {"last dozen", {}, {}},
        {"last dozen", {30}, {range(25, 36)}},
        {"last dozen", {30, 0}, {}},
        {"last column", {14}, {range(2, 35, 3)}},
        {"last parity", {7}, {range(1, 35, 2)}},
        {"last half", {19}, {range(19, 36)}},
        {"last half", {18}, {range(1, 18)}},
        {"other colour", {0}, {}},
        {"coldest dozen", {}, {range(1, 12)}},
        // dozen 1 last came 2 spins back, dozen 2 never, dozen 3 on the last spin
        {"coldest dozen", {5, 0, 30}, {range(13, 24)}},
        // column 1 (1) 3 back, column 2 (2) 1 back, column 3 (3) 0 back: column 1
        {"coldest column", {1, 2, 0, 3}, {range(1, 34, 3)}},
        // a tie of never-seen columns goes to the lower
        {"coldest column", {3}, {range(1, 34, 3)}},
        {"sleepers 35", range(1, 35), {{0}, {36}}},
        {"sleepers 36", range(1, 35), {}},
        {"sleepers 3", {1, 2}, {}},
    };
    for (const DynamicCase& c : cases) {
        SCOPED_TRACE(c.text + " after " + std::to_string(c.results.size()) + " spins");
        EXPECT_EQ(chipsBefore(parseTarget(c.text), c.results), chips(c.chips));
    }
    // The colours are held against the fixed targets, whose chips the first test checks.
    EXPECT_EQ(chipsBefore(parseTarget("last colour"), Numbers{2}), parseTarget("black").chips);
    EXPECT_EQ(chipsBefore(parseTarget("last colour"), Numbers{1}), parseTarget("red").chips);
    EXPECT_EQ(chipsBefore(parseTarget("other colour"), Numbers{1}), parseTarget("black").chips);
    EXPECT_EQ(chipsBefore(parseTarget("last parity"), Numbers{36}), parseTarget("even").chips);
    const Target game = parseTarget("game restanten");
    EXPECT_EQ(game.kind, TargetKind::Game);
    // A game's target takes its numbers from the mask passed in: 4 and 9 get one chip each, the
    // lower first.
    EXPECT_EQ(chipsBefore(game, Numbers{}, mask({4, 9})), chips({{4}, {9}}));
}

}  // namespace
}  // namespace zandolor::systems
