// What the desktop program writes into its session file, and how a session file is loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "session/SessionRecorder.h"
#include "session/UnfinishedSessions.h"
#include "tests/support/FileFaults.h"

namespace zandolor::session {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "# Zandolor session file, format 1\n";

// The folder name carries the process id and the test name, so tests running side by side do not
// share files.
class Recorder : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("zandolor-recorder-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only cleared, not created: ASessionWithoutAnyActionLeavesNoFile checks that the folder
        // is still missing after its session, so creating it here would break that test.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The script lines of the file (no comments).
    static std::vector<std::string> scriptLines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        // getline also returns a last line without a line break, so a cut line would show up here
        // if it read as a script line.
        for (std::string l; std::getline(in, l);)
            if (isScriptLine(l)) lines.push_back(l);
        return lines;
    }
    static std::string contents(const fs::path& file) {
        // Binary, so that "untouched" is compared byte for byte, line ends included.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a test loads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

TEST_F(Recorder, TheEntryTextIsWrittenOnlyWhenAnotherActionNeedsIt) {
    SessionRecorder r(folder_, Clock::now(), "00");
    // record() takes the action, the entry text it found and the entry text it left. The 12
    // differs from the empty field, so it is written with the action, as "spin 12".
    r.record(PlayerAction::ok(), "12", "");          // typed 12, Enter
    r.record(PlayerAction::ok(), "", "");            // Enter on the empty field
    r.record(PlayerAction::check(3, true), "", "");  // nothing typed
    // An action other than OK gets the text in a line of its own: "type 7", then "reset". The
    // field keeps the 7, so neither the next action nor the final OK repeats it; that OK is a bare
    // "ok".
    r.record(PlayerAction::reset(), "7", "7");       // typed 7, then "Reset"
    r.record(PlayerAction::setTwins(), "7", "7");    // the 7 is still there
    r.record(PlayerAction::ok(), "7", "");
    EXPECT_EQ(scriptLines(r.file()),
              (std::vector<std::string>{"spin 12", "ok", "check 3 1", "type 7", "reset", "press43",
                                        "ok"}));
}

TEST_F(Recorder, ALineBreakInATypedTextDoesNotBreakTheFile) {
    SessionRecorder r(folder_, Clock::now(), "00");
    // Each break becomes a blank, so "1\n2" is written as "spin 1 2" and "5\r" as "saldo 5 ". The
    // second action finds the same two-line text, and blanking it must not make it look newly
    // typed: no "type" line comes between them.
    r.record(PlayerAction::ok(), "1\n2", "1\n2");
    r.record(PlayerAction::startingBalance("5\r"), "1\n2", "1\n2");
    EXPECT_EQ(scriptLines(r.file()), (std::vector<std::string>{"spin 1 2", "saldo 5 "}));
}

TEST_F(Recorder, AnAfterHitAnswerIsWrittenWhenItChangesTheOneInForce) {
    SessionRecorder r(folder_, Clock::now(), "00");
    // Nothing is written for this one, as keeping is what holds from the start. The first "900"
    // changes that and is written before the spin it applies to; the second "900" repeats it and
    // is not.
    r.recordAfterHit(PlayerAction::afterHitKeep());
    r.record(PlayerAction::ok(), "5", "");
    r.recordAfterHit(PlayerAction::afterHitType("900"));
    r.record(PlayerAction::ok(), "6", "");
    r.recordAfterHit(PlayerAction::afterHitType("900"));
    r.record(PlayerAction::ok(), "7", "");
    EXPECT_EQ(scriptLines(r.file()),
              (std::vector<std::string>{"spin 5", "afterhit type 900", "spin 6", "spin 7"}));
    // Three spins and one answer: the log holds the same lines as the file.
    EXPECT_EQ(r.log().inEffect().size(), 4u);
}

TEST_F(Recorder, UndoAndRedoAreWrittenAndGiveTheRebuiltPlay) {
    SessionRecorder r(folder_, Clock::now(), "00");
    // With no action to take back, undo() gives null and writes nothing, as the lines at the end
    // show.
    EXPECT_EQ(r.undo(), nullptr);
    r.record(PlayerAction::ok(), "5", "");
    r.record(PlayerAction::ok(), "6", "");
    // The play comes back rebuilt from the lines in effect: two spins less one leaves a count of
    // 1.
    std::unique_ptr<RebuiltPlay> play = r.undo();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->logic().state.CoupZaehler, 1);
    EXPECT_TRUE(r.canRedo());
    play = r.redo();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->logic().state.CoupZaehler, 2);
    // After 5 and then 6, index 0 holds the latest number.
    EXPECT_EQ(play->logic().state.Permanenz[0], 6);
    EXPECT_EQ(r.redo(), nullptr);
    // Undo adds a line instead of removing "spin 6", which is what lets a later load put the spin
    // back.
    EXPECT_EQ(scriptLines(r.file()),
              (std::vector<std::string>{"spin 5", "spin 6", "undo", "redo"}));
}

