#include <gtest/gtest.h>

#include <algorithm>

#include "core/IntegerConversion.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

template <std::size_t N>
bool allKeineZahl(const std::array<std::int32_t, N>& h) {
    return std::all_of(h.begin(), h.end(), [](std::int32_t v) { return v == KeineZahl; });
}

TEST(StartSequence, BringsThePlayIntoItsStartingCondition) {
    RecordingWindowSystem ws;
    ws.date = "03.07.2026";
    TForm1 form(ws);
    // process start: every figure and entry 0, the grid and labels as designed
    EXPECT_EQ(form.st.Permanenz[50], 0);
    EXPECT_EQ(form.st.Satzliste[36], 0);
    EXPECT_TRUE(form.cellVisible(0));

    form.FormActivate();

    const PlayState& st = form.st;
    EXPECT_EQ(st.FiktivEndsaldo, 1000000);
    EXPECT_EQ(st.Anfangssaldo, 1000);
    EXPECT_EQ(st.SaldoNeu, 1000);
    EXPECT_EQ(st.CoupZaehler, 0);
    EXPECT_EQ(st.EinsatzCoup, 0);
    EXPECT_EQ(st.Gewinn, 0);
    EXPECT_EQ(st.Gesamteinsatz, 0);
    EXPECT_TRUE(allKeineZahl(st.Permanenz));
    EXPECT_TRUE(allKeineZahl(st.PermanenzAnzeige));
    EXPECT_TRUE(allKeineZahl(st.PermanenzRestanten));
    EXPECT_TRUE(allKeineZahl(st.PermanenzFavoriten));
    EXPECT_TRUE(allKeineZahl(st.Satzliste));
    for (std::int32_t g : st.RestantenGefallen) EXPECT_EQ(g, 0);
    for (int n = 0; n <= 36; ++n) EXPECT_FALSE(form.cellVisible(n)) << n;

    EXPECT_EQ(form.ui.text(El::Label80), "03.07.2026");
    EXPECT_EQ(form.ui.text(El::Label30), "1000");
    for (El e : {El::Label32, El::Label39, El::Label36})
        EXPECT_EQ(form.ui.text(e), "0") << MainWindowModel::nameOf(e);
    EXPECT_EQ(form.ui.text(El::Label99), "--");
    EXPECT_EQ(form.ui.text(El::Edit1), "00");

    EXPECT_EQ(ws.stayOnTop, std::vector<bool>{true});
    EXPECT_EQ(ws.focus, std::vector<FocusTarget>{FocusTarget::MainEdit1});
    EXPECT_TRUE(ws.modals.empty());
    EXPECT_TRUE(ws.errors.empty());
}

