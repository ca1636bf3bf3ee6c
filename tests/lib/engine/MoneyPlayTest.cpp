#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "base/Failure.h"
#include "lib/engine/Backtest.h"
#include "lib/engine/Comparison.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/Permanence.h"
#include "lib/engine/SetNotes.h"
#include "lib/engine/Simulation.h"
#include "lib/figures/BalanceTrace.h"

namespace zandolor::engine {

namespace {

using zandolor::Game;

// Spins that give all three games work: a fixed draw from a fair wheel, with a few numbers
// outside 0..36, which cost the stake and never win.
const std::vector<std::int32_t>& someSpins() {
    static const std::vector<std::int32_t> spins = [] {
        std::mt19937 gen(11);
        std::vector<std::int32_t> v(30000);
        for (auto& n : v) n = static_cast<std::int32_t>(gen() % 1000 == 0 ? 99 : gen() % 37);
        return v;
    }();
    return spins;
}

}  // namespace

// One core per game set driving every progression gives flat exactly the figures of a core per
// column, as the back-test plays today.
TEST(MoneyPlay, FlatOnOneCorePerSetReproducesTheBacktest) {
    const GameSet chosen = GameSet::all();
    engine::Backtest perCore(chosen, "1000");  // a core per column, spin by spin
    for (std::int32_t n : someSpins()) perCore.play(n);
    const engine::BacktestResult today = perCore.result();
    std::vector<GameSet> sets;
    for (const Column& c : today.columns) sets.push_back(c.games);
    MoneyRules rules;
    rules.progressions = {ProgressionKind::Martingale, ProgressionKind::Flat};
    rules.credit = true;  // the plain back-test plays on below zero
    const auto played = playBacktest(someSpins(), sets, rules, {"1000", 2});
    ASSERT_EQ(played.size(), today.figures.size());
    for (std::size_t c = 0; c < played.size(); ++c) {
        const ColumnFigures f = played[c].columns[1].figures();
        const ColumnFigures& t = today.figures[c];
        EXPECT_EQ(f.staked, t.staked) << c;
        EXPECT_EQ(f.won, t.won) << c;
        EXPECT_EQ(f.finalBalance, t.finalBalance) << c;
        EXPECT_EQ(f.lowestBalance, t.lowestBalance) << c;
        EXPECT_EQ(f.maxDrawdown, t.maxDrawdown) << c;
        EXPECT_EQ(f.longestDry, t.longestDry) << c;
        EXPECT_EQ(f.z, t.z) << c;
        // The games chose the same numbers for the martingale beside it.
        EXPECT_EQ(played[c].columns[0].figures().betSpins, t.betSpins) << c;
        EXPECT_EQ(played[c].columns[0].figures().hits, t.hits) << c;
    }
}

TEST(MoneyPlay, FlatReproducesTheSimulationsSessions) {
    engine::SimulationOptions o;
    o.sessions = 6;
    o.spins = 400;
    o.seed = 5;
    o.games = GameSet::all();
    o.threads = 2;
    const engine::SimulationRun today = engine::runSimulation(o);
    MoneyRules rules;
    rules.progressions = {ProgressionKind::Paroli, ProgressionKind::Flat};
    rules.credit = true;
    const std::vector<GameSet> sets{GameSet::only(Game::DistinctRun), GameSet::only(Game::Sleepers),
                                    GameSet::only(Game::Favourites), GameSet::all()};
    const auto played = playSimulation({o.sessions, o.spins, o.seed, "1000", 3}, sets, rules);
    for (std::size_t s = 0; s < sets.size(); ++s)
        for (std::size_t i = 0; i < 6; ++i) {
            const SessionResult& r = played[s][1].sessions[i];
            const engine::SessionEnd& e = today.ends[s][i];
            EXPECT_EQ(r.finalBalance, e.finalBalance) << s << " " << i;
            EXPECT_EQ(r.lowestBalance, e.lowestBalance) << s << " " << i;
            EXPECT_EQ(r.staked, e.staked) << s << " " << i;
        }
}

// What the games bet does not depend on the balance: above the fictitious-loss threshold (one
// million at start) the grid is hidden, but only after the bet list is written.
TEST(MoneyPlay, TheBalanceChangesNothingTheGamesBet) {
    for (GameSet g : gameSubsets(GameSet::all())) {
        const SetNotes low = playCore(someSpins(), g, "-5000", false);
        const SetNotes high = playCore(someSpins(), g, "2000000", false);
        EXPECT_EQ(low.spins, high.spins) << gamesCaption(g);
    }
}

// The sleepers and the favourites together bet what each bets alone, and hit when one of them
// hits: their set needs no core of its own. Checked on drawn spins and on a recorded table.
TEST(MoneyPlay, SleepersAndFavouritesTogetherAreTheUnionOfEachAlone) {
    std::vector<std::vector<std::int32_t>> permanences{someSpins()};
    const std::string table = std::string(ZANDOLOR_PERMANENCE_DIR) + "/wiesbaden-t1.txt";
    if (std::ifstream(table).good()) permanences.push_back(engine::readPermanenceFiles({table}));
    GameSet rf;
    rf.add(Game::Sleepers);
    rf.add(Game::Favourites);
    ASSERT_TRUE(madeFromSingles(rf));
    EXPECT_FALSE(madeFromSingles(GameSet::all()));
    for (const auto& numbers : permanences) {
        const SetNotes r = playCore(numbers, GameSet::only(Game::Sleepers), "1000", true);
        const SetNotes f = playCore(numbers, GameSet::only(Game::Favourites), "1000", true);
        const SetNotes both = playCore(numbers, rf, "1000", false);
        const std::vector<std::uint8_t> joined = unionNotes(r, f);
        std::size_t differ = 0, hits = 0;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            differ += joined[i] != both.spins[i];
            hits += (both.spins[i] & HitBit) != 0;
        }
        EXPECT_EQ(differ, 0u) << numbers.size();
        EXPECT_GT(hits, numbers.size() / 100);  // the games did bet and hit
    }
}

