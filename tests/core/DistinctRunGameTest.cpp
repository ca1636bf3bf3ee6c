#include <gtest/gtest.h>

#include <limits>

#include "core/Glossary.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

struct RunCase {
    std::vector<int> results;  // entered after the start, in this order
    int signal6, signal7, signal8;
    std::vector<std::string> slots;  // Label17 .. Label23
    std::vector<int> marked;         // ascending
};

const std::string N = "--";

const RunCase kRuns[] = {
    // fewer than five results
    {{12, 5, 30, 7}, 0, 0, 0, {N, N, N, N, N, N, N}, {}},
    // five, six, seven different results
    {{12, 5, 30, 7, 19}, 1, 0, 0, {"19", "7", "30", "5", "12", N, N}, {5, 7, 12, 19, 30}},
    {{12, 5, 30, 7, 19, 3}, 1, 1, 0, {"3", "19", "7", "30", "5", "12", N}, {3, 5, 7, 12, 19, 30}},
    {{12, 5, 30, 7, 19, 3, 8},
     1,
     1,
     1,
     {"8", "3", "19", "7", "30", "5", "12"},
     {3, 5, 7, 8, 12, 19, 30}},
    // r5 and r6 are both 12
    {{12, 12, 30, 7, 19, 3}, 0, 0, 0, {N, N, N, N, N, N, N}, {}},
    // r7 repeats r4: only the five latest are bet, 9 is not
    {{22, 9, 14, 22, 31, 0, 27}, 1, 0, 0, {"27", "0", "31", "22", "14", N, N}, {0, 14, 22, 27, 31}},
    // a value outside 0..36 is present but marks no cell
    {{12, 5, 40, 7, 19}, 1, 0, 0, {"19", "7", N, "5", "12", N, N}, {5, 7, 12, 19}},
    {{12, 5, -5, 7, 19}, 1, 0, 0, {"19", "7", "-5", "5", "12", N, N}, {5, 7, 12, 19}},
    {{2147483647, 5, -2147483647 - 1, 7, 19},
     1,
     0,
     0,
     {"19", "7", "-2147483648", "5", N, N, N},
     {5, 7, 19}},
    // a typed 37 counts as no result: the game waits for five new ones
    {{12, 5, 37, 7, 19, 8, 9}, 0, 0, 0, {N, N, N, N, N, N, N}, {}},
    {{12, 5, 37, 7, 19, 8, 9, 10}, 1, 0, 0, {"10", "9", "8", "19", "7", N, N}, {7, 8, 9, 10, 19}},
};

TEST(DistinctRunGame, SignalsListAndMarksThroughThePipeline) {
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(::testing::PrintToString(c.results));
        Session s;
        s.spins(c.results);
        const PlayState& state = s.form.state;
        EXPECT_EQ(state.Satzsignal6, c.signal6);
        EXPECT_EQ(state.Satzsignal7, c.signal7);
        EXPECT_EQ(state.Satzsignal8, c.signal8);
        EXPECT_EQ(s.siebenerliste(), c.slots);
        EXPECT_EQ(s.visibleCells(), c.marked);
        EXPECT_EQ(state.EinsatzCoup, static_cast<std::int32_t>(c.marked.size()));
    }
}

TEST(DistinctRunGame, UntickedItNeitherComputesNorMarks) {
    Session s;
    s.input.apply(PlayerAction::check(1, false));
    s.spins({12, 5, 30, 7, 19});
    EXPECT_EQ(s.form.state.Satzsignal6, 0);
    EXPECT_TRUE(s.visibleCells().empty());
    EXPECT_EQ(s.siebenerliste(), std::vector<std::string>(7, "--"));
    EXPECT_EQ(s.form.state.EinsatzCoup, 0);
    EXPECT_EQ(s.text(StakeShown), "0");

    // ticked again, it takes effect at the next "OK"
    s.input.apply(PlayerAction::check(1, true));
    s.spin("3");
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{3, 5, 7, 12, 19, 30}));
}

