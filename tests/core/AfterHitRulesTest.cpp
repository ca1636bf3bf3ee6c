#include <gtest/gtest.h>

#include "core/Glossary.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

TEST(AfterHitRules, TheCutKeepsEntriesZeroToFourAndEntriesFrom27) {
    Session s;
    for (std::size_t i = 0; i < 51; ++i)
        s.form.state.Permanenz[i] = static_cast<std::int32_t>(100 + i);
    s.form.state.SaldoNeu = -42;
    s.windowSystem.focus.clear();

    // no hit and no seven-number bet: nothing happens
    s.form.state.Gewinn = 0;
    s.form.state.Satzsignal8 = 0;
    const auto before = s.form.state.Permanenz;
    s.form.applyAfterHitRules();
    s.form.stopAfterEightNumbers();
    EXPECT_EQ(s.form.state.Permanenz, before);
    EXPECT_EQ(s.form.fictitiousLossDialog.field, "1000000");
    EXPECT_TRUE(s.windowSystem.focus.empty());
    EXPECT_TRUE(s.windowSystem.modals.empty());

    s.form.state.Gewinn = 36;
    s.form.applyAfterHitRules();
    for (std::size_t i = 0; i < 51; ++i) {
        const std::int32_t expected = i >= 5 && i <= 26 ? K : static_cast<std::int32_t>(100 + i);
        EXPECT_EQ(s.form.state.Permanenz[i], expected) << i;
    }
    EXPECT_EQ(s.form.fictitiousLossDialog.field, "-42");
    EXPECT_EQ(s.windowSystem.focus, std::vector<FocusTarget>{FocusTarget::MainEntry});
    EXPECT_TRUE(s.windowSystem.modals.empty());  // "Fiktiven Verlust abwarten" is not ticked
}

// Results 1 to 6 leave six numbers bet; a seventh result of 3 hits.
TEST(AfterHitRules, AHitCutsTheDistinctRunHistoryToItsFiveLatest) {
    Session s;
    s.spins({1, 2, 3, 4, 5, 6, 3});
    const PlayState& state = s.form.state;
    ASSERT_EQ(state.Gewinn, 36);
    EXPECT_EQ(head(state.Permanenz, 8), (std::vector<std::int32_t>{3, 3, 6, 5, 4, 3, K, K}));
    for (std::size_t i = 6; i <= 27; ++i) EXPECT_EQ(state.Permanenz[i], K) << i;
    // the other histories are not cut
    EXPECT_EQ(head(state.PermanenzAnzeige, 8), (std::vector<std::int32_t>{3, 3, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(state.PermanenzFavoriten[7], 1);
    EXPECT_EQ(state.PermanenzRestanten[7], 1);
    // the balance of the hit is offered as the new threshold, without a dialog
    EXPECT_EQ(state.SaldoNeu, 1000 - 5 - 6 + 36);
    EXPECT_EQ(s.form.fictitiousLossDialog.field, "1025");
    EXPECT_TRUE(s.windowSystem.modals.empty());
    // r5 repeats r1 in the cut history: nothing is bet
    EXPECT_TRUE(s.visibleCells().empty());
}

TEST(AfterHitRules, TheSpinAfterASevenNumberBetIsCutWithoutAHit) {
    const struct {
        const char* result;
        std::int32_t gewinn;
        std::vector<int> marked;
    } cases[] = {
        {"20", 0, {4, 5, 6, 7, 20}},  // without the cut all eight would differ: seven bets
        {"4", 36, {}},                // a hit on that spin cuts twice, to the same effect
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        Session s;
        s.spins({1, 2, 3, 4, 5, 6, 7});
        ASSERT_EQ(s.form.state.Satzsignal8, 1);
        s.spin(c.result);
        EXPECT_EQ(s.form.state.Gewinn, c.gewinn);
        EXPECT_EQ(s.form.state.Permanenz[5], 4);
        EXPECT_EQ(s.form.state.Permanenz[6], K);
        EXPECT_EQ(s.visibleCells(), c.marked);
    }
}

TEST(AfterHitRules, WithTheGameUntickedTheStopCutsEverySpin) {
    Session s;
    s.spins({1, 2, 3, 4, 5, 6, 7});
    s.input.apply(PlayerAction::check(1, false));
    for (int r : {8, 9, 10}) {
        s.spin(std::to_string(r));
        EXPECT_EQ(head(s.form.state.Permanenz, 7),
                  (std::vector<std::int32_t>{r, r, r - 1, r - 2, r - 3, r - 4, K}));
    }
}

// Results 1 to 6, then 1: a hit that leaves the five numbers 1, 3, 4, 5, 6 bet at a balance
// of 1025, with "Fiktiven Verlust abwarten" ticked.
struct AfterHitDialog : ::testing::Test {
    Session s;
    bool dialogWasOpen = false;
    void SetUp() override { s.input.apply(PlayerAction::check(2, true)); }
    void hit(std::function<void()> inDialog) {
        s.windowSystem.answerDialog = [this, inDialog](Dialog d) {
            ASSERT_EQ(d, Dialog::FictitiousLoss);
            dialogWasOpen = true;
            EXPECT_EQ(s.form.fictitiousLossDialog.field, "1025");  // the balance of the hit
            if (inDialog) inDialog();
        };
        s.spins({1, 2, 3, 4, 5, 6, 1});
        ASSERT_TRUE(dialogWasOpen);
        EXPECT_EQ(s.windowSystem.modals, std::vector<Dialog>{Dialog::FictitiousLoss});
        // the pipeline went on after the dialog
        EXPECT_EQ(s.text(EntryField), "");
        EXPECT_EQ(s.text(El::Label2), "1");
        EXPECT_EQ(s.form.state.EinsatzCoup, 5);
        EXPECT_EQ(s.betList(), (std::vector<int>{1, 3, 4, 5, 6}));
    }
};

TEST_F(AfterHitDialog, OkTakesTheOfferedBalanceAndTheMarksStayShown) {
    hit([&] { s.form.fictitiousLossDialog.confirm(); });
    EXPECT_EQ(s.form.state.FiktivEndsaldo, 1025);
    EXPECT_EQ(s.windowSystem.closed, std::vector<Dialog>{Dialog::FictitiousLoss});
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 3, 4, 5, 6}));
    EXPECT_EQ(s.windowSystem.focus.back(), FocusTarget::MainEntry);
}

