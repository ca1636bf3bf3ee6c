/*
 * Tests how player actions become script lines and back, and what they do to the game core.
 * parseScriptLine() turns a text into an action and scriptLine() turns it into text again. The
 * later tests hand actions to a PlayerInput, whose dialogs are answered through a callback of the
 * recording window system, and then look at the core's state and at the recorded errors and modal
 * dialogs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerAction.h"
#include "core/PlayerInput.h"
#include "tests/core/RecordingWindowSystem.h"

namespace zandolor::test {
namespace {

TEST(PlayerActionScriptLine, EveryKindIsWrittenAsTheLineThatReadsBackAsIt) {
    // The lines stand in the exact form that scriptLine() writes, blanks included: "type  12 "
    // carries the text " 12 ", and "spin " is a spin with an empty text.
    const std::vector<std::string> lines = {"type  12 ",      "ok",
                                            "spin 17",        "spin ",
                                            "check 1 0",      "check 2 1",
                                            "check 4 1",      "reset",
                                            "saldo abc",      "fiktiv -5",
                                            "press43",        "afterhit keep",
                                            "afterhit close", "afterhit type 900"};
    for (const std::string& line : lines) {
        const ScriptLine parsed = parseScriptLine(line);
        ASSERT_EQ(parsed.kind, ScriptLine::Kind::Action) << line;
        EXPECT_EQ(scriptLine(parsed.action), line);
    }
}

TEST(PlayerActionScriptLine, ReadsAKeywordWithoutTextAsAnEmptyText) {
    EXPECT_EQ(parseScriptLine("spin").action, PlayerAction::spin(""));
    EXPECT_EQ(parseScriptLine("afterhit type").action, PlayerAction::afterHitType(""));
}

TEST(PlayerActionScriptLine, RejectsWhatIsNoActionAndSkipsCommentsAndEmptyLines) {
    // A box beyond 4, a state other than 0 or 1, a second blank, other capitals, and a blank
    // before or after a bare keyword make a line invalid.
    for (const char* line : {"check 5 1", "check 1 2", "check 1  1", "check 11", " ok", "OK",
                             "press43 ", "afterhit", "spinx 3"})
        EXPECT_EQ(parseScriptLine(line).kind, ScriptLine::Kind::Invalid) << line;
    EXPECT_EQ(parseScriptLine("").kind, ScriptLine::Kind::Skip);
    EXPECT_EQ(parseScriptLine("# spin 3").kind, ScriptLine::Kind::Skip);
}

// A session whose dialogs are answered by its player input, as a front end without a player.
struct AnsweredSession {
    // windowSystem stands before input, which is built on a reference to it. The callback holds
    // `this`, so a session must stay where it was made.
    RecordingWindowSystem windowSystem;
    PlayerInput input{windowSystem};
    AnsweredSession() {
        windowSystem.answerDialog = [this](Dialog d) { input.answerDialog(d); };
        input.start();
    }
};

TEST(PlayerInput, AppliesTheMenuActionsThroughTheirDialogs) {
    AnsweredSession s;
    s.input.apply(PlayerAction::startingBalance("2500"));
    EXPECT_EQ(s.input.logic().state.Anfangssaldo, 2500);
    s.input.apply(PlayerAction::fictitiousLoss("abc"));
    EXPECT_EQ(s.windowSystem.errors.size(), 1u);
    EXPECT_EQ(s.input.logic().fictitiousLossDialog.field, "abc");
    EXPECT_EQ(s.input.logic().state.FiktivEndsaldo, 1000000);  // the rejected text changes nothing
}

TEST(PlayerInput, AnswersTheAfterHitDialogAsTheStandingAnswerSays) {
    AnsweredSession s;
    s.input.apply(PlayerAction::check(WaitForFictitiousLossBoxNumber, true));
    s.input.apply(PlayerAction::afterHitType("900"));
    // Five different results put 12 on the bet list, so the sixth spin hits and opens the dialog.
    for (int n : {12, 5, 30, 7, 19, 12}) s.input.apply(PlayerAction::spin(std::to_string(n)));
    ASSERT_EQ(s.windowSystem.modals, std::vector<Dialog>{Dialog::FictitiousLoss});  // the hit on 12
    EXPECT_EQ(s.input.logic().state.FiktivEndsaldo, 900);
}

// What a session file needs: the same actions applied to a fresh core give the same state.
TEST(PlayerInput, AFreshCoreGivenTheSameActionsEndsInTheSameState) {
    std::vector<PlayerAction> actions = {
        PlayerAction::check(2, true), PlayerAction::afterHitClose(), PlayerAction::check(3, true),
        PlayerAction::startingBalance("x"), PlayerAction::fictitiousLoss("1200")};
    for (int i = 0; i < 300; ++i) {
        // The results lie between 0 and 40, so numbers beyond the table's 36 occur as well: i = 7
        // gives (119 + 1) % 41 = 38.
        actions.push_back(PlayerAction::spin(std::to_string((i * 17 + i / 7) % 41)));
        if (i % 50 == 25) actions.push_back(PlayerAction::afterHitType(std::to_string(i * 3)));
        if (i % 90 == 45) actions.push_back(PlayerAction::setTwins());
        if (i == 200) actions.push_back(PlayerAction::reset());
    }
    AnsweredSession first, second;
    for (const PlayerAction& a : actions) first.input.apply(a);
    for (const PlayerAction& a : actions) second.input.apply(a);
    const MainWindowLogic& a = first.input.logic();
    const MainWindowLogic& b = second.input.logic();
    EXPECT_EQ(a.state.SaldoNeu, b.state.SaldoNeu);
    EXPECT_EQ(a.state.Permanenz, b.state.Permanenz);
    EXPECT_EQ(a.state.FiktivEndsaldo, b.state.FiktivEndsaldo);
    EXPECT_EQ(first.windowSystem.errors, second.windowSystem.errors);
    EXPECT_EQ(first.windowSystem.modals, second.windowSystem.modals);
    // Two empty lists would be equal too, so this makes sure that dialogs were opened.
    EXPECT_FALSE(first.windowSystem.modals.empty());
    for (int i = 0; i < ElementCount; ++i)
        EXPECT_EQ(a.window.text(static_cast<El>(i)), b.window.text(static_cast<El>(i)));
}

}  // namespace
}  // namespace zandolor::test