TEST_F(Recorder, ALoadedSessionGivesThePlayOfItsLinesAndGoesOnInTheSameFile) {
    fs::path file;
    {
        SessionRecorder r(folder_, Clock::now(), "00");
        r.record(PlayerAction::ok(), "5", "");
        r.record(PlayerAction::check(2, true), "", "");
        r.record(PlayerAction::startingBalance("250"), "3", "3");
        r.record(PlayerAction::ok(), "9", "");
        // This leaves "spin 5", the tick, the typed 3 and the balance of 250 in effect, with "spin
        // 9" ready to be put back. The checks after the load expect just that: one coup, and a
        // redo that survived the restart.
        r.undo();
        file = r.file();
    }  // a crash: no end line
    LoadError error;
    SessionRecorder::Loaded loaded = SessionRecorder::load(file, folder_, error);
    ASSERT_NE(loaded.recorder, nullptr);
    EXPECT_FALSE(loaded.cutLine);
    EXPECT_TRUE(loaded.inPlace);
    const MainWindowLogic& w = loaded.play->logic();
    EXPECT_EQ(w.state.CoupZaehler, 1);
    EXPECT_EQ(w.state.Anfangssaldo, 250);
    EXPECT_EQ(w.window.text(EntryField), "3");
    EXPECT_TRUE(w.window.ticked(WaitForFictitiousLossBox));
    EXPECT_TRUE(loaded.recorder->canRedo());
    loaded.recorder->record(PlayerAction::ok(), "3", "");  // the typed 3 is in the play already
    EXPECT_EQ(scriptLines(file).back(), "ok");
    // Only now does the file get its end line, so endedNormally() changes to true.
    loaded.recorder->end(Clock::now());
    std::string reason;
    EXPECT_TRUE(endedNormally(*readSessionFile(file, reason)));
}

TEST_F(Recorder, ACutLastLineOfASessionFileIsDroppedAndRemovedWhenItGoesOn) {
    // "spi" has no line break after it, which marks it as cut; the two whole spins before it
    // count.
    write(folder_ / "s.session", std::string(kHeader) + "spin 5\nspin 17\nspi");
    LoadError error;
    SessionRecorder::Loaded loaded = SessionRecorder::load(folder_ / "s.session", folder_, error);
    ASSERT_NE(loaded.recorder, nullptr);
    EXPECT_TRUE(loaded.cutLine);
    EXPECT_TRUE(loaded.inPlace);
    EXPECT_EQ(loaded.play->logic().state.CoupZaehler, 2);
    EXPECT_TRUE(inUse(folder_ / "s.session")) << "held from the load on";
    EXPECT_EQ(contents(folder_ / "s.session"), std::string(kHeader) + "spin 5\nspin 17\nspi")
        << "loading writes nothing";
    // An empty string means success. Claiming the file is the first step that writes to it, and it
    // removes the cut line.
    EXPECT_EQ(loaded.recorder->claimFile(), "");
    EXPECT_EQ(scriptLines(folder_ / "s.session"), (std::vector<std::string>{"spin 5", "spin 17"}))
        << "the cut line is gone before the next action";
}

// Files the program did not write as sessions, or cannot go on in, are never written: their
// session goes on in a new file of the folder that starts with the lines in effect.
TEST_F(Recorder, AFileThatCannotGoOnInPlaceIsLeftAsItIsAndCopied) {
    struct Case {
        const char* name;
        fs::path file;
        std::string bytes;
        long spins;
    };
    // A sibling of the session folder, so TearDown does not reach it and the test removes it
    // itself.
    const fs::path elsewhere = folder_.parent_path() / (folder_.filename().string() + "-else");
    fs::create_directories(elsewhere);
    // "spin 7" also lacks its line break, but without the header the file is a plain script and
    // the line counts, giving 2 spins. In a session file it would be dropped as cut.
    for (const Case& c :
         {Case{"a plain script", folder_ / "plain.session", "spin 5\nspin 7", 2},
          Case{"a session elsewhere", elsewhere / "s.session", std::string(kHeader) + "spin 4\n",
               1},
          Case{"read-only", folder_ / "ro.session", std::string(kHeader) + "spin 3\n", 1}}) {
        write(c.file, c.bytes);
        // Has to follow the write, which would otherwise fail.
        if (std::string(c.name) == "read-only" && !test::makeUnwritable(c.file, true))
            GTEST_SKIP() << "no read-only files on this file system";
        LoadError error;
        SessionRecorder::Loaded loaded = SessionRecorder::load(c.file, folder_, error);
        ASSERT_NE(loaded.recorder, nullptr) << c.name;
        EXPECT_FALSE(loaded.inPlace) << c.name;
        EXPECT_FALSE(loaded.notInPlace.empty()) << c.name;
        EXPECT_EQ(loaded.play->logic().state.CoupZaehler, c.spins) << c.name;
        EXPECT_EQ(loaded.recorder->claimFile(), "") << c.name;
        loaded.recorder->record(PlayerAction::ok(), "9", "");
        EXPECT_EQ(contents(c.file), c.bytes) << c.name << ": untouched";
        EXPECT_EQ(loaded.recorder->file().parent_path(), folder_) << c.name;
        EXPECT_EQ(scriptLines(loaded.recorder->file()).back(), "spin 9") << c.name;
        // The copied lines plus the new spin: 2 + 1 = 3 for the plain script, 1 + 1 = 2 for the
        // others.
        EXPECT_EQ(scriptLines(loaded.recorder->file()).size(),
                  static_cast<std::size_t>(c.spins + 1))
            << c.name;
        // For root the file carries the immutable flag, which would also keep TearDown from
        // deleting it.
        test::makeUnwritable(c.file, false);
    }
    fs::remove_all(elsewhere);
}