TEST(MoneyPlay, SimulatedCountsAddUpTheSessionsWithAnyNumberOfThreads) {
    MoneyRules rules;
    rules.progressions = {ProgressionKind::Paroli, ProgressionKind::Martingale};
    rules.limits.max = 4;
    rules.stops.stopWin = 20;
    const std::vector<GameSet> sets{GameSet::all()};
    const auto one = playSimulation({9, 300, 1, "1000", 1}, sets, rules);
    const auto four = playSimulation({9, 300, 1, "1000", 4}, sets, rules);
    for (std::size_t p = 0; p < 2; ++p) {
        EXPECT_GT(one[0][p].counts.capped, 0);
        EXPECT_EQ(one[0][p].counts.capped, four[0][p].counts.capped);
        EXPECT_EQ(one[0][p].counts.stopWins, four[0][p].counts.stopWins);
        std::int64_t stopped = 0;  // a session that reached start + 20 ended there
        for (const SessionResult& r : one[0][p].sessions) stopped += r.finalBalance >= 1020;
        EXPECT_EQ(one[0][p].counts.stopWins, stopped);
    }
}

// Every set alone on a thread, or all on one: the same figures, column by column.
TEST(MoneyPlay, TheFiguresDoNotDependOnTheNumberOfThreads) {
    MoneyRules rules;
    rules.progressions = allProgressions();
    rules.sessionSpins = 1000;
    rules.stops.stopLoss = 300;
    rules.limits.max = 500;
    const std::vector<GameSet> sets = gameSubsets(GameSet::all());
    const auto one = playBacktest(someSpins(), sets, rules, {"1000", 1});
    const auto seven = playBacktest(someSpins(), sets, rules, {"1000", 7});
    for (std::size_t s = 0; s < sets.size(); ++s)
        for (std::size_t p = 0; p < rules.progressions.size(); ++p) {
            const MoneyColumn& a = one[s].columns[p];
            const MoneyColumn& b = seven[s].columns[p];
            EXPECT_EQ(a.balance(), b.balance());
            EXPECT_EQ(a.varianceUnits(), b.varianceUnits());
            ASSERT_EQ(a.sessions().size(), 30u);
            for (std::size_t i = 0; i < 30; ++i)
                EXPECT_EQ(a.sessions()[i].finalBalance, b.sessions()[i].finalBalance);
        }
}

