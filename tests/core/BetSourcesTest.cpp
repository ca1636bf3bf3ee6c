#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/BetSources.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

// Each number of the list with the captions of its games ("Zandolor + Favoriten").
std::map<int, std::string> gamesByNumber(const MainWindowLogic& play) {
    std::map<int, std::string> m;
    for (const ProposedNumber& p : proposedNumbers(play)) m[p.number] = gamesCaption(p.games);
    return m;
}

// Worked by hand: the twins 1 to 4 wait for a fifth; Zandolor runs up to seven numbers (20 to
// 25 and the first 5), is cut back to five after its seven-number bet (26 to 22), and the
// second 5 makes 5 a twin and the newest of six different numbers. No spin hits a bet.
const std::vector<int> Worked = {1, 1, 2, 2, 3, 3, 4, 4, 5, 20, 21, 22, 23, 24, 25, 26, 5};

TEST(BetSources, EachNumberIsNamedWithTheGamesThatMarkedItOnAHandWorkedSession) {
    Session s;
    s.games(true, true, true);
    s.spins(Worked);
    ASSERT_EQ(s.form.state.SaldoNeu, 1000 - 5 - 6 - 7 - 5);  // no hit on the way
    const std::map<int, std::string> expected = {{1, "Favoriten"},
                                                 {2, "Favoriten"},
                                                 {3, "Favoriten"},
                                                 {4, "Favoriten"},
                                                 {5, "Zandolor + Favoriten"},
                                                 {22, "Zandolor"},
                                                 {23, "Zandolor"},
                                                 {24, "Zandolor"},
                                                 {25, "Zandolor"},
                                                 {26, "Zandolor"}};
    EXPECT_EQ(gamesByNumber(s.form), expected);
    EXPECT_EQ(s.betList(), (std::vector<int>{1, 2, 3, 4, 5, 22, 23, 24, 25, 26}));
    for (const ProposedNumber& p : proposedNumbers(s.form)) EXPECT_TRUE(p.shown) << p.number;
    // A box unticked after the spin changes what the next spin plays, not what this one marked.
    s.input.apply(PlayerAction::check(gameBox(Game::Favourites), false));
    EXPECT_EQ(gamesByNumber(s.form), expected);
}

TEST(BetSources, TheSleepersAreNamedApartFromTheDistinctRun) {
    Session s;
    s.games(true, true, false);
    std::vector<int> cycle;  // 30 different numbers in turn: 30 to 36 sleep
    for (int i = 0; i < 76; ++i) cycle.push_back(i % 30);
    s.spins(cycle);
    const std::vector<ProposedNumber> numbers = proposedNumbers(s.form);
    ASSERT_EQ(numbers.size(), s.betList().size());
    int sleepers = 0;
    for (const ProposedNumber& p : numbers) {
        const bool sleeper = p.number >= 30;
        sleepers += sleeper ? 1 : 0;
        EXPECT_EQ(p.games, GameSet::only(sleeper ? Game::Sleepers : Game::DistinctRun)) << p.number;
    }
    EXPECT_EQ(sleepers, 7);
}

TEST(BetSources, HiddenBetsAreListedAsHiddenWhileTheGateIsClosed) {
    Session s;
    s.games(true, false, false);
    s.form.state.FiktivEndsaldo = 990;  // as the dialog sets it
    s.spins({1, 2, 3, 4, 5});
    EXPECT_TRUE(fictitiousLossHidesBets(s.form.state));
    EXPECT_TRUE(s.visibleCells().empty());
    const std::vector<ProposedNumber> hidden = proposedNumbers(s.form);
    ASSERT_EQ(hidden.size(), 5u);
    for (const ProposedNumber& p : hidden) {
        EXPECT_FALSE(p.shown);
        EXPECT_EQ(p.games, GameSet::only(Game::DistinctRun));
    }
    s.spins({6, 7});  // 1000 - 5 - 6 = 989: at most 990, the gate opens
    EXPECT_FALSE(fictitiousLossHidesBets(s.form.state));
    EXPECT_EQ(proposedNumbers(s.form).size(), 7u);
    EXPECT_EQ(s.visibleCells().size(), 7u);
}

TEST(BetSources, TheButtonsTwinsAreFavouritesAndResetLeavesNothing) {
    Session s;
    s.games(true, false, true);
    s.spins({1, 1, 2, 2, 3, 3, 4, 4});  // four twins: not bet
    EXPECT_TRUE(proposedNumbers(s.form).empty());
    s.input.apply(PlayerAction::setTwins());
    EXPECT_EQ(gamesByNumber(s.form),
              (std::map<int, std::string>{
                  {1, "Favoriten"}, {2, "Favoriten"}, {3, "Favoriten"}, {4, "Favoriten"}}));
    s.spins({9, 8, 7, 6, 5});
    ASSERT_FALSE(proposedNumbers(s.form).empty());
    s.input.apply(PlayerAction::reset());
    EXPECT_TRUE(proposedNumbers(s.form).empty());
    // After "Reset" the twins the button shows are the favourites' alone.
    s.form.state.FavoritenZaehler.assign(std::uint64_t{1} << 9 | std::uint64_t{1} << 5);
    s.input.apply(PlayerAction::setTwins());
    EXPECT_EQ(gamesByNumber(s.form),
              (std::map<int, std::string>{{5, "Favoriten"}, {9, "Favoriten"}}));
}

}  // namespace
}  // namespace zandolor::test
