// Session files: where they live, how they are named, written, read and recognised.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "core/SessionFiles.h"
#include "core/SessionWriter.h"

namespace zandolor::session {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, root_, and removes it afterwards. The process id and
// the test name are both part of its path, so test processes running side by side do not delete
// each other's files.
class SessionFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("zandolor-session-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would bring old sessions into the
        // test; a missing folder is no error here.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // Entries cannot be deleted from a folder without write and search permission, so the
        // owner's rights are put back first. This call throws when root_ does not exist, so a test
        // must leave the folder itself in place.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root_);
    }
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces what the file held. The temporary stream is closed at the end of the statement, so
    // the bytes can be read by the next one.
    static void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A file that cannot be read fails the test with the reason given, but the test runs on with a
    // default SessionText.
    static SessionText read(const fs::path& file) {
        std::string error;
        std::optional<SessionText> text = readSessionFile(file, error);
        EXPECT_TRUE(text) << error;
        return text.value_or(SessionText{});
    }

    fs::path root_;
    // Taken once per test, so that fileStem(start_, n) in an expectation means the same second as
    // the writer's own file name.
    Clock::time_point start_ = Clock::now();
};

// An empty or relative first argument counts as not set and the home folder is used; with neither,
// the path is empty.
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
    // Neither "a" nor "sessions" exists, so the first append has to create parent folders too.
    SessionWriter writer(root_ / "a" / "sessions", start_);
    EXPECT_TRUE(writer.file().empty()) << "no file before the first action";
    EXPECT_EQ(writer.append("spin 7"), "");
    ASSERT_TRUE(fs::exists(writer.file()));
    EXPECT_EQ(writer.file().parent_path(), root_ / "a" / "sessions");
    EXPECT_EQ(writer.file().filename().string(), fileStem(start_, 1) + ".session");
    EXPECT_EQ(writer.append("check 2 1"), "");
    // The writer is still open, so lines held back in a buffer until it closes would be missing
    // here.
    const SessionText text = read(writer.file());
    // Four header lines, the last at index 3 with the start time, and then the two actions.
    ASSERT_EQ(text.lines.size(), 6u);
    EXPECT_EQ(text.lines[0], "# Zandolor session file, format 1");
    EXPECT_TRUE(text.lines[3].starts_with("# Started ")) << text.lines[3];
    EXPECT_EQ(text.lines[4], "spin 7");
    EXPECT_EQ(text.lines[5], "check 2 1");
    EXPECT_FALSE(text.cutLine);
    EXPECT_EQ(checkFormat(text), "");
    EXPECT_FALSE(endedNormally(text));
}

TEST_F(SessionFolder, TwoSessionsOfTheSameSecondGetTwoFiles) {
    SessionWriter first(root_, start_);
    SessionWriter second(root_, start_);
    // No file is named before the first append, so it is the order of these two calls, not of the
    // constructors, that decides who gets number 1.
    ASSERT_EQ(first.append("spin 1"), "");
    ASSERT_EQ(second.append("spin 2"), "");
    EXPECT_NE(first.file(), second.file());
    EXPECT_EQ(second.file().filename().string(), fileStem(start_, 2) + ".session");
    EXPECT_EQ(read(first.file()).lines.back(), "spin 1");
    EXPECT_EQ(read(second.file()).lines.back(), "spin 2");
}

TEST_F(SessionFolder, AFolderThatCannotBeMadeIsReportedAndTheLinesFollowOnceItCan) {
    // A regular file in the middle of the path makes creating the folder fail with ENOTDIR, even
    // for root, whom permission bits would not stop.
    write(root_ / "blocker", "a file where the folder should be");
    SessionWriter writer(root_ / "blocker" / "sessions", start_);
    const std::string why = writer.append("spin 1");
    EXPECT_NE(why.find("blocker"), std::string::npos) << why;
    EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
    EXPECT_NE(writer.append("spin 2"), "");
    // The four header lines wait as well: 4 + "spin 1" + "spin 2" = 6.
    EXPECT_EQ(writer.pending(), 6u);
    fs::remove(root_ / "blocker");
    EXPECT_EQ(writer.append("spin 3"), "");
    EXPECT_EQ(writer.pending(), 0u);
    const SessionText text = read(writer.file());
    // The waiting lines go out ahead of the new one, so the order of play is kept.
    EXPECT_EQ(std::vector<std::string>(text.lines.end() - 3, text.lines.end()),
              (std::vector<std::string>{"spin 1", "spin 2", "spin 3"}));
}

