#include <gtest/gtest.h>

#include "core/Glossary.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

// A session with only the favourites game ticked.
struct Favourites : ::testing::Test {
    Session s;
    void SetUp() override { s.games(false, false, true); }
    std::vector<int> twinsCounted() const {
        std::vector<int> v;
        for (int n = 0; n <= 36; ++n)
            if (s.form.state.FavoritenZaehler[static_cast<std::size_t>(n)] == 2) v.push_back(n);
        return v;
    }
};

TEST_F(Favourites, FourTwinsWaitForTheButtonFiveAreBetAtOnce) {
    s.spins({1, 1, 2, 2, 3, 3, 4, 4});
    EXPECT_EQ(s.form.state.FavoritenSumme, 8);
    EXPECT_TRUE(s.visibleCells().empty());
    EXPECT_EQ(twinsCounted(), (std::vector<int>{1, 2, 3, 4}));

    s.spins({5, 5});
    EXPECT_EQ(s.form.state.FavoritenSumme, 10);
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.form.state.EinsatzCoup, 5);
    EXPECT_TRUE(twinsCounted().empty());  // cleared by the marking
}

TEST_F(Favourites, TheButtonMarksTheFourTwinsOnceAndChangesNoFigure) {
    s.spins({1, 1, 2, 2, 3, 3, 4, 4});
    const PlayState before = s.form.state;
    s.input.apply(PlayerAction::setTwins());
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(twinsCounted().empty());
    EXPECT_EQ(s.form.state.EinsatzCoup, before.EinsatzCoup);
    EXPECT_EQ(s.form.state.Satzliste, before.Satzliste);
    EXPECT_EQ(s.form.state.SaldoNeu, before.SaldoNeu);
    EXPECT_EQ(s.text(StakeShown), "0");

    s.form.hideAllCells();
    s.input.apply(PlayerAction::setTwins());  // second press: nothing left to mark
    EXPECT_TRUE(s.visibleCells().empty());
}

TEST_F(Favourites, OnlyNumbersSeenExactlyTwiceAreTwins) {
    // 7 three times and 8 four times are no twins; 40, -5 and 37 twice count for no number
    s.spins({7, 7, 7, 8, 8, 8, 8, 1, 1, 2, 2, 3, 3, 4, 4, 40, 40, -5, -5, 37, 37});
    EXPECT_EQ(s.form.state.FavoritenSumme, 8);
    EXPECT_EQ(twinsCounted(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(s.visibleCells().empty());

    s.spins({0, 0});  // zero is a twin like any number
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(s.form.cellVisible(0));
}

// The 24 latest results count; the one entered 24 spins before the current one does not.
TEST_F(Favourites, TheWindowIsTheLatest24Results) {
    std::vector<int> results = {9, 1, 1, 2, 2, 3, 3, 4, 4, 9};
    for (int r = 10; r <= 23; ++r) results.push_back(r);
    ASSERT_EQ(results.size(), 24u);
    s.spins(results);
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 2, 3, 4, 9}));

    s.spin("24");  // the first 9 leaves the window
    EXPECT_EQ(s.form.state.PermanenzFavoriten[25], 9);
    EXPECT_EQ(s.form.state.FavoritenSumme, 8);
    EXPECT_TRUE(s.visibleCells().empty());
}

TEST_F(Favourites, UntickedTheCountersStayForTheButtonAndResetKeepsTheHistory) {
    s.spins({1, 1, 2, 2, 3, 3, 4, 4});
    s.input.apply(PlayerAction::check(4, false));
    s.spins({5, 5});
    EXPECT_TRUE(s.visibleCells().empty());
    EXPECT_EQ(twinsCounted(), (std::vector<int>{1, 2, 3, 4}));
    s.input.apply(PlayerAction::setTwins());  // the visible button marks the twins of the last run
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 2, 3, 4}));

    s.input.apply(PlayerAction::check(4, true));
    s.input.apply(PlayerAction::reset());
    s.spin("6");  // the results before "Reset" still count: five twins 1 to 5
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace zandolor::test
