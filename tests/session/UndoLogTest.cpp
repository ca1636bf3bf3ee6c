// The lines in effect of a session under undo and redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/UndoLog.h"

namespace zandolor {
namespace {

// Keeps the order of the log, so the tests check the place of each line as well as its presence.
std::vector<std::string> texts(const UndoLog& log) {
    std::vector<std::string> t;
    for (const UndoLog::Line& l : log.inEffect()) t.push_back(l.text);
    return t;
}

TEST(UndoLog, UndoTakesBackTheLatestActionButNeverAnAfterHitLine) {
    UndoLog log;
    // The flag says whether undo may take the line back; the after-hit answers pass false.
    log.add("spin 1", true);
    log.add("afterhit close", false);
    log.add("spin 2", true);
    log.add("afterhit type 5", false);
    EXPECT_TRUE(log.undo());
    EXPECT_EQ(texts(log),
              (std::vector<std::string>{"spin 1", "afterhit close", "afterhit type 5"}));
    // Steps over both answers to reach "spin 1". After that only answers are left, so canUndo() is
    // false although the log is not empty.
    EXPECT_TRUE(log.undo());
    EXPECT_EQ(texts(log), (std::vector<std::string>{"afterhit close", "afterhit type 5"}));
    EXPECT_FALSE(log.canUndo());
    EXPECT_FALSE(log.undo()) << "nothing in effect to take back";
    EXPECT_EQ(texts(log), (std::vector<std::string>{"afterhit close", "afterhit type 5"}));
}

TEST(UndoLog, RedoPutsBackInReverseOrderAsTheNewestLines) {
    UndoLog log;
    for (const char* l : {"spin 1", "check 2 1", "reset"}) log.add(l, true);
    log.undo();
    log.undo();
    log.add("afterhit keep", false);  // an answer given meanwhile keeps the actions to put back
    ASSERT_TRUE(log.canRedo());
    // "reset" was undone first and "check 2 1" last, so the check comes back first.
    EXPECT_EQ(log.redo()->text, "check 2 1");
    EXPECT_EQ(log.redo()->text, "reset");
    EXPECT_EQ(log.redo(), nullptr);
    // The lines return behind "afterhit keep", not at their old places before it.
    EXPECT_EQ(texts(log),
              (std::vector<std::string>{"spin 1", "afterhit keep", "check 2 1", "reset"}));
}

TEST(UndoLog, AnyOtherActionEmptiesTheStackOfActionsToPutBack) {
    UndoLog log;
    log.add("spin 1", true);
    log.add("spin 2", true);
    log.undo();
    // Added with true, unlike the answer in the test above, so it discards "spin 2" for good and
    // redo() gives null.
    log.add("spin 3", true);
    EXPECT_FALSE(log.canRedo());
    EXPECT_EQ(log.redo(), nullptr);
    EXPECT_EQ(texts(log), (std::vector<std::string>{"spin 1", "spin 3"}));
}

}  // namespace
}  // namespace zandolor