// The size limit of the process stands in for a full disk: a write beyond it is cut short and
// then fails with EFBIG.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process; with the signal ignored, the write returns the
        // error instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered, because an unprivileged process could not raise the hard
        // one again. The limit holds for every file this process writes while the object lives.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Comes after the limit is lifted, so that no write can meet the low limit with the old
        // handler in place.
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SessionFolder, AFailedWriteLeavesNoPartOfTheLineAndIsTriedAgainAtTheNextLine) {
    SessionWriter writer(root_, start_);
    ASSERT_EQ(writer.append("spin 1"), "");
    const std::string before = contents(writer.file());
    {
        // "saldo 123456789" and its newline take 16 bytes, of which only "sald" fits.
        FileSizeLimit limit(before.size() + 4);
        EXPECT_NE(writer.append("saldo 123456789"), "");
        EXPECT_EQ(contents(writer.file()), before) << "the part written is taken back";
        EXPECT_NE(writer.append("spin 2"), "");
        // The header went out with "spin 1", so only the two failed lines wait.
        EXPECT_EQ(writer.pending(), 2u);
    }
    EXPECT_EQ(writer.append("spin 3"), "");
    EXPECT_EQ(contents(writer.file()), before + "saldo 123456789\nspin 2\nspin 3\n");
}

TEST_F(SessionFolder, ACutLastLineIsDroppedOnReadingAndRemovedWhenTheSessionGoesOn) {
    const fs::path file = root_ / "cut.session";
    // Without its newline "spin 3" may be the start of "spin 30", so it cannot count as a result.
    write(file, "# Zandolor session file, format 1\nspin 12\nspin 3");
    const SessionText text = read(file);
    EXPECT_TRUE(text.cutLine);
    EXPECT_EQ(text.lines,
              (std::vector<std::string>{"# Zandolor session file, format 1", "spin 12"}));
    // The whole lines end after 34 + 8 = 42 bytes; the next line goes there, with no second
    // header.
    SessionWriter writer(file, text.completeBytes);
    EXPECT_EQ(writer.append("spin 30"), "");
    EXPECT_EQ(contents(file), "# Zandolor session file, format 1\nspin 12\nspin 30\n");
}

TEST_F(SessionFolder, AFileInUseIsNotContinuedBySecondWriter) {
    SessionWriter first(root_, start_);
    ASSERT_EQ(first.append("spin 1"), "");
    EXPECT_TRUE(inUse(first.file()));
    // Both writers live in one process, so the mark of a file in use has to work there too;
    // classic fcntl record locks would not conflict. The refusal is reported by append, not by the
    // constructor.
    SessionWriter second(first.file(), read(first.file()).completeBytes);
    EXPECT_NE(second.append("spin 2").find("another running Zandolor"), std::string::npos);
    EXPECT_EQ(read(first.file()).lines.back(), "spin 1");
}

TEST_F(SessionFolder, TheSessionOfferedIsTheLatestOneNotInUseWhenItDidNotEndNormally) {
    // The time is set after writing, since writing would renew it. The age in hours thus decides
    // which session is the latest.
    const auto session = [this](const char* name, const std::string& bytes, int age) {
        write(root_ / name, bytes);
        fs::last_write_time(root_ / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(age));
    };
    EXPECT_EQ(unfinishedSession(root_ / "missing"), std::nullopt);
    session("old.session", "spin 1\n", 4);
    EXPECT_EQ(unfinishedSession(root_), root_ / "old.session");
    // The empty line after the end line must not hide it.
    session("ended.session", "spin 1\n" + endLine(start_) + "\n\n", 3);
    // The newest file of all, and without an end line: it would be offered if the extension were
    // not looked at.
    session("other.txt", "spin 1\n", 0);
    // old.session is still unfinished, but only the latest session counts, not the latest
    // unfinished one.
    EXPECT_EQ(unfinishedSession(root_), std::nullopt) << "the previous session ended normally";
    // An end line cut before its newline does not count as an end.
    session("cut.session", "spin 1\n# Ended", 2);
    EXPECT_EQ(unfinishedSession(root_), root_ / "cut.session");
    session("declined.session", "spin 1\n" + notContinuedLine(start_) + "\n", 1);
    EXPECT_EQ(unfinishedSession(root_), std::nullopt) << "declined after a crash";
    write(root_ / "new.session", "");
    SessionWriter running(root_ / "new.session", 0);
    ASSERT_EQ(running.append("spin 2"), "");
    EXPECT_EQ(unfinishedSession(root_), std::nullopt) << "the running one is skipped";
    // With the running session skipped, declined.session was the latest and gave nullopt; once it
    // is gone, cut.session is next.
    fs::remove(root_ / "declined.session");
    EXPECT_EQ(unfinishedSession(root_), root_ / "cut.session");
}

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