TEST(StartSequence, RunsOnlyOnce) {
    Session s;
    s.spins({1, 2, 3, 4, 5});
    s.ws.date = "16.12.2026";
    s.form.Form2.Edit1 = "77";
    const PlayState before = s.form.st;

    s.form.FormActivate();  // the main window is active again, e.g. after a dialog

    EXPECT_EQ(s.form.st.Permanenz, before.Permanenz);
    EXPECT_EQ(s.form.st.CoupZaehler, 5);
    EXPECT_EQ(s.form.st.Anfangssaldo, 1000);
    EXPECT_EQ(s.visibleCells(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.text(El::Label80), "15.12.2026");
    EXPECT_EQ(s.ws.stayOnTop.size(), 1u);
}

TEST(Reset, CancelsTheBetsAndEmptiesOnlyTheDistinctRunHistory) {
    Session s;
    s.spins({1, 2, 3, 4, 5, 6, 7});  // seven numbers bet, Satzsignal8 set
    s.form.st.Anfangssaldo = 1200;   // as if changed in the dialog
    const PlayState before = s.form.st;
    const auto focusRequests = s.ws.focus.size();

    s.input.apply(PlayerAction::reset());

    const PlayState& st = s.form.st;
    EXPECT_EQ(s.text(El::Label30), "1200");
    EXPECT_TRUE(allKeineZahl(st.Permanenz));
    EXPECT_TRUE(allKeineZahl(st.Satzliste));
    EXPECT_TRUE(s.visibleCells().empty());
    EXPECT_EQ(st.EinsatzCoup, 0);
    EXPECT_EQ(s.ws.focus.size(), focusRequests + 1);
    EXPECT_EQ(s.ws.focus.back(), FocusTarget::MainEdit1);
    // everything else stays
    EXPECT_EQ(st.PermanenzAnzeige, before.PermanenzAnzeige);
    EXPECT_EQ(st.PermanenzRestanten, before.PermanenzRestanten);
    EXPECT_EQ(st.PermanenzFavoriten, before.PermanenzFavoriten);
    EXPECT_EQ(st.CoupZaehler, 7);
    EXPECT_EQ(st.Gesamteinsatz, before.Gesamteinsatz);
    EXPECT_EQ(st.SaldoNeu, before.SaldoNeu);
    EXPECT_EQ(st.Gewinn, before.Gewinn);
    EXPECT_EQ(st.Satzsignal6, 1);
    EXPECT_EQ(st.Satzsignal7, 1);
    EXPECT_EQ(st.Satzsignal8, 1);
    EXPECT_EQ(s.text(El::Label32), "7");
    EXPECT_EQ(s.text(El::Label2), "7");
    EXPECT_EQ(s.text(El::Label99), "7");

    // The next spin is counted on, pays nothing although 7 was bet, and costs nothing; its
    // result stands alone in the distinct-run history.
    const std::int32_t gesamt = st.Gesamteinsatz;
    s.spin("7");
    EXPECT_EQ(st.CoupZaehler, 8);
    EXPECT_EQ(st.Gewinn, 0);
    EXPECT_EQ(st.Gesamteinsatz, gesamt);
    EXPECT_EQ(head(st.Permanenz, 4), (std::vector<std::int32_t>{7, 7, K, K}));
    EXPECT_EQ(head(st.PermanenzAnzeige, 4), (std::vector<std::int32_t>{7, 7, 7, 6}));
    EXPECT_TRUE(s.visibleCells().empty());
}

struct DialogCase {
    const char* typed;
    bool accepted;
};

TEST(StartingBalanceDialog, OkTakesTheFieldOrRejectsItAndStaysOpen) {
    const DialogCase cases[] = {{"500", true},   {"   500", true}, {"-$10", true},
                                {"500 ", false}, {"", false},      {"5OO", false}};
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Session s;
        s.spins({1, 2, 3});
        const PlayState before = s.form.st;
        s.ws.onModal = [&](Dialog d) {
            ASSERT_EQ(d, Dialog::TForm2);
            s.form.Form2.FormActivate();
            s.form.Form2.Edit1 = c.typed;
            s.form.Form2.Button1Click();
        };
        s.input.run(WindowCommand::OpenStartingBalance);

        EXPECT_EQ(s.ws.modals, std::vector<Dialog>{Dialog::TForm2});
        EXPECT_EQ(s.ws.focus.back(), FocusTarget::Form2Edit1);
        if (c.accepted) {
            const std::int32_t v = *tryStrToInt(c.typed);
            EXPECT_TRUE(s.ws.errors.empty());
            EXPECT_EQ(s.ws.closed, std::vector<Dialog>{Dialog::TForm2});
            EXPECT_EQ(s.form.st.Anfangssaldo, v);
            EXPECT_EQ(s.form.st.SaldoNeu, v);
            EXPECT_EQ(s.text(El::Label30), c.typed);  // as typed, blanks included
        } else {
            EXPECT_EQ(s.ws.errors, std::vector<std::string>{std::string("'") + c.typed +
                                                            "' ist kein gültiger Integerwert."});
            EXPECT_TRUE(s.ws.closed.empty());  // the dialog stays open
            EXPECT_EQ(s.form.Form2.Edit1, c.typed);
            EXPECT_EQ(s.form.st.Anfangssaldo, before.Anfangssaldo);
            EXPECT_EQ(s.form.st.SaldoNeu, before.SaldoNeu);
            EXPECT_EQ(s.text(El::Label30), "1000");
        }
        EXPECT_EQ(s.text(El::Label36), "1000");  // rewritten only by the next spin
        EXPECT_EQ(s.form.st.CoupZaehler, 3);
        EXPECT_EQ(s.form.st.Permanenz, before.Permanenz);
        EXPECT_EQ(s.visibleCells(), std::vector<int>{});
    }
}

TEST(StartingBalanceDialog, BlanksStayInTheLabelUntilReset) {
    Session s;
    s.ws.onModal = [&](Dialog) {
        s.form.Form2.Edit1 = "abc";
        s.form.Form2.Button1Click();  // rejected, the dialog stays open
        s.form.Form2.Edit1 = "  800";
        s.form.Form2.Button1Click();
    };
    s.input.run(WindowCommand::OpenStartingBalance);
    EXPECT_EQ(s.ws.errors.size(), 1u);
    EXPECT_EQ(s.text(El::Label30), "  800");
    s.spin("9");
    EXPECT_EQ(s.text(El::Label30), "  800");
    EXPECT_EQ(s.text(El::Label36), "800");
    s.input.apply(PlayerAction::reset());
    EXPECT_EQ(s.text(El::Label30), "800");
    // the dialog keeps its text for the next opening
    EXPECT_EQ(s.form.Form2.Edit1, "  800");
}

