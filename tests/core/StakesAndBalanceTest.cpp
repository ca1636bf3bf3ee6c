/*
 * Checks the money side of a spin: visible cells become the stake and the bet list, and the next
 * result is settled against that list. The balance is the starting balance minus the net stake so
 * far; the old stake is charged on hit and miss alike, and a hit pays 36. A threshold can hide the
 * marks while stake and list keep them. Marks made after one spin count only for the following
 * one, which is why five results often precede the one being judged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Glossary.h"
#include "core/IntegerConversion.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// The two steps are called directly on hand-made marks, so no game or settlement takes part. The
// bet list is indexed by number: for {0, 36} entry 0 holds 0, entry 36 holds 36 and the others
// KeineZahl.
TEST(StakeCount, StakeAndBetListFollowTheVisibleCells) {
    const std::vector<std::vector<int>> cases = {
        {}, {0, 36}, {17}, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                            26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}};
    for (const auto& marked : cases) {
        SCOPED_TRACE(::testing::PrintToString(marked));
        Session s;
        for (int n : marked) s.form.showCell(n);
        s.form.countStake();
        s.form.writeBets();
        EXPECT_EQ(s.form.state.EinsatzCoup, static_cast<std::int32_t>(marked.size()));
        EXPECT_EQ(s.text(StakeShown), std::to_string(marked.size()));
        for (int n = 0; n <= 36; ++n) {
            const bool bet = std::find(marked.begin(), marked.end(), n) != marked.end();
            EXPECT_EQ(s.form.state.Satzliste[static_cast<std::size_t>(n)], bet ? n : KeineZahl)
                << n;
        }
        EXPECT_EQ(s.visibleCells(), marked);  // the gate is open at 1000 <= 1000000
    }
}

// 12, 5, 30, 7, 19 leave five numbers bet; the sixth result settles them.
TEST(WinAndBalance, SettlesTheSixthSpinAgainstFiveMarks) {
    // A hit gives 1000 - 5 + 36 = 1031 and a miss 995, so the net total is -31 or 5. Values
    // outside 0 to 36 match no entry, while $7 is read as hexadecimal 7 and pays.
    const struct {
        const char* result;
        std::int32_t gewinn, saldo;
    } cases[] = {
        {"7", 36, 1031}, {"12", 36, 1031}, {"17", 0, 995}, {"0", 0, 995},    {"37", 0, 995},
        {"40", 0, 995},  {"-1", 0, 995},   {"-7", 0, 995}, {"$7", 36, 1031},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Session s;
        s.spins({12, 5, 30, 7, 19});
        ASSERT_EQ(s.form.state.EinsatzCoup, 5);
        // Nothing was charged so far, because the marks appear only after the fifth result.
        ASSERT_EQ(s.form.state.SaldoNeu, 1000);
        s.spin(c.result);
        EXPECT_EQ(s.form.state.Gewinn, c.gewinn);
        EXPECT_EQ(s.text(WinShown), std::to_string(c.gewinn));
        EXPECT_EQ(s.form.state.Gesamteinsatz, 1000 - c.saldo);
        EXPECT_EQ(s.form.state.SaldoNeu, c.saldo);
        EXPECT_EQ(s.text(BalanceShown), std::to_string(c.saldo));
    }
}

TEST(WinAndBalance, ZeroIsPaidLikeAnyNumber) {
    Session s;
    s.spins({1, 2, 3, 0, 4});
    ASSERT_TRUE(s.form.cellVisible(0));
    // A bet on zero is stored as 0, so an empty entry must be told by KeineZahl and not by being
    // zero.
    ASSERT_EQ(s.form.state.Satzliste[0], 0);
    s.spin("0");
    EXPECT_EQ(s.form.state.Gewinn, 36);
    EXPECT_EQ(s.form.state.SaldoNeu, 1031);
}

TEST(WinAndBalance, NoStakeNoChange) {
    Session s;
    s.input.apply(PlayerAction::check(1, false));
    s.spins({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(s.form.state.Gesamteinsatz, 0);
    EXPECT_EQ(s.text(BalanceShown), "1000");
}

TEST(WinAndBalance, NothingIsPaidOnTheFirstSpin) {
    Session s;
    s.input.apply(PlayerAction::check(1, false));
    // Filled by hand as a bet on the 37 numbers. The win depends on this list and the spin
    // counter, not on the visible cells.
    for (int n = 0; n <= 36; ++n) s.form.state.Satzliste[static_cast<std::size_t>(n)] = n;
    s.spin("5");
    EXPECT_EQ(s.form.state.Gewinn, 0);
    EXPECT_EQ(s.text(WinShown), "0");
    // the same list on the second spin pays
    for (int n = 0; n <= 36; ++n) s.form.state.Satzliste[static_cast<std::size_t>(n)] = n;
    s.spin("5");
    EXPECT_EQ(s.form.state.Gewinn, 36);
    // a KeineZahl entry never pays, even for a typed 37
    s.form.state.Satzliste.fill(KeineZahl);
    s.spin("37");
    EXPECT_EQ(s.form.state.Gewinn, 0);
}

// The fictitious-loss gate hides the marks while SaldoNeu > FiktivEndsaldo, but the stake and
// the bet list keep them.
TEST(FictitiousLossGate, OpenAtTheThresholdClosedOneAbove) {
    for (const std::int32_t threshold : {1000, 999}) {
        SCOPED_TRACE(threshold);
        Session s;
        // Set after the start sequence, which puts 1000000 here. With 1000 the comparison 1000 >
        // 1000 fails and the marks show; with 999 it holds.
        s.form.state.FiktivEndsaldo = threshold;
        s.spins({12, 5, 30, 7, 19});
        EXPECT_EQ(s.form.state.EinsatzCoup, 5);
        EXPECT_EQ(s.text(StakeShown), "5");
        EXPECT_EQ(s.betList(), (std::vector<int>{5, 7, 12, 19, 30}));
        if (threshold == 1000)
            EXPECT_EQ(s.visibleCells(), (std::vector<int>{5, 7, 12, 19, 30}));
        else
            EXPECT_TRUE(s.visibleCells().empty());
    }
}

TEST(FictitiousLossGate, HiddenBetsArePaidAndChargedUntilTheBalanceReachesTheThreshold) {
    Session s;
    s.form.state.FiktivEndsaldo = 990;
    s.spins({1, 2, 3, 4, 5});
    EXPECT_TRUE(s.visibleCells().empty());
    s.spin("3");  // a hit on a hidden mark is paid in full
    EXPECT_EQ(s.form.state.Gewinn, 36);
    EXPECT_EQ(s.form.state.SaldoNeu, 1031);

    // The miss path needs its own session: 1000 - 5 = 995 is above 990, then the six hidden marks
    // cost 6 and 989 opens the gate.
    Session t;
    t.form.state.FiktivEndsaldo = 990;
    t.spins({1, 2, 3, 4, 5, 6});  // miss: 995, still above
    EXPECT_EQ(t.form.state.SaldoNeu, 995);
    EXPECT_TRUE(t.visibleCells().empty());
    EXPECT_EQ(t.form.state.EinsatzCoup, 6);
    t.spin("7");  // miss: 989, the marks of this spin are shown
    EXPECT_EQ(t.form.state.SaldoNeu, 989);
    EXPECT_EQ(t.visibleCells(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(WinAndBalance, ANewStartingBalanceReBasesTheBalance) {
    Session s;
    s.input.apply(PlayerAction::check(1, false));
    // The balance is computed anew at a spin: 1000 - 120 = 880, and after the dialog 500 - 120 =
    // 380. Until that spin the dialog leaves SaldoNeu at the bare 500.
    s.form.state.Gesamteinsatz = 120;  // a net loss of 120 pieces so far
    s.spin("3");
    ASSERT_EQ(s.text(BalanceShown), "880");
    s.windowSystem.answerDialog = [&](Dialog) {
        s.form.startingBalanceDialog.field = "500";
        s.form.startingBalanceDialog.confirm();
    };
    s.input.run(WindowCommand::OpenStartingBalance);
    EXPECT_EQ(s.form.state.SaldoNeu, 500);
    EXPECT_EQ(s.text(BalanceShown), "880");
    s.spin("4");
    EXPECT_EQ(s.text(BalanceShown), "380");
    EXPECT_EQ(s.form.state.SaldoNeu, 380);
    EXPECT_EQ(s.form.state.Gesamteinsatz, 120);  // kept across "Reset" as well
    s.input.apply(PlayerAction::reset());
    s.spin("5");
    EXPECT_EQ(s.form.state.SaldoNeu, 380);
}

// Figures wrap around in 32 bits; the sanitizer build shows that no step overflows a signed
// integer on the way.
TEST(WinAndBalance, FiguresNearThe32BitLimitsWrapAround) {
    // With a stake of 5 a hit adds 31 net: Max + 31 wraps to Min + 30. A miss takes 5: Min - 5
    // wraps to Max - 4, while Max - 5 needs no wrap.
    const struct {
        const char* start;
        const char* result;  // after 12, 5, 30, 7, 19 (stake 5)
        std::int32_t saldo;
        const char* label;
    } cases[] = {
        {"2147483647", "7", Min + 30, "-2147483618"},
        {"-2147483648", "17", Max - 4, "2147483643"},
        {"$7FFFFFFF", "17", Max - 5, "2147483642"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Session s;
        s.windowSystem.answerDialog = [&](Dialog) {
            s.form.startingBalanceDialog.field = c.start;
            s.form.startingBalanceDialog.confirm();
        };
        s.input.run(WindowCommand::OpenStartingBalance);
        s.form.state.FiktivEndsaldo = Max;  // keep the gate open
        s.spins({12, 5, 30, 7, 19});
        s.spin(c.result);
        EXPECT_EQ(s.form.state.SaldoNeu, c.saldo);
        EXPECT_EQ(s.text(BalanceShown), c.label);
        // a hit writes the wrapped balance into the dialog field, which converts back
        if (s.form.state.Gewinn == 36) {
            EXPECT_EQ(tryStrToInt(s.form.fictitiousLossDialog.field), c.saldo);
        }
    }

    Session s;
    // Five spins take the counter from Max to Min + 4. The 30 typed below was bet, but the
    // negative counter withholds the win, and the stake of 5 takes the total to Min + 4 as well.
    s.form.state.Gesamteinsatz = Max;
    s.form.state.CoupZaehler = Max;
    s.spins({12, 5, 30, 7, 19});
    EXPECT_EQ(s.form.state.CoupZaehler, Min + 4);
    EXPECT_EQ(s.text(SpinCounter), "-2147483644");
    EXPECT_EQ(s.form.state.SaldoNeu, 1000 - Max);
    s.spin("30");  // counter below 2: no win, and the stake wraps the total
    EXPECT_EQ(s.form.state.Gewinn, 0);
    EXPECT_EQ(s.form.state.Gesamteinsatz, Min + 4);
}

}  // namespace
}  // namespace zandolor::test
