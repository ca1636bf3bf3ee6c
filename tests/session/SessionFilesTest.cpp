// Session files: where they live, how they are named, written, read and recognised.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "session/ScriptReader.h"
#include "session/SessionFiles.h"
#include "session/SessionWriter.h"
#include "session/UnfinishedSessions.h"
#include "tests/support/FileFaults.h"

namespace zandolor::session {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own. Process id and test name are part of its path, so
// tests run side by side do not meet.
class SessionFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("zandolor-session-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left; one test below counts
        // the entries of the folder.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // A folder its owner may not write cannot be emptied, so the rights are given back before
        // the removal.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    // Returns the raw bytes, a cut last line included, where read goes through the session reader.
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Overwrites in place, so an existing file stays the same file with other text. The temporary
    // stream is closed at the end of the statement, and the bytes are there for the next one.
    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static SessionText read(const fs::path& file) {
        std::string error;
        std::optional<SessionText> text = readSessionFile(file, error);
        EXPECT_TRUE(text) << error;
        return text.value_or(SessionText{});
    }

    fs::path root_;
    // Taken once per test: writers given the same start compete for the same file name, which the
    // test of two sessions in one second needs.
    Clock::time_point start_ = Clock::now();
};

// An empty or relative first value counts as not set. With neither value the result is an empty
// path, not a folder relative to where the program runs.
TEST(SessionsFolder, FollowsXdgDataHomeWhenAbsoluteElseHome) {
    EXPECT_EQ(sessionsFolder("/data", "/home/p"), fs::path("/data/zandolor/sessions"));
    EXPECT_EQ(sessionsFolder(nullptr, "/home/p"),
              fs::path("/home/p/.local/share/zandolor/sessions"));
    EXPECT_EQ(sessionsFolder("", "/home/p"), fs::path("/home/p/.local/share/zandolor/sessions"));
    EXPECT_EQ(sessionsFolder("relative", "/home/p"),
              fs::path("/home/p/.local/share/zandolor/sessions"));
    EXPECT_EQ(sessionsFolder(nullptr, nullptr), fs::path());
}

TEST_F(SessionFolder, TheFirstLineCreatesFolderAndFileWithTheHeaderAndEachLineIsOnDiskAtOnce) {
    SessionWriter writer(root_ / "a" / "sessions", start_);
    EXPECT_TRUE(writer.file().empty()) << "no file before the first action";
    // append returns the reason of a failure, so an empty string means the line was written. This
    // first call also has to make two missing levels of folders.
    EXPECT_EQ(writer.append("spin 7"), "");
    ASSERT_TRUE(fs::exists(writer.file()));
    EXPECT_EQ(writer.file().parent_path(), root_ / "a" / "sessions");
    EXPECT_EQ(writer.file().filename().string(), fileStem(start_, 1) + ".session");
    EXPECT_EQ(writer.append("check 2 1"), "");
    // Read while the writer is still alive, so lines held back until it closes would be missing
    // here.
    const SessionText text = read(writer.file());
    // Four header lines, then the two appended.
    ASSERT_EQ(text.lines.size(), 6u);
    EXPECT_EQ(text.lines[0], "# Zandolor session file, format 1");
    EXPECT_TRUE(text.lines[3].starts_with("# Started ")) << text.lines[3];
    EXPECT_EQ(text.lines[4], "spin 7");
    EXPECT_EQ(text.lines[5], "check 2 1");
    EXPECT_FALSE(text.cutLine);
    EXPECT_EQ(checkFormat(text), "");
    EXPECT_FALSE(endedNormally(text));
}

// The file name is made of the start time and a number. Both writers would take number 1; the
// second finds it in use and goes on to 2 instead of writing into the first one's file.
TEST_F(SessionFolder, TwoSessionsOfTheSameSecondGetTwoFiles) {
    SessionWriter first(root_, start_);
    SessionWriter second(root_, start_);
    ASSERT_EQ(first.append("spin 1"), "");
    ASSERT_EQ(second.append("spin 2"), "");
    EXPECT_NE(first.file(), second.file());
    EXPECT_EQ(second.file().filename().string(), fileStem(start_, 2) + ".session");
    EXPECT_EQ(read(first.file()).lines.back(), "spin 1");
    EXPECT_EQ(read(second.file()).lines.back(), "spin 2");
}

// A plain file stands where a folder is needed. Lines that fail are kept, and a later append
// writes them before its own.
TEST_F(SessionFolder, AFolderThatCannotBeMadeIsReportedAndTheLinesFollowOnceItCan) {
    write(root_ / "blocker", "a file where the folder should be");
    SessionWriter writer(root_ / "blocker" / "sessions", start_);
    const std::string why = writer.append("spin 1");
    EXPECT_NE(why.find("blocker"), std::string::npos) << why;
    EXPECT_NE(why.find("kein Ordner"), std::string::npos) << why;
    EXPECT_NE(writer.append("spin 2"), "");
    // The four header lines and the two spins: the header waits too, since no file exists yet.
    EXPECT_EQ(writer.pending().size(), 6u);
    fs::remove(root_ / "blocker");
    EXPECT_EQ(writer.append("spin 3"), "");
    EXPECT_TRUE(writer.pending().empty());
    const SessionText text = read(writer.file());
    EXPECT_EQ(std::vector<std::string>(text.lines.end() - 3, text.lines.end()),
              (std::vector<std::string>{"spin 1", "spin 2", "spin 3"}));
}

// The size limit of the process stands in for a full disk.
using test::FileSizeLimit;

TEST_F(SessionFolder, AFailedWriteLeavesNoPartOfTheLineAndIsTriedAgainAtTheNextLine) {
    SessionWriter writer(root_, start_);
    ASSERT_EQ(writer.append("spin 1"), "");
    const std::string before = contents(writer.file());
    {
        // Leaves room for 4 of the 16 bytes of "saldo 123456789" with its newline, so the write
        // can get no further than "sald". If that stayed, the next line would be joined to it.
        FileSizeLimit limit(before.size() + 4);
        EXPECT_NE(writer.append("saldo 123456789"), "");
        EXPECT_EQ(contents(writer.file()), before) << "the part written is taken back";
        EXPECT_NE(writer.append("spin 2").find("Datei zu groß"), std::string::npos);
        // Only the two lines wait; the header is already in the file.
        EXPECT_EQ(writer.pending().size(), 2u);
    }
    // The limit ended with the block, so this append can write the waiting lines, oldest first,
    // and then its own.
    EXPECT_EQ(writer.append("spin 3"), "");
    EXPECT_EQ(contents(writer.file()), before + "saldo 123456789\nspin 2\nspin 3\n");
}

// Without its newline "spin 3" may be the start of "spin 30", so it cannot be taken as a result.
TEST_F(SessionFolder, ACutLastLineIsDroppedOnReadingAndRemovedWhenTheSessionGoesOn) {
    const fs::path file = root_ / "cut.session";
    write(file, "# Zandolor session file, format 1\nspin 12\nspin 3");
    std::string error;
    std::optional<OpenedSession> opened = openSession(file, root_, error);
    ASSERT_TRUE(opened) << error;
    EXPECT_TRUE(opened->text.cutLine);
    EXPECT_EQ(opened->text.lines,
              (std::vector<std::string>{"# Zandolor session file, format 1", "spin 12"}));
    ASSERT_TRUE(opened->held.valid()) << opened->notInPlace;
    // The hold on the file passes from opened to the writer by move. completeBytes marks the end
    // of the complete lines, here 34 bytes of header and 8 of "spin 12", 42 together; the 6 bytes
    // after that must go before the next line is written.
    SessionWriter writer(file, std::move(opened->held), opened->text.completeBytes);
    EXPECT_EQ(writer.append("spin 30"), "");
    EXPECT_EQ(contents(file), "# Zandolor session file, format 1\nspin 12\nspin 30\n");
}

// Both openings happen in this one process, so the hold has to work between two openings of a
// file, not just between two processes.
TEST_F(SessionFolder, AFileInUseIsOnlyReadByASecondProgram) {
    SessionWriter first(root_, start_);
    ASSERT_EQ(first.append("spin 1"), "");
    EXPECT_TRUE(inUse(first.file()));
    std::string error;
    // Opening still succeeds, since the text can be read, but held stays invalid, so there is no
    // hold to hand to a second writer.
    std::optional<OpenedSession> second = openSession(first.file(), root_, error);
    ASSERT_TRUE(second) << error;
    EXPECT_TRUE(second->heldByOther);
    EXPECT_FALSE(second->held.valid());
    EXPECT_NE(second->notInPlace.find("anderes laufendes Zandolor"), std::string::npos);
}

// The one reader of the window and of the replay tool.
TEST(ScriptReading, ReadsEveryLayoutAsTheWindowAndTheReplayToolBothDo) {
    const std::string header = "# Zandolor session file, format 1";
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        bool cutLine;
    };
    // The header decides what a last line without a newline means: under it the line is cut and
    // dropped, without it the line counts. A byte order mark and carriage returns are stripped,
    // "12,5,30,7,19" stays one line, and "\n\n" is two empty lines, not none.
    for (const Case& c : {
             Case{"spin 1\nspin 2", {"spin 1", "spin 2"}, false},  // a script's last line counts
             Case{header + "\nspin 30\nspin 3", {header, "spin 30"}, true},  // cut by a crash
             Case{"\xEF\xBB\xBF" + header + "\r\nspin 4\r\n", {header, "spin 4"}, false},
             Case{"\xEF\xBB\xBFspin 5", {"spin 5"}, false},
             Case{"12,5,30,7,19", {"12,5,30,7,19"}, false},
             Case{"", {}, false},
             Case{"\n\n", {"", ""}, false},
         }) {
        std::istringstream in(c.bytes);
        ScriptReader reader(in);
        std::vector<std::string> lines;
        std::string line;
        while (reader.next(line) == ScriptReader::Next::Line) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.bytes;
        // Asked after the last line, since a cut shows only at the end of the input.
        EXPECT_EQ(reader.cutLine(), c.cutLine) << c.bytes;
    }
    // One byte over the limit gives TooLong, not a shortened line. Line numbers start at 1 and
    // count the refused line too.
    std::istringstream huge("spin 1\n" + std::string(base::MaxLineBytes + 1, '7') + "\n");
    ScriptReader reader(huge);
    std::string line;
    EXPECT_EQ(reader.next(line), ScriptReader::Next::Line);
    EXPECT_EQ(reader.next(line), ScriptReader::Next::TooLong);
    EXPECT_EQ(reader.lineNumber(), 2);
}

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a plain
// open and read would hang this test. The kind of file has to be settled before its content is
// read.
TEST_F(SessionFolder, OnlyRegularFilesAreOpenedNeverThroughALinkNorBlocking) {
    write(root_ / "target.txt", "spin 1\n");
    fs::create_symlink(root_ / "target.txt", root_ / "link.session");
    ASSERT_EQ(::mkfifo((root_ / "fifo.session").c_str(), 0600), 0);
    struct Case {
        fs::path file;
        const char* reason;
    };
    for (const Case& c : {Case{root_ / "link.session", "symbolische Verknüpfung"},
                          Case{root_ / "fifo.session", "keine gewöhnliche Datei"},
                          Case{"/dev/zero", "keine gewöhnliche Datei"}, Case{root_, "Ordner"},
                          Case{root_ / "missing.session", "nicht vorhanden"}}) {
        std::string error;
        EXPECT_FALSE(openSession(c.file, root_, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
    }
    EXPECT_EQ(contents(root_ / "target.txt"), "spin 1\n");
}

// When the file at the writer's path is gone or no longer holds what it wrote, the next append
// writes the session out whole, taking the lines from the function given to setWholeSession.
TEST_F(SessionFolder, AFileRemovedOrReplacedWhilePlayingIsWrittenAnewWhole) {
    // Declared before the writer and captured by reference, so it outlives the writer and the
    // function sees later additions.
    std::vector<std::string> whole{"spin 1", "spin 2"};
    SessionWriter writer(root_, start_);
    writer.setWholeSession([&whole] { return whole; });
    ASSERT_EQ(writer.append("spin 1"), "");
    const fs::path file = writer.file();
    fs::remove(file);
    ASSERT_EQ(writer.append("spin 2"), "");
    EXPECT_EQ(writer.file(), file) << "written anew at its path";
    std::vector<std::string> lines = read(file).lines;
    // "spin 1" was lost with the removed file and can only come back through the function.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), whole);

    // Another file renamed over it, and another program's text written into it in place.
    write(root_ / "export.tmp", "an export over the session file\n");
    // The rename puts another file at the path. The writer must neither add to it nor replace it,
    // so it goes on under a new name.
    fs::rename(root_ / "export.tmp", file);
    // Added before append, since the function has to return the session with the line being
    // appended.
    whole.push_back("spin 3");
    ASSERT_EQ(writer.append("spin 3"), "");
    EXPECT_EQ(contents(file), "an export over the session file\n") << "the other file is kept";
    const fs::path moved = writer.file();
    EXPECT_NE(moved, file);
    lines = read(moved).lines;
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), whole);
    // The same file with other bytes: a check of the file's identity alone would miss this.
    write(moved, "overwritten in place\n");
    whole.push_back("spin 4");
    ASSERT_EQ(writer.append("spin 4"), "");
    EXPECT_EQ(contents(moved), "overwritten in place\n");
    lines = read(writer.file()).lines;
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), whole);
}

