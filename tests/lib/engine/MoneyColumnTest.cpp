#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <span>
#include <string>

#include "lib/engine/MoneyColumn.h"
#include "lib/figures/ColumnStats.h"

namespace zandolor::engine {

namespace {

MoneyRules rulesWith(ProgressionKind kind, bool credit = false) {
    MoneyRules r;
    r.progressions = {kind};
    r.credit = credit;
    return r;
}

// A hit on 18 numbers nets 18 pieces per unit, a miss costs as much.
constexpr std::int32_t Half = 18;

// Plays `outcomes` ('W' a hit, 'L' a miss, '|' the end of a session) on 18 numbers a spin and
// returns the unit placed on each.
std::vector<std::int32_t> placedUnits(MoneyColumn& c, std::string_view outcomes) {
    std::vector<std::int32_t> units;
    for (char o : outcomes) {
        if (o == '|') {
            c.endSession();
            continue;
        }
        const std::int64_t before = c.staked();
        c.spin(Half, o == 'W');
        units.push_back(static_cast<std::int32_t>((c.staked() - before) / Half));
    }
    return units;
}

struct HandWorked {
    ProgressionKind kind;
    TableLimits limits;
    std::vector<std::int32_t> placed;
    std::int64_t raised, capped;
};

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
    figures::ColumnStats stats(1000);
    MoneyColumn flat(rulesWith(ProgressionKind::Flat, true), ProgressionKind::Flat, 1000);
    for (int k = 0; k < 20000; ++k) {
        const auto bets = static_cast<std::int32_t>(gen() % 9 == 0 ? 0 : gen() % 38);
        const bool hit = bets > 0 && gen() % 37 < static_cast<unsigned>(bets);
        stats.add(bets, hit ? 36 : 0);
        flat.spin(bets, hit);
    }
    expectSameFigures(flat.figures(), stats.figures());
}

// Notes played a session at a time give what the same spins give one by one, for every
// progression, with ruin, table limits and stop rules in play.
TEST(MoneyColumn, PlayingNotesGivesWhatSpinBySpinGives) {
    std::mt19937 gen(11);
    std::vector<std::uint8_t> notes(30000);
    for (std::uint8_t& n : notes) {
        const auto bets = static_cast<std::uint8_t>(gen() % 4 == 0 ? 0 : gen() % 38);
        const bool hit = bets > 0 && gen() % 37 < bets;
        n = static_cast<std::uint8_t>(bets | (hit ? 0x80 : 0));
    }
    for (const bool credit : {false, true})
        for (const std::optional<std::int64_t> stop : {std::optional<std::int64_t>{}, {400}})
            for (ProgressionKind kind : allProgressions()) {
                MoneyRules r = rulesWith(kind, credit);
                r.limits = {1, 60};
                r.stops = {stop, stop};
                MoneyColumn bySpin(r, kind, 500), byNotes(r, kind, 500);
                for (std::size_t from = 0; from < notes.size();) {
                    const std::size_t size =
                        std::min<std::size_t>(gen() % 2000, notes.size() - from);
                    for (std::size_t i = from; i < from + size; ++i)
                        bySpin.spin(notes[i] & 0x7f, (notes[i] & 0x80) != 0);
                    byNotes.play(std::span(notes).subspan(from, size));
                    bySpin.endSession();
                    byNotes.endSession();
                    from += size;
                }
                const std::string what = std::string(progressionKey(kind)) +
                                         (credit ? " credit" : "") + (stop ? " stops" : "");
                expectSameFigures(byNotes.figures(), bySpin.figures());
                EXPECT_EQ(byNotes.varianceUnits(), bySpin.varianceUnits()) << what;
                EXPECT_EQ(byNotes.counts().capped, bySpin.counts().capped) << what;
                EXPECT_EQ(byNotes.counts().raised, bySpin.counts().raised) << what;
                EXPECT_EQ(byNotes.counts().stopLosses, bySpin.counts().stopLosses) << what;
                EXPECT_EQ(byNotes.counts().stopWins, bySpin.counts().stopWins) << what;
                ASSERT_EQ(byNotes.sessions().size(), bySpin.sessions().size()) << what;
                for (std::size_t s = 0; s < bySpin.sessions().size(); ++s) {
                    const SessionResult &a = byNotes.sessions()[s], &b = bySpin.sessions()[s];
                    EXPECT_EQ(a.finalBalance, b.finalBalance) << what << " session " << s;
                    EXPECT_EQ(a.lowestBalance, b.lowestBalance) << what << " session " << s;
                    EXPECT_EQ(a.staked, b.staked) << what << " session " << s;
                    EXPECT_EQ(a.maxDrawdown, b.maxDrawdown) << what << " session " << s;
                    EXPECT_EQ(a.ruined, b.ruined) << what << " session " << s;
                }
            }
}

// "LLLLWLWWWW" on 18 numbers with the unit held within the table's limits. Each progression
// goes on from the unit placed, not from the one it called for (called -> placed):
TEST(MoneyColumn, TableLimitsBindAndTheProgressionGoesOnFromTheUnitPlaced) {
    const std::vector<HandWorked> cases = {
        {ProgressionKind::Flat, {2, 4}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 10, 0},
        // 1->2 | doubles 2: 4 | 8->4 | 8->4 | 8->4 | win: 1->2 | 4 | win: 1->2, 1->2, 1->2
        {ProgressionKind::Martingale, {2, 4}, {2, 4, 4, 4, 4, 2, 4, 2, 2, 2}, 5, 3},
        // 1->2 | 3 | 4 | 5->4 | 4+1=5->4 | win: 3 | 4 | 3 | 2 | 1->2
        {ProgressionKind::DAlembert, {2, 4}, {2, 3, 4, 4, 4, 3, 4, 3, 2, 2}, 2, 2},
        // along the sequence: 1->2 1->2 2 3 5->4 | two back: 2 | 3 | 1->2 1->2 1->2
        {ProgressionKind::Fibonacci, {2, 4}, {2, 2, 2, 3, 4, 2, 3, 2, 2, 2}, 5, 1},
        // line "1": 1->2, appends 2 | 1 2: 3 | 1 2 3: 4 | 1 2 3 4: 5->4, appends 4 | 5->4
        // | win: 2 3 4: 6->4 | 2 3 4 4: 6->4 | win: 3 4: 7->4 | win: done, new line 1->2 | 1->2
        {ProgressionKind::Labouchere, {2, 4}, {2, 3, 4, 4, 4, 4, 4, 4, 2, 2}, 3, 5},
        // 1->2 four times | win: doubles 2: 4 | loss: 1->2 | win: 4 | win: 8->4 | win: 8->4
        {ProgressionKind::Paroli, {2, 4}, {2, 2, 2, 2, 2, 4, 2, 4, 4, 4}, 6, 2},
        // series in pieces: 1->2 (-36) | 2 (-72) | 2 (-108) | 2 (-144) | win -108, raise 3
        // | 3 (-162) | win -108, raise 4 | 4->3 (win -54), raise 3+1 | 4->3 (win 0), raise
        // 3+1 | a hit at 1 reaches +18: 1->2
        {ProgressionKind::Oscar, {2, 3}, {2, 2, 2, 2, 2, 3, 3, 3, 3, 2}, 2, 2},
    };
    for (const HandWorked& h : cases) {
        MoneyRules r = rulesWith(h.kind);
        r.limits = h.limits;
        r.labouchereLine = {1};
        MoneyColumn c(r, h.kind, 1000);
        EXPECT_EQ(placedUnits(c, "LLLLWLWWWW"), h.placed) << progressionKey(h.kind);
        EXPECT_EQ(c.counts().raised, h.raised) << progressionKey(h.kind);
        EXPECT_EQ(c.counts().capped, h.capped) << progressionKey(h.kind);
    }
}

// "LLWL", a new session, "LLW" on 18 numbers: each session starts the progression afresh.
TEST(MoneyColumn, EverySessionStartsTheProgressionAfresh) {
    const std::vector<HandWorked> cases = {
        {ProgressionKind::Flat, {}, {1, 1, 1, 1, 1, 1, 1}, 0, 0},
        {ProgressionKind::Martingale, {}, {1, 2, 4, 1, 1, 2, 4}, 0, 0},
        {ProgressionKind::DAlembert, {}, {1, 2, 3, 2, 1, 2, 3}, 0, 0},
        {ProgressionKind::Fibonacci, {}, {1, 1, 2, 1, 1, 1, 2}, 0, 0},
        // 1 2 3 4: 5 | +5: 6 | +6: 7 | win: 2 3 4 5: 7 | new session, 1 2 3 4 again
        {ProgressionKind::Labouchere, {}, {5, 6, 7, 7, 5, 6, 7}, 0, 0},
        {ProgressionKind::Paroli, {}, {1, 1, 1, 2, 1, 1, 1}, 0, 0},
        // series -18, -36, win -18: raise to 2 (a hit at 2 reaches +18) | new series
        {ProgressionKind::Oscar, {}, {1, 1, 1, 2, 1, 1, 1}, 0, 0},
    };
    for (const HandWorked& h : cases) {
        MoneyColumn c(rulesWith(h.kind), h.kind, 1000);
        EXPECT_EQ(placedUnits(c, "LLWL|LLW"), h.placed) << progressionKey(h.kind);
        c.endSession();
        ASSERT_EQ(c.sessions().size(), 2u);
        const std::int64_t first = (h.placed[0] + h.placed[1] + h.placed[2] + h.placed[3]) * Half;
        EXPECT_EQ(c.sessions()[0].staked, first) << progressionKey(h.kind);
        EXPECT_EQ(c.sessions()[1].staked, (h.placed[4] + h.placed[5] + h.placed[6]) * Half);
        EXPECT_EQ(c.counts().capped + c.counts().raised, 0);
    }
}

// Start 100, ten numbers a spin. Martingale: 1, 2, 4 lost leave 30; 8 called, 3 placed (what
// the balance covers) and lost leave 0: the next spin cannot be covered and the session ends
// there, ruined. With credit it plays on: 8, 16, 32.
TEST(MoneyColumn, NoStakeGoesBeyondTheBalanceWithoutCredit) {
    for (const bool credit : {false, true}) {
        MoneyColumn c(rulesWith(ProgressionKind::Martingale, credit), ProgressionKind::Martingale,
                      100);
        for (int k = 0; k < 6; ++k) c.spin(10, false);
        c.endSession();
        c.spin(10, true);  // a fresh session: 1 unit, +26
        c.endSession();
        const SessionResult& s = c.sessions()[0];
        EXPECT_EQ(s.staked, credit ? 630 : 100) << credit;
        EXPECT_EQ(s.finalBalance, credit ? -530 : 0) << credit;
        EXPECT_TRUE(s.ruined) << credit;
        EXPECT_EQ(c.counts().capped, credit ? 0 : 1);
        EXPECT_EQ(c.figures().betSpins, credit ? 7 : 5);
        EXPECT_EQ(c.sessions()[1].finalBalance, 126);
        EXPECT_FALSE(c.sessions()[1].ruined);
        // Lived through: the four spins played before the one not covered; with credit the
        // three before the balance fell to 0 or below.
        EXPECT_EQ(s.spins, credit ? 3 : 4) << credit;
        EXPECT_EQ(c.sessions()[1].spins, 1) << credit;
    }
}

// A balance above zero that no longer covers the table minimum on the spin's numbers is ruin
// too: 3 pieces on ten numbers, 100 -> 70 -> 40 -> 10, then 30 needed.
TEST(MoneyColumn, ABalanceBelowTheLeastStakeEndsTheSessionRuined) {
    MoneyRules r = rulesWith(ProgressionKind::Flat);
    r.limits.min = 3;
    MoneyColumn c(r, ProgressionKind::Flat, 100);
    for (int k = 0; k < 3; ++k) c.spin(10, false);
    c.spin(10, true);  // not covered: the session ends here
    c.spin(3, true);   // 9 pieces would be covered, but the session has ended
    c.endSession();
    EXPECT_EQ(c.sessions()[0].finalBalance, 10);
    EXPECT_TRUE(c.sessions()[0].ruined);
    EXPECT_EQ(c.figures().hits, 0);
}

TEST(MoneyColumn, AProgressionBeyondTheLargestUnitIsCappedAndCountedNotWrapped) {
    MoneyColumn c(rulesWith(ProgressionKind::Martingale, true), ProgressionKind::Martingale, 1000);
    for (int k = 0; k < 40; ++k) c.spin(37, false);
    // 1, 2, ..., 2^25 then 14 spins at the cap.
    const std::int64_t units = ((std::int64_t{1} << 26) - 1) + 14 * std::int64_t{MaxUnit};
    EXPECT_EQ(c.counts().capped, 14);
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
    EXPECT_EQ(c.sessions()[0].finalBalance, 7);
    EXPECT_EQ(c.sessions()[0].staked, 3);
    EXPECT_EQ(c.sessions()[0].maxDrawdown, 3);
    EXPECT_EQ(c.sessions()[1].finalBalance, 45);
    EXPECT_EQ(c.sessions()[2].finalBalance, 8);
    EXPECT_EQ(c.counts().stopLosses, 1);
    EXPECT_EQ(c.counts().stopWins, 1);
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
    EXPECT_EQ(c.sessions()[1].lowestBalance, 99);
}

}  // namespace zandolor::engine
