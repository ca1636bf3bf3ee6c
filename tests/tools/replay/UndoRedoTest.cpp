// "undo" and "redo" in scripts: the state they give is the state of a fresh session that plays
// the lines then in effect.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/tools/replay/ReplayRun.h"

namespace zandolor::replay::test {
namespace {

using nlohmann::json;

// Plays random replay scripts with undos and redos and compares the resulting state with a fresh
// run of the lines that should still count. randomLine supplies the lines, withoutLatest works out
// on the list alone what k undos leave and what they take, and play runs both scripts. stateOf
// then strips the keys about the latest action, so what remains of the two last snapshots must be
// equal. Two fixed scripts cover a new action after an undo and the exact spelling of the
// keywords.
struct Line {
    std::string text;
    // False for the after-hit lines: an undo passes over them without counting them as a step.
    bool undoable = true;
};

// A random line of a session in which hits, after-hit dialogs, error boxes and all games occur.
Line randomLine(std::mt19937& rng) {
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string number = std::to_string(pick(37));
    switch (pick(20)) {
        case 0:
            return {"afterhit keep", false};
        case 1:
            return {"afterhit close", false};
        case 2:
            return {"afterhit type " + std::to_string(pick(3000) - 500), false};
        case 3:
            return {"afterhit type x" + number, false};
        case 4:
            return {"check " + std::to_string(1 + pick(4)) + " " + std::to_string(pick(2))};
        case 5:
            return {"reset"};
        case 6:
            return {"press43"};
        case 7:
            // A picked 36 gives "saldo 360". Lines with bad values, such as "saldo z" or "spin x",
            // must not end the run, since the tests demand status 0.
            return {pick(2) ? "saldo " + number + "0" : "saldo z"};
        case 8:
            return {pick(2) ? "fiktiv " + std::to_string(pick(2000)) : "fiktiv ?"};
        case 9:
            return {"type " + number};
        case 10:
            return {"ok"};
        case 11:
            return {"spin x"};
        default:
            // Cases 12 to 19 land here, so eight of twenty picks are spins of 0 to 36.
            return {"spin " + number};
    }
}

std::string joined(const std::vector<Line>& lines) {
    std::string s;
    for (const Line& l : lines) s += l.text + "\n";
    return s;
}

// The snapshot without the keys that describe the action rather than the state.
json stateOf(json snapshot) {
    for (const char* key : {"action", "errors", "dialogs"}) snapshot.erase(key);
    return snapshot;
}

// The lines in effect after `k` undos: the latest k undoable lines are gone, with their
// positions, the after-hit lines stay.
std::vector<Line> withoutLatest(std::vector<Line> lines, int k, std::vector<Line>* taken) {
    // With "spin 5", "afterhit keep", "spin 6" and k = 2, "spin 6" goes, the after-hit line is
    // passed over and "spin 5" goes. A k beyond the undoable lines ends at the front.
    for (auto it = lines.end(); k > 0 && it != lines.begin();) {
        --it;
        if (!it->undoable) continue;
        // Found latest first, inserted at the front: `taken` ends up in script order, the order in
        // which redo puts lines back.
        if (taken != nullptr) taken->insert(taken->begin(), *it);
        // erase returns the position behind the gap, so the next step back reaches the line before
        // it.
        it = lines.erase(it);
        --k;
    }
    return lines;
}

TEST(ReplayUndo, UndoOfKActionsGivesTheStateOfTheLinesLeftAndShowsNoBox) {
    std::mt19937 rng(13);
    for (int round = 0; round < 150; ++round) {
        std::vector<Line> lines{{"check 2 1"}};  // the after-hit dialog opens at a hit
        const int n = 1 + static_cast<int>(rng() % 60);
        for (int i = 0; i < n; ++i) lines.push_back(randomLine(rng));
        const int k = static_cast<int>(rng() % (n + 2));
        std::string script = "check 2 1\n" + joined(lines);
        for (int i = 0; i < k; ++i) script += "undo\n";
        const ReplayRun undone = play(script);
        ASSERT_EQ(undone.status, 0) << undone.err;
        const ReplayRun fresh =
            play("check 2 1\n" + joined(withoutLatest(lines, k, nullptr)) + "# the start\n");
        // A run without snapshots is expected as null; stateOf would throw there, as a null value
        // has no keys to erase.
        const json expected = fresh.snapshots.empty() ? json() : stateOf(fresh.last());
        ASSERT_EQ(stateOf(undone.last()), expected) << script;
        for (int i = 1; i <= k; ++i) {
            // Each undo, even one with nothing left to take, must have its own snapshot, so the
            // last k belong to the undos.
            const json& s = undone.snapshots[undone.snapshots.size() - static_cast<size_t>(i)];
            EXPECT_EQ(s["action"], "undo");
            EXPECT_EQ(s["errors"], json::array());
            EXPECT_EQ(s["dialogs"], json::array());
        }
    }
}

TEST(ReplayUndo, RedoPutsTheActionsBackUnderTheAnswerInForceAndShowsTheirBoxes) {
    std::mt19937 rng(1313);
    for (int round = 0; round < 150; ++round) {
        std::vector<Line> lines{{"check 2 1"}};
        const int n = 1 + static_cast<int>(rng() % 50);
        for (int i = 0; i < n; ++i) lines.push_back(randomLine(rng));
        const int k = 1 + static_cast<int>(rng() % n);
        // Up to k + 1, so there can be one redo more than undos.
        const int j = static_cast<int>(rng() % (k + 2));
        std::vector<Line> taken;
        std::vector<Line> expectedLines = withoutLatest(lines, k, &taken);
        const Line answer = randomLine(rng);
        // An undoable answer is dropped, as a new action would leave nothing to redo.
        if (!answer.undoable) expectedLines.push_back(answer);  // given between undo and redo
        const std::size_t redone = std::min<std::size_t>(static_cast<std::size_t>(j), taken.size());
        expectedLines.insert(expectedLines.end(), taken.begin(),
                             taken.begin() + static_cast<long>(redone));
        std::string script = joined(lines);
        for (int i = 0; i < k; ++i) script += "undo\n";
        if (!answer.undoable) script += answer.text + "\n";
        for (int i = 0; i < j; ++i) script += "redo\n";
        const ReplayRun redoneRun = play(script);
        ASSERT_EQ(redoneRun.status, 0) << redoneRun.err;
        const ReplayRun fresh = play("check 2 0\n" + joined(expectedLines));
        ASSERT_EQ(stateOf(redoneRun.last()), stateOf(fresh.last())) << script;
        // Only here is the last snapshot that of a line really put back, so its boxes must match
        // those of the same line played fresh.
        if (j >= 1 && redone == static_cast<std::size_t>(j)) {
            EXPECT_EQ(redoneRun.last()["errors"], fresh.last()["errors"]) << script;
            EXPECT_EQ(redoneRun.last()["dialogs"], fresh.last()["dialogs"]) << script;
        } else if (j >= 1) {
            EXPECT_EQ(redoneRun.last()["errors"], json::array()) << "nothing left to put back";
        }
    }
}

TEST(ReplayUndo, AnActionAfterUndoLeavesNothingToRedo) {
    const ReplayRun r = play("spin 5\nspin 6\nundo\nspin 7\nredo\n");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(stateOf(r.last()), stateOf(play("spin 5\nspin 7\n").last()));
    EXPECT_EQ(r.last()["action"], "redo");
}

TEST(ReplayUndo, UndoAndRedoAreExactKeywords) {
    for (const char* line : {"undo ", "Undo", "redo 1", " redo"}) {
        const ReplayRun r = play(std::string("spin 1\n") + line + "\n");
        EXPECT_EQ(r.status, 2) << line;
    }
}

}  // namespace
}  // namespace zandolor::replay::test
