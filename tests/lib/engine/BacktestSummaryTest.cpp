// Summaries of small permanences worked out by hand, spin by spin.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "lib/engine/Backtest.h"

namespace zandolor::engine {

using figures::ColumnFigures;

namespace {

// Zandolor: five different results, bet them (5); 12 hits (+31) and the history is cut to five;
// bet 5 again, 4 misses; six different: bet 6, 33 misses; seven: bet 7, 26 misses and the
// history is cut to five (the spin after a seven-number bet); bet 5, 26 hits (+31); then the
// latest two are equal: no bet.
const std::vector<std::int32_t> ZandolorRun = {12, 13, 16, 18, 0, 12, 4, 33, 26, 26, 11};

// Favourites: after ten spins 1 to 5 are twins (five of them): bet 5; 3 hits and becomes a
// triple (four twins: no bet); 6, 6 make five twins again: bet 5; 8 and 9 miss; 1 hits.
const std::vector<std::int32_t> FavoritenRun = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 3, 6, 6, 8, 9, 1};

// Sleepers: 0 to 29 over and over for 76 spins; from the 76th spin on the seven numbers 30 to 36
// that have not come are bet; 0 misses (7 again), 36 hits and six sleepers are too few.
std::vector<std::int32_t> restantenRun() {
    std::vector<std::int32_t> v;
    for (int i = 0; i < 76; ++i) v.push_back(i % 30);
    v.push_back(0);
    v.push_back(36);
    v.push_back(31);
    return v;
}

struct Expected {
    std::int64_t betSpins, staked, hits, won, net, finalBalance, lowestBalance, maxDrawdown,
        longestDry;
    std::vector<int> stakes;  // the stakes of the betting spins, for the z-score
};

struct Case {
    const char* name;
    Game game;
    std::vector<std::int32_t> numbers;
    Expected expected;
};

const Case Cases[] = {
    {"Zandolor",
     Game::DistinctRun,
     ZandolorRun,
     {5, 28, 2, 72, 44, 1044, 1000, 18, 3, {5, 5, 6, 7, 5}}},
    {"Favoriten",
     Game::Favourites,
     FavoritenRun,
     {4, 20, 2, 72, 52, 1052, 1000, 10, 2, {5, 5, 5, 5}}},
    {"Restanten", Game::Sleepers, restantenRun(), {2, 14, 1, 36, 22, 1022, 993, 7, 1, {7, 7}}},
};

BacktestResult play(const std::vector<std::int32_t>& numbers, GameSet games,
                    std::string_view startingBalance = "1000") {
    return runBacktest(numbers, games, startingBalance);
}

}  // namespace

TEST(BacktestSummary, HandMadePermanenceOfEachGame) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const BacktestResult r = play(c.numbers, GameSet::only(c.game));
        ASSERT_EQ(r.columns.size(), 2u);
        EXPECT_EQ(r.spins, static_cast<std::int64_t>(c.numbers.size()));
        const ColumnFigures& f = r.figures[0];
        const Expected& e = c.expected;
        EXPECT_EQ(f.betSpins, e.betSpins);
        EXPECT_EQ(f.staked, e.staked);
        EXPECT_EQ(f.hits, e.hits);
        EXPECT_EQ(f.won, e.won);
        EXPECT_EQ(f.net, e.net);
        EXPECT_EQ(f.finalBalance, e.finalBalance);
        EXPECT_EQ(f.lowestBalance, e.lowestBalance);
        EXPECT_EQ(f.maxDrawdown, e.maxDrawdown);
        EXPECT_EQ(f.longestDry, e.longestDry);
        EXPECT_DOUBLE_EQ(f.perPiece, static_cast<double>(e.net) / static_cast<double>(e.staked));
        EXPECT_DOUBLE_EQ(f.expectedPerPiece, -1.0 / 37.0);
        double variance = 0;
        for (int k : e.stakes) variance += 1296.0 * k * (37 - k) / 1369.0;
        EXPECT_NEAR(f.z,
                    (static_cast<double>(e.net) + static_cast<double>(e.staked) / 37.0) /
                        std::sqrt(variance),
                    1e-12);
        // One game alone: the games together are that game.
        EXPECT_EQ(r.columns[1].key, "together");
        EXPECT_EQ(r.figures[1].staked, f.staked);
        EXPECT_EQ(r.figures[1].finalBalance, f.finalBalance);
    }
}

TEST(BacktestSummary, GamesTogetherBetTheUnionOfTheirNumbers) {
    // The favourites run with all three games: the distinct-run game finds five different
    // results nowhere, the sleepers never start, so together is the favourites' column; the
    // sleepers' run with the distinct-run game beside it bets both sets as one stake.
    const BacktestResult fav = play(FavoritenRun, GameSet::all());
    ASSERT_EQ(fav.columns.size(), 4u);
    EXPECT_EQ(fav.figures[0].staked, 0);  // zandolor
    EXPECT_EQ(fav.figures[1].staked, 0);  // restanten
    EXPECT_EQ(fav.figures[2].net, 52);    // favoriten
    EXPECT_EQ(fav.figures[3].net, 52);    // together

    GameSet two;
    two.add(Game::DistinctRun);
    two.add(Game::Sleepers);
    std::vector<std::int32_t> numbers = restantenRun();
    numbers.pop_back();  // after the sleepers' hit the distinct-run histories part ways
    const BacktestResult both = play(numbers, two);
    ASSERT_EQ(both.columns.size(), 3u);
    const ColumnFigures& z = both.figures[0];
    const ColumnFigures& t = both.figures[2];
    // Spin 77 (0) and 78 (36): the sleepers 30 to 36 and the five latest of 0 to 29 are
    // disjoint, so the stakes add up there; 36 hits the sleepers.
    EXPECT_GT(z.staked, 0);
    EXPECT_EQ(t.staked - z.staked, 14);
    EXPECT_EQ(t.hits, z.hits + 1);
}

TEST(BacktestSummary, StartingBalanceGoesThroughTheDialog) {
    const BacktestResult r = play(ZandolorRun, GameSet::only(Game::DistinctRun), "  500");
    EXPECT_EQ(r.startingBalance, 500);
    EXPECT_EQ(r.figures[0].finalBalance, 544);
    EXPECT_EQ(r.figures[0].lowestBalance, 500);
    // A negative start: the lowest balance is the start itself.
    const BacktestResult neg = play(ZandolorRun, GameSet::only(Game::DistinctRun), "-$10");
    EXPECT_EQ(neg.figures[0].finalBalance, -16 + 44);
    EXPECT_EQ(neg.figures[0].lowestBalance, -16);
}

TEST(BacktestSummary, NumbersOutsideTheTableCostTheStakeAndNeverWin) {
    // The same run with the hits replaced by 37 and 40: both spins lose their stake, and the
    // history is not cut, so what follows differs; the first 5 spins are alike.
    std::vector<std::int32_t> numbers = {12, 13, 16, 18, 0, 37};
    const BacktestResult r = play(numbers, GameSet::only(Game::DistinctRun));
    EXPECT_EQ(r.figures[0].staked, 5);
    EXPECT_EQ(r.figures[0].hits, 0);
    EXPECT_EQ(r.figures[0].finalBalance, 995);
    numbers.back() = -12;
    EXPECT_EQ(play(numbers, GameSet::only(Game::DistinctRun)).figures[0].finalBalance, 995);
}

}  // namespace zandolor::engine