TEST(FictitiousLossDialog, OkTakesTheFieldOrRejectsItAndStaysOpen) {
    const DialogCase cases[] = {
        {"980", true}, {"  -20", true}, {"0x10", true}, {"9 8", false}, {"", false}};
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.typed);
        Session s;
        const auto focusRequests = s.ws.focus.size();
        s.ws.onModal = [&](Dialog d) {
            ASSERT_EQ(d, Dialog::TForm11);
            s.form.Form11.Edit1 = c.typed;
            s.form.Form11.Button1Click();
        };
        s.input.run(WindowCommand::OpenFictitiousLoss);
        EXPECT_EQ(s.ws.modals, std::vector<Dialog>{Dialog::TForm11});
        if (c.accepted) {
            EXPECT_EQ(s.form.st.FiktivEndsaldo, *tryStrToInt(c.typed));
            EXPECT_EQ(s.ws.closed, std::vector<Dialog>{Dialog::TForm11});
            EXPECT_EQ(s.ws.focus.size(), focusRequests + 1);
            EXPECT_EQ(s.ws.focus.back(), FocusTarget::MainEdit1);
        } else {
            EXPECT_EQ(s.form.st.FiktivEndsaldo, 1000000);
            EXPECT_EQ(s.ws.errors.size(), 1u);
            EXPECT_TRUE(s.ws.closed.empty());
            EXPECT_EQ(s.form.Form11.Edit1, c.typed);
            EXPECT_EQ(s.ws.focus.size(), focusRequests);
        }
        EXPECT_EQ(s.form.st.Anfangssaldo, 1000);
        EXPECT_EQ(s.text(El::Label30), "1000");
    }
}

TEST(Dialogs, TheCloseBoxChangesNothing) {
    Session s;
    s.spins({4, 5});
    const PlayState before = s.form.st;
    s.form.Form2.Edit1 = "1";
    s.form.Form11.Edit1 = "2";
    s.input.run(WindowCommand::OpenStartingBalance);  // no onModal: closed with the close box
    s.input.run(WindowCommand::OpenFictitiousLoss);
    s.form.FormActivate();
    EXPECT_EQ(s.form.st.Anfangssaldo, before.Anfangssaldo);
    EXPECT_EQ(s.form.st.FiktivEndsaldo, before.FiktivEndsaldo);
    EXPECT_EQ(s.form.st.Permanenz, before.Permanenz);
    EXPECT_EQ(s.form.st.CoupZaehler, 2);
    EXPECT_EQ(s.text(El::Label30), "1000");
    EXPECT_EQ(s.form.Form2.Edit1, "1");
    EXPECT_EQ(s.form.Form11.Edit1, "2");
}

TEST(MainWindowCommands, MenuStayOnTopAndFocus) {
    const struct {
        void (TForm1::*command)();
        Dialog dialog;
        const char* caption;
    } menu[] = {
        {&TForm1::Anfangssaldoeingeben1Click, Dialog::TForm2, "Anfangssaldo"},
        {&TForm1::N2Sp1Click, Dialog::TForm11, "Fiktiver Verlust"},
        {&TForm1::Beenden1Click, Dialog::TForm4, "Beenden?"},
        {&TForm1::Info2Click, Dialog::TForm10, "Zandolor 3.0"},
    };
    for (const auto& m : menu) {
        Session s;
        (s.form.*m.command)();
        EXPECT_EQ(s.ws.modals, std::vector<Dialog>{m.dialog}) << m.caption;
        EXPECT_EQ(dialogCaption(m.dialog), m.caption);
    }

    Session s;
    s.input.run(WindowCommand::NormalBand);
    s.input.run(WindowCommand::StayOnTop);
    EXPECT_EQ(s.ws.stayOnTop, (std::vector<bool>{true, false, true}));
    s.ws.focus.clear();
    s.input.run(WindowCommand::FocusEntry);
    EXPECT_EQ(s.ws.focus, std::vector<FocusTarget>{FocusTarget::MainEdit1});
}

}  // namespace
}  // namespace zandolor::test
