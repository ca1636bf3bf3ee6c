// Scripts played through zandolor-replay in process, checked on chosen keys of the snapshots.
#include <gtest/gtest.h>

#include "tests/tools/replay/ReplayRun.h"

namespace zandolor::replay::test {
namespace {

using nlohmann::json;

// Feeds short scripts to the replay through play() and checks chosen keys of the JSON snapshots,
// one per action, that come back. Most tests start from the five spins below, because five
// different results in a row put five numbers under bet and the next spin then wins or loses a
// known amount. Snapshots are picked by position, so adding a line to a script shifts the indexes
// used after it. The parameterised suites run one script shape over many entries, after-hit
// policies or menu dialogs. Each play() starts a new session, so no test depends on another.
const std::vector<int> kFive = {12, 5, 30, 7, 19};  // bets 5, 7, 12, 19 and 30 for the next spin

// 37 is one above the highest number on the wheel and fills every place that holds no result or
// bet yet. The length has to match the array compared, since vectors of different sizes are never
// equal.
std::vector<int> allKeineZahl(std::size_t n) {
    return std::vector<int>(n, 37);
}

TEST(ReplayStart, FirstSnapshotShowsTheStartedSession) {
    const ReplayRun r = play("type 5\n");
    ASSERT_EQ(r.status, 0);
    // The fatal check stops the test here, because last() on an empty vector would be undefined.
    ASSERT_EQ(r.snapshots.size(), 1u);
    const json& s = r.last();
    EXPECT_EQ(s["action"], "type 5");
    EXPECT_EQ(s["errors"], json::array());
    EXPECT_EQ(s["dialogs"], json::array());
    EXPECT_EQ(s["CoupZaehler"], 0);
    EXPECT_EQ(s["Anfangssaldo"], 1000);
    EXPECT_EQ(s["SaldoNeu"], 1000);
    EXPECT_EQ(s["FiktivEndsaldo"], 1000000);
    EXPECT_EQ(s["Permanenz"], allKeineZahl(51));
    EXPECT_EQ(s["PermanenzRestanten"], allKeineZahl(81));
    EXPECT_EQ(s["Satzliste"], allKeineZahl(37));
    EXPECT_EQ(s["Satzanzeige"], json::array());
    EXPECT_EQ(s["labels"]["Label30"], "1000");
    EXPECT_EQ(s["labels"]["Label36"], "0");
    // The spin counter label still shows dashes although CoupZaehler is already 0; it gets a
    // number with the entries, as the rejected-entry test below shows with "6".
    EXPECT_EQ(s["labels"]["Label99"], "--");
    EXPECT_EQ(s["colors"]["Label2"], "default");
    EXPECT_EQ(s["Edit1"], "5");
    EXPECT_EQ(s["TForm2.Edit1"], "1000");
    EXPECT_EQ(s["TForm11.Edit1"], "1000000");
}

TEST(ReplayStart, OkAtOnceRecordsTheDesignTextOfTheEntryField) {
    const ReplayRun r = play("ok\n");
    // Nothing was typed, yet a 0 is recorded and counted as a spin, so the field did not start out
    // empty. The OK then clears it, which is why a second "ok" without typing is an error.
    EXPECT_EQ(r.last()["Permanenz"][0], 0);
    EXPECT_EQ(r.last()["CoupZaehler"], 1);
    EXPECT_EQ(r.last()["Edit1"], "");
}

TEST(ReplayGames, DistinctRunBetsFiveThenSixThenSeven) {
    std::vector<int> results = kFive;
    results.insert(results.end(), {3, 8});
    const ReplayRun r = play(spins(results));
    // One snapshot per spin, so index 4 is the fifth spin, the first with enough different results
    // for a bet.
    ASSERT_EQ(r.snapshots.size(), 7u);
    const json& five = r.snapshots[4];
    EXPECT_EQ(five["Satzanzeige"], (std::vector<int>{5, 7, 12, 19, 30}));
    EXPECT_EQ(five["EinsatzCoup"], 5);
    EXPECT_EQ(five["Satzsignal6"], 1);
    EXPECT_EQ(five["Satzsignal7"], 0);
    // The slots run from the newest result to the oldest, whereas Satzanzeige is sorted by number.
    // Slots six and seven stay at dashes until the run is that long.
    const std::vector<std::string> slots = {"19", "7", "30", "5", "12", "--", "--"};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(five["labels"]["Label" + std::to_string(17 + k)], slots[k]) << "slot " << k + 1;
    EXPECT_EQ(r.snapshots[5]["Satzanzeige"], (std::vector<int>{3, 5, 7, 12, 19, 30}));
    EXPECT_EQ(r.snapshots[5]["Satzsignal7"], 1);
    EXPECT_EQ(r.snapshots[6]["Satzanzeige"], (std::vector<int>{3, 5, 7, 8, 12, 19, 30}));
    EXPECT_EQ(r.snapshots[6]["Satzsignal8"], 1);
    // The stake is one unit per number under bet, so seven numbers cost 7.
    EXPECT_EQ(r.snapshots[6]["EinsatzCoup"], 7);
}

TEST(ReplayGames, TypeThenOkPlaysLikeSpin) {
    std::string typed;
    for (int v : kFive) typed += "type " + std::to_string(v) + "\nok\n";
    // last() refers into the temporary returned by play(), so the snapshot is copied here; a
    // reference would dangle after this line. The copy is also what allows the erase below.
    json viaType = play(typed).last();
    json viaSpin = play(spins(kFive)).last();
    // The action text must differ, "ok" against "spin 19", and is the one key left out of the
    // comparison.
    viaType.erase("action");
    viaSpin.erase("action");
    EXPECT_EQ(viaType, viaSpin);
}

TEST(ReplayGames, SleepersAreBetFromTheSeventySixthSpin) {
    std::vector<int> results;
    for (int i = 0; i < 76; ++i) results.push_back(i % 30);  // 30 to 36 never come
    // The distinct-run game is switched off first, otherwise the thirty different results at the
    // start would bring bets of their own.
    const ReplayRun r = play("check 1 0\ncheck 3 1\n" + spins(results));
    ASSERT_EQ(r.snapshots.size(), 78u);
    // The two check lines take indexes 0 and 1, so spin n is found at index n + 1 and spin 75 at
    // 76.
    const json& spin75 = r.snapshots[76];
    // The numbers 0 to 29 have all come by now, which gives 30. The seven missing ones are already
    // known, but they are not bet until one spin later.
    EXPECT_EQ(spin75["RestantenSumme"], 30);
    EXPECT_EQ(spin75["Satzanzeige"], json::array());
    // The label still carries its own name as text because nothing has been written to it before
    // the first bet of this game.
    EXPECT_EQ(spin75["labels"]["Label79"], "Label79");
    const json& spin76 = r.last();
    EXPECT_EQ(spin76["Satzanzeige"], (std::vector<int>{30, 31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(spin76["labels"]["Label79"], "1");
    EXPECT_EQ(spin76["labels"]["Label120"], "0");
}

TEST(ReplayGames, FiveTwinsAreBetAndFourWaitForPress43) {
    const std::string setup = "check 1 0\ncheck 4 1\n";
    const ReplayRun five = play(setup + spins({1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    // Each number that came twice adds its 2 to the sum: five pairs give 10. In the second script
    // four pairs give 8 and the single 9 adds nothing.
    EXPECT_EQ(five.last()["FavoritenSumme"], 10);
    EXPECT_EQ(five.last()["Satzanzeige"], (std::vector<int>{1, 2, 3, 4, 5}));

    const ReplayRun four = play(setup + spins({1, 1, 2, 2, 3, 3, 4, 4, 9}) + "press43\n");
    // The press is the last action, so the entry before it is the state after the ninth spin.
    const json& before = four.snapshots[four.snapshots.size() - 2];
    EXPECT_EQ(before["FavoritenSumme"], 8);
    EXPECT_EQ(before["FavoritenZaehler"][4], 2);
    EXPECT_EQ(before["Satzanzeige"], json::array());
    const json& pressed = four.last();
    EXPECT_EQ(pressed["action"], "press43");
    EXPECT_EQ(pressed["Satzanzeige"], (std::vector<int>{1, 2, 3, 4}));
    // Pressing uses up the counts: all 37 go back to zero along with placing the four bets.
    EXPECT_EQ(pressed["FavoritenZaehler"], std::vector<int>(37, 0));
    EXPECT_EQ(pressed["EinsatzCoup"], 0);  // the stake of the spin entered stays
    // The press is not a spin and leaves the counter alone.
    EXPECT_EQ(pressed["CoupZaehler"], before["CoupZaehler"]);
}

// One script line whose text is no integer, with the message expected and the text left in the
// entry field.
struct RejectedEntry {
    std::string line;
    std::string error;
    std::string field;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. It makes a failing case show its script line instead of raw bytes.
void PrintTo(const RejectedEntry& c, std::ostream* os) {
    *os << c.line;
}

class ReplayRejectedEntry : public ::testing::TestWithParam<RejectedEntry> {};

// A rejected entry is only half a spin: the counter goes from 5 to 6 and the displayed bets
// vanish, but no result is recorded. The bets remain in force internally, so the following 7 still
// wins 36.
TEST_P(ReplayRejectedEntry, CountsTheSpinAndKeepsTheBetsOfTheLastOne) {
    const RejectedEntry& c = GetParam();
    const ReplayRun r = play(spins(kFive) + c.line + "\nspin 7\n");
    ASSERT_EQ(r.status, 0);
    // Five spins, the rejected line and the closing spin make seven snapshots, so index 4 is the
    // state before the rejection and index 5 the rejection itself.
    ASSERT_EQ(r.snapshots.size(), 7u);
    const json& before = r.snapshots[4];
    const json& rejected = r.snapshots[5];
    EXPECT_EQ(rejected["errors"], std::vector<std::string>{c.error});
    EXPECT_EQ(rejected["dialogs"], json::array());
    EXPECT_EQ(rejected["CoupZaehler"], 6);
    EXPECT_EQ(rejected["labels"]["Label99"], "6");
    EXPECT_EQ(rejected["Edit1"], c.field);
    EXPECT_EQ(rejected["Permanenz"], before["Permanenz"]);
    EXPECT_EQ(rejected["Satzanzeige"], json::array());
    EXPECT_EQ(rejected["EinsatzCoup"], 5);
    // The next accepted entry is settled against the bets shown before the rejected one.
    EXPECT_EQ(r.last()["errors"], json::array());
    EXPECT_EQ(r.last()["Gewinn"], 36);
    EXPECT_EQ(r.last()["CoupZaehler"], 7);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ReplayRejectedEntry,
    ::testing::Values(RejectedEntry{"spin abc", "'abc' ist kein gültiger Integerwert.", "abc"},
                      RejectedEntry{"spin", "'' ist kein gültiger Integerwert.", ""},
                      RejectedEntry{"spin 7 ", "'7 ' ist kein gültiger Integerwert.", "7 "},
                      RejectedEntry{"ok", "'' ist kein gültiger Integerwert.", ""}));

// A hit on the sixth spin with "Fiktiven Verlust abwarten" ticked: the balance is 1031. The hit
// is the oldest of the five bets, so after the cut the five results differ and are bet again.
struct AfterHit {
    // An empty policy leaves a blank line in the script, which produces no snapshot.
    std::string policy;  // script line before the spins, may be empty
    std::vector<std::string> errors;
    int threshold;
    std::string field;
    std::vector<int> cells;
};

void PrintTo(const AfterHit& c, std::ostream* os) {
    *os << "'" << c.policy << "'";
}

class ReplayAfterHit : public ::testing::TestWithParam<AfterHit> {};

// The hit costs the stake of 5 and pays 36, so the balance is 1000 - 5 + 36 = 1031. The policy
// then decides whether that balance, a typed text or nothing becomes the new threshold.
TEST_P(ReplayAfterHit, TheDialogIsAnsweredByThePolicy) {
    const AfterHit& c = GetParam();
    const ReplayRun r = play("check 2 1\n" + c.policy + "\n" + spins(kFive) + "spin 12\n");
    ASSERT_EQ(r.status, 0);
    const json& hit = r.last();
    EXPECT_EQ(hit["Gewinn"], 36);
    EXPECT_EQ(hit["SaldoNeu"], 1031);
    EXPECT_EQ(hit["dialogs"], std::vector<std::string>{"Fiktiver Verlust"});
    EXPECT_EQ(hit["errors"], c.errors);
    EXPECT_EQ(hit["FiktivEndsaldo"], c.threshold);
    EXPECT_EQ(hit["TForm11.Edit1"], c.field);
    EXPECT_EQ(hit["Satzanzeige"], c.cells);
    EXPECT_EQ(hit["EinsatzCoup"], 5);  // the distinct-run game starts again from five
    // Only the hit may open the dialog. Index 0 is the check line and the last index is the hit,
    // so both are left out; writing i + 1 < size also avoids the wrap-around of size() - 1 on an
    // empty vector.
    for (std::size_t i = 1; i + 1 < r.snapshots.size(); ++i)
        EXPECT_EQ(r.snapshots[i]["dialogs"], json::array()) << "line " << i;
}

// Sorted as Satzanzeige lists them, unlike kFive, which keeps the order of the spins.
const std::vector<int> kShown = {5, 7, 12, 19, 30};

// With no policy the dialog acts as with "keep" and takes the offered 1031. A threshold of 900
// lies below the balance of 1031, and that is the row where no bets are shown. Text that is no
// integer stays in the field but leaves the threshold at 1000000, and closing leaves the offered
// text there without taking it.
INSTANTIATE_TEST_SUITE_P(
    Policies, ReplayAfterHit,
    ::testing::Values(
        AfterHit{"", {}, 1031, "1031", kShown}, AfterHit{"afterhit keep", {}, 1031, "1031", kShown},
        AfterHit{"afterhit type 900", {}, 900, "900", {}},
        AfterHit{
            "afterhit type 9x", {"'9x' ist kein gültiger Integerwert."}, 1000000, "9x", kShown},
        AfterHit{"afterhit close", {}, 1000000, "1031", kShown}));

// The balance is written to the field of the dialog on a hit in any case; the box decides only
// whether the dialog opens and so whether the policy is used.
TEST(ReplayAfterHitPolicy, UntickedBoxOpensNoDialogButOffersTheBalance) {
    const ReplayRun r = play("afterhit type 900\n" + spins(kFive) + "spin 7\n");
    EXPECT_EQ(r.last()["dialogs"], json::array());
    EXPECT_EQ(r.last()["FiktivEndsaldo"], 1000000);
    EXPECT_EQ(r.last()["TForm11.Edit1"], "1031");
}

TEST(ReplayAfterHitPolicy, StaysInForceAcrossTheMenuDialogAndChangesNothingItself) {
    const ReplayRun r =
        play("check 2 1\nafterhit close\nfiktiv 2000\n" + spins(kFive) + "spin 7\n");
    // The menu dialog takes its own 2000 despite the "close" policy, and the later hit is closed
    // without replacing it.
    EXPECT_EQ(r.snapshots[2]["FiktivEndsaldo"], 2000);
    EXPECT_EQ(r.last()["dialogs"], std::vector<std::string>{"Fiktiver Verlust"});
    EXPECT_EQ(r.last()["FiktivEndsaldo"], 2000);

    // Copies, because the action key has to be removed before the two states can be compared as a
    // whole.
    json policy = r.snapshots[1];
    json start = r.snapshots[0];
    policy.erase("action");
    start.erase("action");
    EXPECT_EQ(policy, start);
}

// The first of the three blanks separates the word from its text, so the dialog receives "  700"
// and the label shows it verbatim. Reset writes the label again from the number, which drops the
// blanks.
TEST(ReplayReset, CancelsTheBetsAndTheDistinctRunHistoryOnly) {
    const ReplayRun r = play("saldo   700\n" + spins(kFive) + "reset\nspin 7\n");
    ASSERT_EQ(r.snapshots.size(), 8u);
    const json& before = r.snapshots[5];
    const json& reset = r.snapshots[6];
    EXPECT_EQ(before["labels"]["Label30"], "  700");
    EXPECT_EQ(reset["labels"]["Label30"], "700");
    EXPECT_EQ(reset["Permanenz"], allKeineZahl(51));
    EXPECT_EQ(reset["Satzliste"], allKeineZahl(37));
    EXPECT_EQ(reset["Satzanzeige"], json::array());
    EXPECT_EQ(reset["EinsatzCoup"], 0);
    EXPECT_EQ(reset["CoupZaehler"], 5);
    EXPECT_EQ(reset["PermanenzAnzeige"], before["PermanenzAnzeige"]);
    EXPECT_EQ(reset["SaldoNeu"], before["SaldoNeu"]);
    EXPECT_EQ(reset["labels"]["Label32"], "5");
    const json& after = r.last();  // 7 was bet before "Reset": no win, no stake
    EXPECT_EQ(after["Gewinn"], 0);
    EXPECT_EQ(after["Gesamteinsatz"], 0);
    EXPECT_EQ(after["CoupZaehler"], 6);
}

// One menu dialog line with its window caption, the messages expected, one figure to look up by
// key and the text left in the field.
struct MenuDialog {
    std::string line;
    std::string caption;
    std::vector<std::string> errors;
    std::string figure;
    int value;
    std::string fieldKey;
    std::string field;
};

void PrintTo(const MenuDialog& c, std::ostream* os) {
    *os << c.line;
}

class ReplayMenuDialog : public ::testing::TestWithParam<MenuDialog> {};

// A refused text still ends the dialog and leaves the figure as it was, so the script cannot get
// stuck in an open window.
TEST_P(ReplayMenuDialog, OkTakesTheFieldOrTheDialogIsClosed) {
    const MenuDialog& c = GetParam();
    const ReplayRun r = play(c.line + "\nspin 1\n");
    ASSERT_EQ(r.status, 0);
    const json& s = r.snapshots[0];
    EXPECT_EQ(s["dialogs"], std::vector<std::string>{c.caption});
    EXPECT_EQ(s["errors"], c.errors);
    EXPECT_EQ(s[c.figure], c.value);
    EXPECT_EQ(s[c.fieldKey], c.field);
    // The dialog is closed again: the next action plays on the main window.
    EXPECT_EQ(r.last()["dialogs"], json::array());
    EXPECT_EQ(r.last()["CoupZaehler"], 1);
}

const std::string kSaldo = "Anfangssaldo";
const std::string kFiktiv = "Fiktiver Verlust";

// The text after the first blank is handed over unchanged. " $1F" is read as hexadecimal 31 with
// its leading blank ignored, while a blank between digits or an empty text is refused.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ReplayMenuDialog,
    ::testing::Values(
        MenuDialog{"saldo 500", kSaldo, {}, "Anfangssaldo", 500, "TForm2.Edit1", "500"},
        MenuDialog{"saldo  $1F", kSaldo, {}, "SaldoNeu", 31, "TForm2.Edit1", " $1F"},
        MenuDialog{"saldo 5 0",
                   kSaldo,
                   {"'5 0' ist kein gültiger Integerwert."},
                   "Anfangssaldo",
                   1000,
                   "TForm2.Edit1",
                   "5 0"},
        MenuDialog{"saldo",
                   kSaldo,
                   {"'' ist kein gültiger Integerwert."},
                   "SaldoNeu",
                   1000,
                   "TForm2.Edit1",
                   ""},
        MenuDialog{"fiktiv 800", kFiktiv, {}, "FiktivEndsaldo", 800, "TForm11.Edit1", "800"},
        MenuDialog{"fiktiv zwei",
                   kFiktiv,
                   {"'zwei' ist kein gültiger Integerwert."},
                   "FiktivEndsaldo",
                   1000000,
                   "TForm11.Edit1",
                   "zwei"}));

// A plain test may share this suite name, since the parameterised cases are registered under the
// prefix "Dialogs/". The sixth spin loses 5, hence 995. The new start gives 2000 at once, and the
// next spin loses the six bets then open, so the total staked is 11 and the balance 1989.
TEST(ReplayMenuDialog, StartingBalanceShowsItsTextAndRebasesTheBalance) {
    const ReplayRun r = play(spins(kFive) + "spin 1\nsaldo  2000\nspin 2\n");
    const json& dialog = r.snapshots[6];
    EXPECT_EQ(dialog["labels"]["Label30"], " 2000");
    EXPECT_EQ(dialog["SaldoNeu"], 2000);
    EXPECT_EQ(dialog["labels"]["Label36"], "995");  // shown again at the next spin
    EXPECT_EQ(r.last()["SaldoNeu"], 2000 - 5 - 6);  // stakes of all spins so far
}

// The start is the lowest 32-bit value. Losing 5 gives -2147483653, which wraps by 4294967296 to
// 2147483643.
TEST(ReplaySnapshot, FiguresWrapAroundIn32Bits) {
    const ReplayRun r = play("saldo -2147483648\n" + spins(kFive) + "spin 1\n");
    EXPECT_EQ(r.last()["Gesamteinsatz"], 5);
    EXPECT_EQ(r.last()["SaldoNeu"], 2147483643);
}

}  // namespace
}  // namespace zandolor::replay::test
