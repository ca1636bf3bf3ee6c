#include <gtest/gtest.h>

#include <limits>

#include "core/Glossary.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

// All four histories at once, to see that a step changed none of them.
struct Histories {
    std::array<std::int32_t, 51> p, f;
    std::array<std::int32_t, 13> a;
    std::array<std::int32_t, 81> r;
    explicit Histories(const PlayState& s)
        : p(s.Permanenz.values()),
          f(s.PermanenzFavoriten.values()),
          a(s.PermanenzAnzeige.values()),
          r(s.PermanenzRestanten.values()) {}
    bool operator==(const Histories&) const = default;
};

TEST(SpinPipeline, TheDesignEntryZeroRecordsTheNumberZero) {
    Session s;
    s.form.spin();  // Edit1 still holds its design text "00"
    EXPECT_TRUE(s.windowSystem.errors.empty());
    EXPECT_EQ(s.form.state.Permanenz[0], 0);
    EXPECT_EQ(s.form.state.PermanenzAnzeige[1], 0);
    EXPECT_EQ(s.text(El::Label2), "0");
    EXPECT_EQ(s.text(EntryField), "");
    EXPECT_EQ(s.text(SpinCounter), "1");
    EXPECT_EQ(s.windowSystem.focus.back(), FocusTarget::MainEntry);
}

TEST(SpinPipeline, EntriesAreConvertedOrRejectedWithTheErrorBox) {
    const struct {
        const char* entry;
        std::optional<std::int32_t> stored;
    } cases[] = {
        {"   7", 7},
        {"+5", 5},
        {"$1F", 31},
        {"0x1F", 31},
        {"-$1", -1},
        {"37", 37},
        {"40", 40},
        {"-5", -5},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"7 ", std::nullopt},
        {"2147483648", std::nullopt},
        {"\t7", std::nullopt},
        {"sieben", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Session s;
        s.spin("3");
        s.spin(c.entry);
        if (c.stored) {
            EXPECT_TRUE(s.windowSystem.errors.empty());
            // entry 0 and 1 of every history hold the value after the shift
            const PlayState& st = s.form.state;
            for (std::int32_t v :
                 {st.Permanenz[0], st.Permanenz[1], st.PermanenzAnzeige[1],
                  st.PermanenzRestanten[1], st.PermanenzFavoriten[1], st.PermanenzAnzeige[0]})
                EXPECT_EQ(v, *c.stored);
            EXPECT_EQ(s.form.state.PermanenzAnzeige[2], 3);
        } else {
            EXPECT_EQ(s.windowSystem.errors,
                      std::vector<std::string>{std::string("'") + c.entry +
                                               "' ist kein gültiger Integerwert."});
            EXPECT_EQ(s.form.state.PermanenzAnzeige[0], 3);
            EXPECT_EQ(s.form.state.PermanenzAnzeige[2], K);
        }
        EXPECT_EQ(s.form.state.CoupZaehler, 2);
    }
}

// Results 1 to 6, then 1: the seventh spin hits, pays 36 and leaves the five numbers
// 1, 6, 5, 4, 3 bet for the next spin.
struct AfterAHit : ::testing::Test {
    Session s;
    void SetUp() override {
        s.spins({1, 2, 3, 4, 5, 6, 1});
        ASSERT_EQ(s.form.state.Gewinn, 36);
        ASSERT_EQ(s.text(WinShown), "36");
        ASSERT_EQ(s.visibleCells(), (std::vector<int>{1, 3, 4, 5, 6}));
        ASSERT_EQ(s.form.state.Gesamteinsatz, -25);  // stake 5 on spin 6, stake 6 and a hit on 7
    }
};