TEST_F(Recorder, AFileThatIsNoSessionIsNamedWithItsLineAndNothingIsLoaded) {
    struct Case {
        std::string bytes;
        LoadError::Why why;
        long line;
    };
    for (const Case& c :
         {Case{"spin 5\n# fine\nSPIN 6\nspin 7\n", LoadError::Why::NotAnAction, 3},
          Case{"# Zandolor session file, format 9\nspin 5\n", LoadError::Why::NewerFormat, 1},
          Case{"spin 1\nundo\n\xff\xfe\n", LoadError::Why::NotAnAction, 3}}) {
        write(folder_ / "bad.session", c.bytes);
        LoadError error;
        SessionRecorder::Loaded loaded =
            SessionRecorder::load(folder_ / "bad.session", folder_, error);
        EXPECT_EQ(contents(folder_ / "bad.session"), c.bytes) << "untouched";
        EXPECT_EQ(loaded.recorder, nullptr) << c.bytes;
        EXPECT_EQ(error.why, c.why) << c.bytes;
        EXPECT_EQ(error.line, c.line) << c.bytes;
    }
    // A fresh error, so that nothing left from the loop can satisfy the checks.
    LoadError error;
    EXPECT_EQ(SessionRecorder::load(folder_ / "missing.session", folder_, error).recorder, nullptr);
    EXPECT_EQ(error.why, LoadError::Why::Unreadable);
    EXPECT_FALSE(error.detail.empty());
}

TEST_F(Recorder, ASessionWithoutAnyActionLeavesNoFile) {
    SessionRecorder r(folder_, Clock::now(), "00");
    // Without a recorded action, ending writes no end line either, and not even the folder is
    // made.
    r.end(Clock::now());
    EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(Recorder, DecliningMarksTheSessionSoThatItIsNotOfferedAgain) {
    // "spin 1" reads as a whole action, but without its line break it could be the start of "spin
    // 17", so it is dropped.
    write(folder_ / "s.session", std::string(kHeader) + "spin 5\nspin 1");
    // Five hours back, so that a write which did not restore the time would show.
    const auto lastPlayed = fs::file_time_type::clock::now() - std::chrono::hours(5);
    fs::last_write_time(folder_ / "s.session", lastPlayed);
    {
        // The block destroys the recorder before the folder is searched again, so the empty result
        // below comes from the mark, not from a file still held.
        std::optional<FolderEntry> entry = UnfinishedSessions(folder_).next();
        ASSERT_TRUE(entry && entry->session);
        LoadError error;
        SessionRecorder::Loaded loaded =
            SessionRecorder::load(std::move(*entry->session), folder_, error);
        ASSERT_NE(loaded.recorder, nullptr);
        EXPECT_EQ(loaded.recorder->markNotContinued(Clock::now()), "");
    }
    EXPECT_FALSE(UnfinishedSessions(folder_).next());
    EXPECT_EQ(fs::last_write_time(folder_ / "s.session"), lastPlayed) << "still the time played";
    EXPECT_EQ(scriptLines(folder_ / "s.session"), (std::vector<std::string>{"spin 5"}))
        << "the cut line is gone";
}

TEST(AcceptedSpins, AreTheEntriesTheConversionAcceptedInTheirOrder) {
    // "spin x" is no number. "$1F" is hexadecimal, 16 + 15 = 31, and is accepted by the first
    // "ok"; the second finds an empty field and adds nothing. The typed 3 is never confirmed. -4
    // counts because only the conversion decides, not the range of the wheel, and the double blank
    // before 17 does no harm.
    std::vector<UndoLog::Line> lines;
    for (const char* l : {"spin 5", "spin x", "type $1F", "ok", "ok", "type 3", "reset", "spin -4",
                          "afterhit close", "spin  17"})
        lines.push_back({l, true});
    EXPECT_EQ(acceptedSpins(lines), (std::vector<std::int32_t>{5, 31, -4, 17}));
}

}  // namespace
}  // namespace zandolor::session