// The spins go a block at a time, the cores, sessions, stops and the balance line running on
// from block to block: whatever the block size, the figures of one block of every spin.
TEST(MoneyPlay, TheFiguresDoNotDependOnTheBlockSize) {
    MoneyRules rules;
    rules.progressions = {ProgressionKind::Martingale, ProgressionKind::Paroli};
    rules.sessionSpins = 1000;
    rules.stops.stopLoss = 300;
    rules.stops.stopWin = 40;
    const std::vector<GameSet> sets = gameSubsets(GameSet::all());
    auto play = [&](std::size_t block, unsigned threads, figures::BalanceTrace& trace) {
        VectorSpins spins(someSpins());
        return playBacktest(spins, sets, rules, {"1000", threads, nullptr, &trace, block});
    };
    figures::BalanceTrace wholeTrace;
    const PlayedBacktest whole = play(someSpins().size(), 1, wholeTrace);
    const struct {
        std::size_t block;
        unsigned threads;
    } cases[] = {{1, 1}, {777, 2}, {1000, 3}, {29999, 2}};
    for (const auto& k : cases) {
        figures::BalanceTrace trace;
        const PlayedBacktest played = play(k.block, k.threads, trace);
        EXPECT_EQ(played.spins, 30000);
        for (std::size_t s = 0; s < sets.size(); ++s)
            for (std::size_t p = 0; p < rules.progressions.size(); ++p) {
                const MoneyColumn& a = whole.sets[s].columns[p];
                const MoneyColumn& b = played.sets[s].columns[p];
                EXPECT_EQ(a.balance(), b.balance()) << k.block;
                EXPECT_EQ(a.figures().maxDrawdown, b.figures().maxDrawdown) << k.block;
                EXPECT_EQ(a.figures().longestDry, b.figures().longestDry) << k.block;
                EXPECT_EQ(a.counts().stopLosses, b.counts().stopLosses) << k.block;
                EXPECT_EQ(a.counts().stopWins, b.counts().stopWins) << k.block;
                ASSERT_EQ(a.sessions().size(), b.sessions().size()) << k.block;
                for (std::size_t i = 0; i < a.sessions().size(); ++i) {
                    EXPECT_EQ(a.sessions()[i].finalBalance, b.sessions()[i].finalBalance) << i;
                    EXPECT_EQ(a.sessions()[i].maxDrawdown, b.sessions()[i].maxDrawdown) << i;
                }
            }
        const auto line = trace.points(), wholeLine = wholeTrace.points();
        ASSERT_EQ(line.size(), wholeLine.size()) << k.block;
        for (std::size_t i = 0; i < line.size(); ++i) {
            EXPECT_EQ(line[i].spin, wholeLine[i].spin) << i;
            EXPECT_EQ(line[i].balance, wholeLine[i].balance) << i;
            EXPECT_EQ(line[i].staked, wholeLine[i].staked) << i;
        }
    }
    EXPECT_GT(whole.sets.back().columns[0].counts().stopLosses, 0);  // the stops did cut in
    EXPECT_GT(whole.sets.back().columns[1].counts().stopWins, 0);
}

TEST(MoneyPlay, TheLastShortSessionCountsAndEverySessionStartsAfresh) {
    MoneyRules rules;
    rules.sessionSpins = 7000;  // 30,000 spins: four of 7,000 and one of 2,000
    const auto played = playBacktest(someSpins(), {GameSet::all()}, rules, {"500", 1});
    const MoneyColumn& c = played[0].columns[0];
    ASSERT_EQ(c.sessions().size(), 5u);
    std::int64_t net = 0;
    for (const SessionResult& s : c.sessions()) net += s.finalBalance - 500;
    EXPECT_EQ(net, c.balance() - 500);
}

// Each session of the back-test is a program start: a fresh core, its histories empty, plays
// the session's spins, whatever the blocks the spins come in.
TEST(MoneyPlay, EverySessionPlaysOnAFreshCore) {
    MoneyRules rules;
    rules.credit = true;
    rules.sessionSpins = 1000;
    const std::vector<GameSet> sets = gameSubsets(GameSet::all());
    VectorSpins spins(someSpins());
    const PlayedBacktest played =
        playBacktest(spins, sets, rules, {"1000", 2, nullptr, nullptr, 777});
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const std::vector<SessionResult>& sessions = played.sets[s].columns[0].sessions();
        ASSERT_EQ(sessions.size(), 30u);
        for (std::size_t i = 0; i < sessions.size(); i += 7) {
            const auto from = someSpins().begin() + static_cast<std::ptrdiff_t>(i * 1000);
            const SetNotes fresh = playCore({from, from + 1000}, sets[s], "1000", false);
            std::int64_t staked = 0, won = 0;
            for (std::uint8_t n : fresh.spins) {
                staked += n & ~HitBit;
                won += (n & HitBit) != 0 ? 36 : 0;
            }
            EXPECT_EQ(sessions[i].staked, staked) << s << " " << i;
            EXPECT_EQ(sessions[i].finalBalance, 1000 + won - staked) << s << " " << i;
        }
    }
}

TEST(MoneyPlay, AStartingBalanceTheDialogRejectsIsAnError) {
    EXPECT_THROW(playBacktest(someSpins(), {GameSet::all()}, MoneyRules{}, {"zwölf", 1}),
                 base::Failure);
}

}  // namespace zandolor::engine