TEST_F(AfterHitDialog, ALowerValueHidesTheMarksUntilTheBalanceHasFallenToIt) {
    hit([&] {
        s.form.fictitiousLossDialog.field = "975x";
        s.form.fictitiousLossDialog.confirm();  // rejected: the dialog stays open
        EXPECT_EQ(s.form.state.FiktivEndsaldo, 1000000);
        s.form.fictitiousLossDialog.field = "975";
        s.form.fictitiousLossDialog.confirm();
    });
    EXPECT_EQ(s.windowSystem.errors,
              std::vector<std::string>{"'975x' ist kein gültiger Integerwert."});
    EXPECT_EQ(s.form.state.FiktivEndsaldo, 975);
    EXPECT_TRUE(s.visibleCells().empty());
    EXPECT_EQ(s.text(StakeShown), "5");

    // Misses (always a number not seen before) lower the balance: 1020, 1014, 1007, ...;
    // the marks stay hidden until the first spin that ends at or below 975.
    bool shown = false;
    for (int r = 20; r <= 36 && !shown; ++r) {
        s.spin(std::to_string(r));
        ASSERT_EQ(s.form.state.Gewinn, 0);
        shown = !s.visibleCells().empty();
        EXPECT_EQ(shown, s.form.state.SaldoNeu <= 975) << s.form.state.SaldoNeu;
        EXPECT_EQ(s.form.state.EinsatzCoup, static_cast<std::int32_t>(s.betList().size()));
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(s.form.state.SaldoNeu, 971);
}

TEST_F(AfterHitDialog, TheCloseBoxChangesNothing) {
    hit(nullptr);
    EXPECT_EQ(s.form.state.FiktivEndsaldo, 1000000);
    EXPECT_TRUE(s.windowSystem.closed.empty());
    EXPECT_EQ(s.form.fictitiousLossDialog.field, "1025");  // the field keeps the offered balance
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 3, 4, 5, 6}));

    // opened later from the menu, the dialog still offers the balance of the last hit
    s.windowSystem.answerDialog = [&](Dialog) { s.form.fictitiousLossDialog.confirm(); };
    s.spin("30");
    s.input.run(WindowCommand::OpenFictitiousLoss);
    EXPECT_EQ(s.form.state.FiktivEndsaldo, 1025);
}

TEST(AfterHitRules, TheFirstSpinNeverOpensTheDialog) {
    Session s;
    s.input.apply(PlayerAction::check(2, true));
    s.form.state.Satzliste.fill(KeineZahl);
    s.form.state.Satzliste[8] = 8;
    s.spin("8");
    EXPECT_EQ(s.form.state.Gewinn, 0);
    EXPECT_TRUE(s.windowSystem.modals.empty());
    EXPECT_EQ(s.form.fictitiousLossDialog.field, "1000000");
}

}  // namespace
}  // namespace zandolor::test