TEST_F(SessionFolder, AFileIsReplacedOnlyByACompleteSyncedCopy) {
    const fs::path target = root_ / "perm.txt";
    write(target, "a good earlier export\n");
    {
        FileSizeLimit limit(8);  // a disk that fills up during the write
        // 12 bytes against a limit of 8: the write fails part way, and the earlier text must still
        // be there.
        EXPECT_EQ(base::replaceFile(target, "1\n2\n3\n4\n5\n6\n"), "Datei zu groß");
    }
    EXPECT_EQ(contents(target), "a good earlier export\n");
    // Counts the folder's entries; only perm.txt itself may be left.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1)
        << "no temporary file left";
    EXPECT_EQ(base::replaceFile(target, "7\n"), "");
    EXPECT_EQ(contents(target), "7\n");
    // Renaming a copy over a link replaces the link and not its target, so a link is refused.
    fs::create_symlink(target, root_ / "link.txt");
    EXPECT_EQ(base::replaceFile(root_ / "link.txt", "8\n"), "ist eine symbolische Verknüpfung");
    EXPECT_EQ(contents(target), "7\n");
}

TEST_F(SessionFolder, TheSessionsOfferedAreTheUnfinishedOnesNotInUseNewestFirst) {
    const std::string header = "# Zandolor session file, format 1\n";
    const auto session = [this](const char* name, const std::string& bytes, int ageHours) {
        // The age is set after the write, which would reset it. A negative age lies in the future:
        // -48 gives a file two days ahead, which sorts first.
        write(root_ / name, bytes);
        fs::last_write_time(root_ / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(ageHours));
    };
    session("old.session", header + "spin 1\n", 6);
    // Blank lines after the end line do not hide it.
    session("ended.session", header + "spin 1\n" + endLine(start_) + "\n\n", 5);
    session("declined.session", header + "spin 1\n" + notContinuedLine(start_) + "\n", 4);
    // The last line has no newline and is dropped as cut, so "# Ended" does not end this session
    // and it is still offered.
    session("cut.session", header + "spin 1\n# Ended", 3);
    session("future.session", header + "spin 9\n", -48);
    session("plain.session", "12,5,30,7,19", 2);
    session("other.txt", header + "spin 1\n", 0);
    write(root_ / "new.session", "");
    // Started just now with a proper header, so only being in use keeps this session off the list.
    SessionWriter running(root_, start_);
    ASSERT_EQ(running.append("spin 2"), "");

    // Each call builds a new UnfinishedSessions, so what was told before has to be remembered
    // outside it. An entry without a session is one that was refused.
    const auto offered = [this] {
        std::vector<std::string> names;
        UnfinishedSessions sessions(root_);
        while (std::optional<FolderEntry> e = sessions.next())
            names.push_back(e->file.filename().string() + (e->session ? "" : " refused"));
        return names;
    };
    // By age: 48 hours ahead, now, then 2, 3 and 6 hours old. Left out are the ended, the declined
    // and the running session, and other.txt, which lacks the .session ending.
    EXPECT_EQ(offered(),
              (std::vector<std::string>{"future.session", "new.session refused",
                                        "plain.session refused", "cut.session", "old.session"}));
    rememberTold(root_ / "plain.session");
    rememberTold(root_ / "new.session");
    EXPECT_EQ(offered(), (std::vector<std::string>{"future.session", "cut.session", "old.session"}))
        << "a file told once is not told again";
    EXPECT_EQ(contents(root_ / "plain.session"), "12,5,30,7,19") << "never written";
    // The write changes text and time, so the earlier telling no longer applies; the new time also
    // moves the file up to second place, behind the one from the future.
    write(root_ / "plain.session", "changed\n");
    EXPECT_EQ(offered().at(0), "future.session");
    EXPECT_EQ(offered().at(1), "plain.session refused") << "a changed file is told anew";
}

// The check needs the first line only. A higher format number and one that cannot be read get
// different reasons, so a newer file can be told from a damaged one.
TEST_F(SessionFolder, AHeaderOfANewerFormatIsNamed) {
    const auto format = [](std::string first) {
        return checkFormat(SessionText{{std::move(first)}});
    };
    EXPECT_EQ(format("# Zandolor session file, format 1"), "");
    EXPECT_EQ(format("spin 1"), "") << "a plain script counts as a session";
    EXPECT_EQ(format("# Zandolor session file, format 2"),
              "line 1: a session file of a newer program (format 2)");
    EXPECT_EQ(format("# Zandolor session file, format x"),
              "line 1: the session file's format is not readable");
}

}  // namespace
}  // namespace zandolor::session
