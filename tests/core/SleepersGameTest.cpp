/*
 * Drives the sleepers game by typing spins and reading which of the numbers 0 to 36 are missing
 * from the last 80 results. A number that came shows 1 in its label; a sleeper shows 0 and its
 * cell becomes visible as a bet. With 31 or more different numbers the labels show -- and nothing
 * is bet. Placement needs 76 counted spins, so the tests reach that count by cycling over a chosen
 * range or set it directly.
 */
#include <gtest/gtest.h>

#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

// A session with only the sleepers game ticked.
struct Sleepers : ::testing::Test {
    Session s;
    void SetUp() override { s.games(false, true, false); }

    // `count` spins cycling over the numbers first..last.
    void cycle(int count, int first, int last) {
        // cycle(75, 1, 30) types 1 to 30 twice and then 1 to 15, since i = 30 wraps back to 1.
        for (int i = 0; i < count; ++i) s.spin(std::to_string(first + i % (last - first + 1)));
    }
    std::vector<std::string> column() const {
        std::vector<std::string> v;
        for (int n = 0; n <= 36; ++n) v.push_back(s.text(restantenLabel(n)));
        return v;
    }
    // A label not written yet still shows its own name, so equality with this list means the game
    // left the column alone.
    static std::vector<std::string> ownNames() {
        std::vector<std::string> v;
        for (int n = 0; n <= 36; ++n) v.emplace_back(MainWindowModel::nameOf(restantenLabel(n)));
        return v;
    }
};

TEST_F(Sleepers, PlacementRunsFromThe76thSpinOn) {
    cycle(75, 1, 30);  // 30 different numbers; 0 and 31 to 36 are sleepers
    EXPECT_EQ(s.form.state.RestantenSumme, 30);
    EXPECT_EQ(s.form.state.RestantenGefallen[0], 0);
    EXPECT_EQ(s.form.state.RestantenGefallen[1], 1);
    EXPECT_EQ(column(), ownNames());
    EXPECT_TRUE(s.visibleCells().empty());

    s.spin("1");
    EXPECT_EQ(s.form.state.CoupZaehler, 76);
    std::vector<std::string> expected(37, "1");
    for (int n : {0, 31, 32, 33, 34, 35, 36}) expected[static_cast<std::size_t>(n)] = "0";
    EXPECT_EQ(column(), expected);
    EXPECT_EQ(s.text(El::Label79), "0");
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{0, 31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(s.form.state.EinsatzCoup, 7);
}

TEST(SleepersGame, ThirtyOneDifferentNumbersOrMoreBetNothing) {
    for (const int last : {30, 36}) {  // numbers 0..last came: 31 or 37 different
        SCOPED_TRACE(last);
        Session s;
        s.games(false, true, false);
        for (int i = 0; i < 76; ++i) s.spin(std::to_string(i % (last + 1)));
        EXPECT_EQ(s.form.state.RestantenSumme, last + 1);
        for (int n = 0; n <= 36; ++n) EXPECT_EQ(s.text(restantenLabel(n)), "--") << n;
        EXPECT_TRUE(s.visibleCells().empty());
        EXPECT_EQ(s.form.state.EinsatzCoup, 0);
    }
}

TEST_F(Sleepers, AnEmptyWindowMakesEveryNumberASleeper) {
    for (int i = 0; i < 76; ++i) s.spin(i % 2 ? "40" : "37");  // values that mark nothing
    EXPECT_EQ(s.form.state.RestantenSumme, 0);
    EXPECT_EQ(column(), std::vector<std::string>(37, "0"));
    EXPECT_EQ(s.visibleCells().size(), 37u);
    EXPECT_EQ(s.form.state.EinsatzCoup, 37);
    for (int n = 0; n <= 36; ++n) EXPECT_EQ(s.form.state.Satzliste[static_cast<std::size_t>(n)], n);
}

// The window is entries 1 to 80: a result counts until 79 further results have come.
TEST_F(Sleepers, AResultCountsFor80Spins) {
    s.spin("5");
    // 79 is three rounds of 26 plus one, so 10 to 35 came and the 5 has moved to entry 80, the
    // last one read: 26 + 1 gives 27.
    cycle(79, 10, 35);  // 26 other numbers
    EXPECT_EQ(s.form.state.PermanenzRestanten[80], 5);
    EXPECT_EQ(s.form.state.RestantenSumme, 27);
    EXPECT_EQ(s.text(restantenLabel(5)), "1");
    EXPECT_FALSE(s.form.cellVisible(5));

    s.spin("10");
    EXPECT_EQ(s.form.state.RestantenSumme, 26);
    EXPECT_EQ(s.text(restantenLabel(5)), "0");
    EXPECT_TRUE(s.form.cellVisible(5));
}

TEST_F(Sleepers, EntryZeroIsNotReadAndNoCellIsHidden) {
    // Setting the counter directly gets past the 76-spin condition.
    s.form.state.CoupZaehler = 100;
    s.form.state.PermanenzRestanten.fill(KeineZahl);
    s.form.state.PermanenzRestanten[0] = 7;
    s.form.state.PermanenzRestanten[1] = 8;
    s.form.state.PermanenzRestanten[2] = 8;
    s.form.hideAllCells();
    s.form.showCell(8);  // as if marked by another game
    // Called without the rest of a spin, so the mark on 8 is not cleared first; 36 sleepers plus
    // this mark make the 37 visible cells.
    s.form.signalSleepers();
    EXPECT_EQ(s.form.state.RestantenGefallen[7], 0);
    EXPECT_EQ(s.form.state.RestantenGefallen[8], 1);
    EXPECT_EQ(s.form.state.RestantenSumme, 1);  // a repeated number counts once
    EXPECT_EQ(s.text(restantenLabel(8)), "1");
    EXPECT_TRUE(s.form.cellVisible(7));
    EXPECT_TRUE(s.form.cellVisible(8));  // the step never hides a cell
    EXPECT_EQ(s.visibleCells().size(), 37u);
}

TEST_F(Sleepers, UntickedTheColumnKeepsItsTextsAndNothingIsBet) {
    cycle(76, 1, 30);
    const auto shown = column();
    s.input.apply(PlayerAction::check(3, false));
    // 31 was a sleeper, so a step still running would count 31 different numbers and turn the
    // column to --.
    s.spin("31");
    EXPECT_EQ(column(), shown);
    EXPECT_TRUE(s.visibleCells().empty());
}

// The window history survives as well: the 70 spins before the reset still mark 1 to 30, and six
// more reach 76.
TEST_F(Sleepers, ResetDoesNotRestartTheCount) {
    cycle(70, 1, 30);
    s.input.apply(PlayerAction::reset());
    cycle(6, 1, 30);
    EXPECT_EQ(s.form.state.CoupZaehler, 76);
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{0, 31, 32, 33, 34, 35, 36}));
}

}  // namespace
}  // namespace zandolor::test