TEST_F(AfterAHit, ARejectedEntryStopsAfterTheEntryStepWithTheFirstStepsDone) {
    const Histories before(s.form.state);
    const auto satzliste = s.form.state.Satzliste;
    const auto focusRequests = s.windowSystem.focus.size();

    s.spin("1 2");

    EXPECT_EQ(s.windowSystem.errors,
              std::vector<std::string>{"'1 2' ist kein gültiger Integerwert."});
    // steps 1 to 4 are done
    EXPECT_EQ(s.form.state.Gewinn, 0);
    EXPECT_EQ(s.text(WinShown), "36");
    EXPECT_TRUE(s.visibleCells().empty());
    EXPECT_EQ(s.siebenerliste(), std::vector<std::string>(7, "--"));
    EXPECT_EQ(s.form.state.CoupZaehler, 8);
    EXPECT_EQ(s.text(SpinCounter), "8");
    EXPECT_GT(s.windowSystem.focus.size(), focusRequests);
    EXPECT_EQ(s.windowSystem.focus.back(), FocusTarget::MainEntry);
    // nothing after them
    EXPECT_EQ(s.text(EntryField), "1 2");
    EXPECT_TRUE(Histories(s.form.state) == before);
    EXPECT_EQ(s.form.state.Satzliste, satzliste);
    EXPECT_EQ(s.form.state.EinsatzCoup, 5);
    EXPECT_EQ(s.form.state.Gesamteinsatz, -25);
    EXPECT_EQ(s.form.state.SaldoNeu, 1025);
    EXPECT_EQ(s.text(StakeShown), "5");
    EXPECT_EQ(s.text(BalanceShown), "1025");
    EXPECT_EQ(s.text(El::Label2), "1");
    EXPECT_EQ(s.form.fictitiousLossDialog.field, "1025");
    EXPECT_TRUE(s.windowSystem.modals.empty());

    // The next accepted entry is settled against the bets shown before the rejected one.
    s.spin("4");
    EXPECT_TRUE(s.windowSystem.errors.size() == 1);
    EXPECT_EQ(s.form.state.CoupZaehler, 9);
    EXPECT_EQ(s.form.state.Gewinn, 36);
    EXPECT_EQ(s.form.state.Gesamteinsatz, -25 + 5 - 36);
    EXPECT_EQ(s.text(BalanceShown), "1056");
}

TEST_F(AfterAHit, AMissAfterARejectedEntryStillChargesTheOldStake) {
    s.spin("");
    s.spin("20");
    EXPECT_EQ(s.form.state.Gewinn, 0);
    EXPECT_EQ(s.form.state.SaldoNeu, 1025 - 5);
}

TEST(SpinPipeline, ConfirmingTwiceInARowRejectsTheEmptyField) {
    Session s;
    s.spin("17");
    const Histories before(s.form.state);
    s.form.spin();
    EXPECT_EQ(s.windowSystem.errors, std::vector<std::string>{"'' ist kein gültiger Integerwert."});
    EXPECT_EQ(s.form.state.CoupZaehler, 2);
    EXPECT_EQ(s.text(SpinCounter), "2");
    EXPECT_TRUE(Histories(s.form.state) == before);
    // correcting and confirming again goes on normally
    s.spin("18");
    EXPECT_EQ(s.form.state.CoupZaehler, 3);
    EXPECT_EQ(head(s.form.state.PermanenzAnzeige, 4), (std::vector<std::int32_t>{18, 18, 17, K}));
}

// The dialog "Fiktiver Verlust" opens in the middle of the pipeline; what it sees shows which
// steps ran before it and which did not.
TEST(SpinPipeline, StepsBeforeAndAfterTheAfterHitDialogRunInTheirOrder) {
    Session s;
    s.spins({12, 5, 30, 7, 19});
    s.input.apply(PlayerAction::check(2, true));
    bool seen = false;
    s.windowSystem.answerDialog = [&](Dialog d) {
        ASSERT_EQ(d, Dialog::FictitiousLoss);
        seen = true;
        const PlayState& state = s.form.state;
        // entry, settlement and balance are done
        EXPECT_EQ(state.CoupZaehler, 6);
        EXPECT_EQ(state.Permanenz[0], 30);
        EXPECT_EQ(state.Gewinn, 36);
        EXPECT_EQ(s.text(WinShown), "36");
        EXPECT_EQ(s.text(BalanceShown), "1031");
        EXPECT_EQ(s.form.fictitiousLossDialog.field, "1031");
        // the shift, the column, the games, the stake and the clearing are not
        EXPECT_EQ(state.Permanenz[1], 19);
        EXPECT_EQ(state.PermanenzAnzeige[1], 19);
        EXPECT_EQ(s.text(El::Label2), "19");
        EXPECT_TRUE(s.visibleCells().empty());
        EXPECT_EQ(s.betList(), (std::vector<int>{5, 7, 12, 19, 30}));
        EXPECT_EQ(s.text(StakeShown), "5");
        EXPECT_EQ(s.text(EntryField), "30");
    };
    s.spin("30");
    EXPECT_TRUE(seen);
    EXPECT_EQ(s.text(El::Label2), "30");
    EXPECT_EQ(s.text(EntryField), "");
    EXPECT_EQ(s.form.state.FiktivEndsaldo, 1000000);  // closed with the close box
}

}  // namespace
}  // namespace zandolor::test