TEST(DistinctRunGame, SignalsSurviveUntickingAndReset) {
    Session s;
    s.spins({1, 2, 3, 4, 5, 6, 7});
    s.input.apply(PlayerAction::check(1, false));
    s.spin("20");
    s.input.apply(PlayerAction::reset());
    EXPECT_EQ(s.form.state.Satzsignal6, 1);
    EXPECT_EQ(s.form.state.Satzsignal7, 1);
    EXPECT_EQ(s.form.state.Satzsignal8, 1);
    // Only a run of the game rewrites them.
    s.input.apply(PlayerAction::check(1, true));
    s.spin("21");
    EXPECT_EQ(s.form.state.Satzsignal6, 0);
    EXPECT_EQ(s.form.state.Satzsignal8, 0);
}

// Spins 1 to 52 cycle over 6..12; 53 to 59 are 20..26; 60 to 69 the twins 1..5; 70 to 76 are
// 30, 31, 32, 33, 34, 35, 30. At spin 76 the sleepers are the twelve numbers that never came,
// the distinct-run game bets 30, 35, 34, 33, 32 (r7 repeats r1), and the twins are 1 to 5
// and 30, which the distinct-run game also marks: one cell, one piece.
TEST(GameSelection, AllThreeGamesTickedBetTheUnionOfTheirMarks) {
    std::vector<int> results;
    for (int i = 0; i < 52; ++i) results.push_back(6 + i % 7);
    for (int r = 20; r <= 26; ++r) results.push_back(r);
    for (int r : {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 30, 31, 32, 33, 34, 35, 30}) results.push_back(r);
    ASSERT_EQ(results.size(), 76u);

    Session s;
    s.games(true, true, true);
    s.spins(results);

    const PlayState& state = s.form.state;
    EXPECT_EQ(state.CoupZaehler, 76);
    EXPECT_EQ(state.RestantenSumme, 25);
    EXPECT_EQ(state.FavoritenSumme, 12);
    EXPECT_EQ(state.Satzsignal6, 1);
    EXPECT_EQ(state.Satzsignal7, 0);
    const std::vector<int> expected = {0,  1,  2,  3,  4,  5,  13, 14, 15, 16, 17,
                                       18, 19, 27, 28, 29, 30, 32, 33, 34, 35, 36};
    EXPECT_EQ(s.visibleCells(), expected);
    EXPECT_EQ(s.betList(), expected);
    EXPECT_EQ(state.EinsatzCoup, 22);
    EXPECT_EQ(s.text(StakeShown), "22");
    EXPECT_EQ(s.text(El::Label79), "0");
    EXPECT_EQ(s.text(restantenLabel(30)), "1");
}

// Values outside 0..36 in every history, with every game running for long enough to read all
// of them: nothing is marked for them and no array is indexed by them.
TEST(GameSelection, ValuesOutsideTheTableNeverMarkOrIndex) {
    Session s;
    s.games(true, true, true);
    s.input.apply(PlayerAction::check(2, true));
    const std::vector<std::string> odd = {"37",          "40",        "-5", "-1",  "2147483647",
                                          "-2147483648", "$FFFFFFFF", "38", "100", "-37"};
    for (int spin = 0; spin < 100; ++spin) s.spin(odd[static_cast<std::size_t>(spin) % odd.size()]);
    const PlayState& state = s.form.state;
    EXPECT_TRUE(s.windowSystem.errors.empty());
    EXPECT_EQ(state.RestantenSumme, 0);
    EXPECT_EQ(state.FavoritenSumme, 0);
    // every number is a sleeper: all 37 cells come from the sleepers game alone
    EXPECT_EQ(state.EinsatzCoup, 37);
    EXPECT_TRUE(s.windowSystem.modals.empty());  // no hit, so no after-hit dialog
    // r1..r6 = -37, 100, 38, -1, -2147483648, 2147483647 differ; r7 = -1 repeats r4
    EXPECT_EQ(state.Satzsignal6, 1);
    EXPECT_EQ(state.Satzsignal7, 0);
    EXPECT_EQ(s.siebenerliste(),
              (std::vector<std::string>{"-37", "--", "--", "-1", "-2147483648", "--", "--"}));
}

}  // namespace
}  // namespace zandolor::test
