/*
 * Feeds money columns spins given as how many numbers are covered and whether one hit, and checks
 * the results against figures worked out by hand or kept by ColumnStats. A column takes its unit
 * from the progression, bounds it and books the outcome. endSession() closes a session record and
 * starts the progression again, so the order of spin() and endSession() calls decides which
 * session a spin belongs to.
 */
#include <gtest/gtest.h>

#include <random>

#include "tools/money/MoneyColumn.h"
#include "tools/report/ColumnStats.h"

namespace zandolor::money {

namespace {

MoneyRules rulesWith(ProgressionKind kind) {
    MoneyRules r;
    r.progressions = {kind};
    return r;
}

void expectSameFigures(const ColumnFigures& a, const ColumnFigures& b) {
    EXPECT_EQ(a.betSpins, b.betSpins);
    EXPECT_EQ(a.staked, b.staked);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.net, b.net);
    EXPECT_EQ(a.finalBalance, b.finalBalance);
    EXPECT_EQ(a.lowestBalance, b.lowestBalance);
    EXPECT_EQ(a.maxDrawdown, b.maxDrawdown);
    EXPECT_EQ(a.longestDry, b.longestDry);
    EXPECT_EQ(a.perPiece, b.perPiece);
    EXPECT_EQ(a.z, b.z);
}

}  // namespace

TEST(MoneyColumn, FlatGivesTheFiguresOfTheCoresStakes) {
    std::mt19937 gen(7);
    report::ColumnStats stats(1000);
    MoneyColumn flat(rulesWith(ProgressionKind::Flat), ProgressionKind::Flat, 1000);
    for (int k = 0; k < 20000; ++k) {
        const auto bets = static_cast<std::int32_t>(gen() % 9 == 0 ? 0 : gen() % 38);
        // A bet on b numbers hits with chance b/37: 0 can never hit and 37 always does.
        const bool hit = bets > 0 && gen() % 37 < static_cast<unsigned>(bets);
        stats.add(bets, hit ? 36 : 0);
        flat.spin(bets, hit);
    }
    expectSameFigures(flat.figures(), stats.figures());
}

TEST(MoneyColumn, TableLimitsBoundTheUnitAndAreCounted) {
    MoneyRules r = rulesWith(ProgressionKind::Martingale);
    r.limits = {2, 8};
    MoneyColumn c(r, ProgressionKind::Martingale, 1000);
    // Units asked 1 2 4 8 16 32, staked 2 2 4 8 8 8 on one number each, then a hit at 8.
    for (int k = 0; k < 6; ++k) c.spin(1, false);
    c.spin(1, true);
    EXPECT_EQ(c.counts().raised, 1);
    // The fifth and sixth spins and the hit itself ask for more than 8, which makes 3; only the
    // first, asking 1, is raised.
    EXPECT_EQ(c.counts().capped, 3);
    EXPECT_EQ(c.figures().staked, 2 + 2 + 4 + 8 + 8 + 8 + 8);
    EXPECT_EQ(c.figures().won, 8 * 36);
}

TEST(MoneyColumn, AProgressionBeyondTheLargestUnitIsCappedAndCountedNotWrapped) {
    MoneyColumn c(rulesWith(ProgressionKind::Martingale), ProgressionKind::Martingale, 1000);
    for (int k = 0; k < 40; ++k) c.spin(37, false);
    // 1, 2, ..., 2^25 then 14 spins at the cap.
    const std::int64_t units = ((std::int64_t{1} << 26) - 1) + 14 * std::int64_t{MaxUnit};
    EXPECT_EQ(c.counts().capped, 14);
    // The 26 spins up to 2^25 alone stake 37 * 67108863 = 2483027931 pieces, past the signed
    // 32-bit range, so the sums need 64 bits.
    EXPECT_EQ(c.figures().staked, 37 * units);
    EXPECT_EQ(c.balance(), 1000 - 37 * units);
    EXPECT_LT(c.balance(), 0);
}

TEST(MoneyColumn, AStoppedSessionSitsOutUntilTheNextSession) {
    MoneyRules r = rulesWith(ProgressionKind::Flat);
    r.stops.stopLoss = 3;
    r.stops.stopWin = 30;
    MoneyColumn c(r, ProgressionKind::Flat, 10);
    for (int k = 0; k < 5; ++k) c.spin(1, false);  // stops at 7 after three spins
    c.endSession();
    c.spin(1, true);   // +35: stops at 45
    c.spin(1, false);  // sits out
    c.endSession();
    c.spin(2, false);
    c.endSession();
    ASSERT_EQ(c.sessions().size(), 3u);
    // Each session record starts from 10 again, so the second reads 10 + 35 = 45 although the
    // first ended at 7.
    EXPECT_EQ(c.sessions()[0].finalBalance, 7);
    EXPECT_EQ(c.sessions()[0].staked, 3);
    EXPECT_EQ(c.sessions()[0].maxDrawdown, 3);
    EXPECT_EQ(c.sessions()[1].finalBalance, 45);
    EXPECT_EQ(c.sessions()[2].finalBalance, 8);
    EXPECT_EQ(c.counts().stopLosses, 1);
    EXPECT_EQ(c.counts().stopWins, 1);
    // 3 + 1 + 1: spins sat out after a stop do not count as bet.
    EXPECT_EQ(c.figures().betSpins, 5);
    EXPECT_EQ(c.balance(), 10 - 3 + 35 - 2);  // the first table's balance runs on
}

TEST(MoneyColumn, ANewSessionStartsTheProgressionAgain) {
    MoneyColumn c(rulesWith(ProgressionKind::Martingale), ProgressionKind::Martingale, 100);
    c.spin(1, false);
    c.spin(1, false);  // next unit 4
    c.endSession();
    c.spin(1, false);  // 1 again
    c.endSession();
    EXPECT_EQ(c.sessions()[1].staked, 1);
    // 100 - 1: the 3 pieces lost in the first session do not show here.
    EXPECT_EQ(c.sessions()[1].lowestBalance, 99);
}

}  // namespace zandolor::money
