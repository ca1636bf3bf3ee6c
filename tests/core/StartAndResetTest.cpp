/*
 * Checks how a play begins, is reset and is changed through its dialogs. The start sequence sets
 * figures and labels once and leaves a running play as it is; a reset cancels the bets but keeps
 * the counter and the balance. For the dialogs a callback types into the field and confirms while
 * the dialog is open, and the text is either converted and taken over or refused with the figures
 * untouched. Some labels lag behind the figures until the next spin rewrites them, and the
 * expectations rely on that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Glossary.h"
#include "core/IntegerConversion.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

// A template because the histories differ in length and hence in type; one entry other than
// KeineZahl makes it false.
template <class H>
bool allKeineZahl(const H& h) {
    return std::all_of(h.begin(), h.end(), [](std::int32_t v) { return v == KeineZahl; });
}

TEST(StartSequence, BringsThePlayIntoItsStartingCondition) {
    // Built without Session, which has already run the start, so that the condition before it can
    // be checked too.
    RecordingWindowSystem windowSystem;
    windowSystem.date = "03.07.2026";
    MainWindowLogic form(windowSystem);
    // process start: every figure and entry 0, the grid and labels as designed
    EXPECT_EQ(form.state.Permanenz[50], 0);
    // Zero is a playable number, so zeroed entries could be taken for results or bets until start
    // replaces them with KeineZahl.
    EXPECT_EQ(form.state.Satzliste[36], 0);
    EXPECT_TRUE(form.cellVisible(0));

    form.start();

    const PlayState& state = form.state;
    EXPECT_EQ(state.FiktivEndsaldo, 1000000);
    EXPECT_EQ(state.Anfangssaldo, 1000);
    EXPECT_EQ(state.SaldoNeu, 1000);
    EXPECT_EQ(state.CoupZaehler, 0);
    EXPECT_EQ(state.EinsatzCoup, 0);
    EXPECT_EQ(state.Gewinn, 0);
    EXPECT_EQ(state.Gesamteinsatz, 0);
    EXPECT_TRUE(allKeineZahl(state.Permanenz));
    EXPECT_TRUE(allKeineZahl(state.PermanenzAnzeige));
    EXPECT_TRUE(allKeineZahl(state.PermanenzRestanten));
    EXPECT_TRUE(allKeineZahl(state.PermanenzFavoriten));
    EXPECT_TRUE(allKeineZahl(state.Satzliste));
    // These are marks of 0 or 1 per number and not results, so their empty value is 0.
    for (std::int32_t g : state.RestantenGefallen.values()) EXPECT_EQ(g, 0);
    for (int n = 0; n <= 36; ++n) EXPECT_FALSE(form.cellVisible(n)) << n;

    EXPECT_EQ(form.window.text(DateLine), "03.07.2026");
    EXPECT_EQ(form.window.text(StartingBalanceShown), "1000");
    // The balance label shows 0 although SaldoNeu is 1000 already; the first spin writes the real
    // figure.
    for (El e : {StakeShown, WinShown, BalanceShown})
        EXPECT_EQ(form.window.text(e), "0") << MainWindowModel::nameOf(e);
    EXPECT_EQ(form.window.text(SpinCounter), "--");
    // The design text stays, so confirming at once records the number zero.
    EXPECT_EQ(form.window.text(EntryField), "00");

    EXPECT_EQ(windowSystem.stayOnTop, std::vector<bool>{true});
    EXPECT_EQ(windowSystem.focus, std::vector<FocusTarget>{FocusTarget::MainEntry});
    EXPECT_TRUE(windowSystem.modals.empty());
    EXPECT_TRUE(windowSystem.errors.empty());
}

TEST(StartSequence, RunsOnlyOnce) {
    Session s;
    s.spins({1, 2, 3, 4, 5});
    // Differs from the date already shown, so a second run of the start would be visible in the
    // label.
    s.windowSystem.date = "16.12.2026";
    s.form.startingBalanceDialog.field = "77";
    const PlayState before = s.form.state;

    s.form.start();  // the main window is active again, e.g. after a dialog

    EXPECT_EQ(s.form.state.Permanenz, before.Permanenz);
    EXPECT_EQ(s.form.state.CoupZaehler, 5);
    EXPECT_EQ(s.form.state.Anfangssaldo, 1000);
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.text(DateLine), "15.12.2026");
    EXPECT_EQ(s.windowSystem.stayOnTop.size(), 1u);
}

// Seven different results leave seven bets and the signals 6 to 8 set. The reset removes the bets,
// but neither the signals nor the stake shown.
TEST(Reset, CancelsTheBetsAndEmptiesOnlyTheDistinctRunHistory) {
    Session s;
    s.spins({1, 2, 3, 4, 5, 6, 7});    // seven numbers bet, Satzsignal8 set
    s.form.state.Anfangssaldo = 1200;  // as if changed in the dialog
    const PlayState before = s.form.state;
    const auto focusRequests = s.windowSystem.focus.size();

    s.input.apply(PlayerAction::reset());

    // A reference, so the checks after the next spin read the new values, while before stays a
    // separate copy.
    const PlayState& state = s.form.state;
    EXPECT_EQ(s.text(StartingBalanceShown), "1200");
    EXPECT_TRUE(allKeineZahl(state.Permanenz));
    EXPECT_TRUE(allKeineZahl(state.Satzliste));
    EXPECT_TRUE(s.visibleCells().empty());
    EXPECT_EQ(state.EinsatzCoup, 0);
    EXPECT_EQ(s.windowSystem.focus.size(), focusRequests + 1);
    EXPECT_EQ(s.windowSystem.focus.back(), FocusTarget::MainEntry);
    // everything else stays
    EXPECT_EQ(state.PermanenzAnzeige, before.PermanenzAnzeige);
    EXPECT_EQ(state.PermanenzRestanten, before.PermanenzRestanten);
    EXPECT_EQ(state.PermanenzFavoriten, before.PermanenzFavoriten);
    EXPECT_EQ(state.CoupZaehler, 7);
    EXPECT_EQ(state.Gesamteinsatz, before.Gesamteinsatz);
    EXPECT_EQ(state.SaldoNeu, before.SaldoNeu);
    EXPECT_EQ(state.Gewinn, before.Gewinn);
    EXPECT_EQ(state.Satzsignal6, 1);
    EXPECT_EQ(state.Satzsignal7, 1);
    EXPECT_EQ(state.Satzsignal8, 1);
    // The label lags behind: EinsatzCoup is 0 already, but the text still shows the seven bets of
    // the last spin.
    EXPECT_EQ(s.text(StakeShown), "7");
    EXPECT_EQ(s.text(El::Label2), "7");
    EXPECT_EQ(s.text(SpinCounter), "7");

    // The next spin is counted on, pays nothing although 7 was bet, and costs nothing; its
    // result stands alone in the distinct-run history.
    const std::int32_t gesamt = state.Gesamteinsatz;
    // With an empty list and a stake of 0 there is nothing to pay or charge. Entries 0 and 1 both
    // hold the new 7; in PermanenzAnzeige the earlier 7 and the 6 follow, in the emptied Permanenz
    // only KeineZahl.
    s.spin("7");
    EXPECT_EQ(state.CoupZaehler, 8);
    EXPECT_EQ(state.Gewinn, 0);
    EXPECT_EQ(state.Gesamteinsatz, gesamt);
    EXPECT_EQ(head(state.Permanenz, 4), (std::vector<std::int32_t>{7, 7, K, K}));
    EXPECT_EQ(head(state.PermanenzAnzeige, 4), (std::vector<std::int32_t>{7, 7, 7, 6}));
    EXPECT_TRUE(s.visibleCells().empty());
}

// One text typed into a dialog and whether OK should take it.
struct DialogCase {
    const char* typed;
    bool accepted;
};

TEST(StartingBalanceDialog, OkTakesTheFieldOrRejectsItAndStaysOpen) {
    // Leading blanks and a signed hexadecimal value convert, -$10 to -16; a trailing blank, an
    // empty field and the letter O among the digits do not.
    const DialogCase cases[] = {{"500", true},   {"   500", true}, {"-$10", true},
                                {"500 ", false}, {"", false},      {"5OO", false}};
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Session s;
        s.spins({1, 2, 3});
        const PlayState before = s.form.state;
        // Runs while the dialog is open, so it must be installed before the command that opens it.
        s.windowSystem.answerDialog = [&](Dialog d) {
            ASSERT_EQ(d, Dialog::StartingBalance);
            s.form.startingBalanceDialog.activate();
            s.form.startingBalanceDialog.field = c.typed;
            s.form.startingBalanceDialog.confirm();
        };
        s.input.run(WindowCommand::OpenStartingBalance);

        EXPECT_EQ(s.windowSystem.modals, std::vector<Dialog>{Dialog::StartingBalance});
        // The last request is for this field even after an accepted OK: unlike the other dialog,
        // this one does not send the focus back to the main entry.
        EXPECT_EQ(s.windowSystem.focus.back(), FocusTarget::StartingBalanceField);
        if (c.accepted) {
            const std::int32_t v = *tryStrToInt(c.typed);
            EXPECT_TRUE(s.windowSystem.errors.empty());
            EXPECT_EQ(s.windowSystem.closed, std::vector<Dialog>{Dialog::StartingBalance});
            EXPECT_EQ(s.form.state.Anfangssaldo, v);
            EXPECT_EQ(s.form.state.SaldoNeu, v);
            EXPECT_EQ(s.text(StartingBalanceShown), c.typed);  // as typed, blanks included
        } else {
            EXPECT_EQ(s.windowSystem.errors,
                      std::vector<std::string>{std::string("'") + c.typed +
                                               "' ist kein gültiger Integerwert."});
            EXPECT_TRUE(s.windowSystem.closed.empty());  // the dialog stays open
            EXPECT_EQ(s.form.startingBalanceDialog.field, c.typed);
            EXPECT_EQ(s.form.state.Anfangssaldo, before.Anfangssaldo);
            EXPECT_EQ(s.form.state.SaldoNeu, before.SaldoNeu);
            EXPECT_EQ(s.text(StartingBalanceShown), "1000");
        }
        EXPECT_EQ(s.text(BalanceShown), "1000");  // rewritten only by the next spin
        EXPECT_EQ(s.form.state.CoupZaehler, 3);
        EXPECT_EQ(s.form.state.Permanenz, before.Permanenz);
        // Three different results are fewer than the five from which bets begin.
        EXPECT_EQ(s.visibleCells(), std::vector<int>{});
    }
}

// One opening sees a rejection and then a success, so confirm must work again after an error.
TEST(StartingBalanceDialog, BlanksStayInTheLabelUntilReset) {
    Session s;
    s.windowSystem.answerDialog = [&](Dialog) {
        s.form.startingBalanceDialog.field = "abc";
        s.form.startingBalanceDialog.confirm();  // rejected, the dialog stays open
        s.form.startingBalanceDialog.field = "  800";
        s.form.startingBalanceDialog.confirm();
    };
    s.input.run(WindowCommand::OpenStartingBalance);
    EXPECT_EQ(s.windowSystem.errors.size(), 1u);
    EXPECT_EQ(s.text(StartingBalanceShown), "  800");
    s.spin("9");
    EXPECT_EQ(s.text(StartingBalanceShown), "  800");
    EXPECT_EQ(s.text(BalanceShown), "800");
    // Reset writes the label from the number, so the blanks that the dialog had copied as typed
    // disappear.
    s.input.apply(PlayerAction::reset());
    EXPECT_EQ(s.text(StartingBalanceShown), "800");
    // the dialog keeps its text for the next opening
    EXPECT_EQ(s.form.startingBalanceDialog.field, "  800");
}

TEST(FictitiousLossDialog, OkTakesTheFieldOrRejectsItAndStaysOpen) {
    const DialogCase cases[] = {
        {"980", true}, {"  -20", true}, {"0x10", true}, {"9 8", false}, {"", false}};
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Session s;
        // The start has already requested the focus, so the change is counted from here.
        const auto focusRequests = s.windowSystem.focus.size();
        s.windowSystem.answerDialog = [&](Dialog d) {
            ASSERT_EQ(d, Dialog::FictitiousLoss);
            s.form.fictitiousLossDialog.field = c.typed;
            s.form.fictitiousLossDialog.confirm();
        };
        s.input.run(WindowCommand::OpenFictitiousLoss);
        EXPECT_EQ(s.windowSystem.modals, std::vector<Dialog>{Dialog::FictitiousLoss});
        if (c.accepted) {
            EXPECT_EQ(s.form.state.FiktivEndsaldo, *tryStrToInt(c.typed));
            EXPECT_EQ(s.windowSystem.closed, std::vector<Dialog>{Dialog::FictitiousLoss});
            EXPECT_EQ(s.windowSystem.focus.size(), focusRequests + 1);
            EXPECT_EQ(s.windowSystem.focus.back(), FocusTarget::MainEntry);
        } else {
            EXPECT_EQ(s.form.state.FiktivEndsaldo, 1000000);
            EXPECT_EQ(s.windowSystem.errors.size(), 1u);
            EXPECT_TRUE(s.windowSystem.closed.empty());
            EXPECT_EQ(s.form.fictitiousLossDialog.field, c.typed);
            EXPECT_EQ(s.windowSystem.focus.size(), focusRequests);
        }
        EXPECT_EQ(s.form.state.Anfangssaldo, 1000);
        EXPECT_EQ(s.text(StartingBalanceShown), "1000");
    }
}

TEST(Dialogs, TheCloseBoxChangesNothing) {
    Session s;
    s.spins({4, 5});
    const PlayState before = s.form.state;
    // Both texts would convert, so a close box that took them over would show up as 1 and 2 in the
    // figures.
    s.form.startingBalanceDialog.field = "1";
    s.form.fictitiousLossDialog.field = "2";
    s.input.run(WindowCommand::OpenStartingBalance);  // no answerDialog: closed with the close box
    s.input.run(WindowCommand::OpenFictitiousLoss);
    s.form.start();
    EXPECT_EQ(s.form.state.Anfangssaldo, before.Anfangssaldo);
    EXPECT_EQ(s.form.state.FiktivEndsaldo, before.FiktivEndsaldo);
    EXPECT_EQ(s.form.state.Permanenz, before.Permanenz);
    EXPECT_EQ(s.form.state.CoupZaehler, 2);
    EXPECT_EQ(s.text(StartingBalanceShown), "1000");
    EXPECT_EQ(s.form.startingBalanceDialog.field, "1");
    EXPECT_EQ(s.form.fictitiousLossDialog.field, "2");
}

TEST(MainWindowCommands, MenuStayOnTopAndFocus) {
    // Pairs a menu command with the dialog it must open; a fresh session per row keeps the list of
    // opened dialogs at one entry.
    const struct {
        void (MainWindowLogic::*command)();
        Dialog dialog;
        const char* caption;
    } menu[] = {
        {&MainWindowLogic::openStartingBalance, Dialog::StartingBalance, "Anfangssaldo"},
        {&MainWindowLogic::openFictitiousLoss, Dialog::FictitiousLoss, "Fiktiver Verlust"},
        {&MainWindowLogic::openQuit, Dialog::Quit, "Beenden?"},
        {&MainWindowLogic::openAbout, Dialog::About, "Zandolor 3.0"},
    };
    for (const auto& m : menu) {
        Session s;
        (s.form.*m.command)();
        EXPECT_EQ(s.windowSystem.modals, std::vector<Dialog>{m.dialog}) << m.caption;
        EXPECT_EQ(dialogCaption(m.dialog), m.caption);
    }

    Session s;
    s.input.run(WindowCommand::NormalBand);
    s.input.run(WindowCommand::StayOnTop);
    // The first true comes from the start, the other two values from the commands.
    EXPECT_EQ(s.windowSystem.stayOnTop, (std::vector<bool>{true, false, true}));
    s.windowSystem.focus.clear();
    s.input.run(WindowCommand::FocusEntry);
    EXPECT_EQ(s.windowSystem.focus, std::vector<FocusTarget>{FocusTarget::MainEntry});
}

}  // namespace
}  // namespace zandolor::test
