// Replacing a file: the new file keeps the mode of the one it replaces, and the temporary files
// that killed writers of the same file left behind are removed, never a live writer's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>

#include "base/SafeFiles.h"
#include "base/TemporaryFiles.h"

namespace zandolor::base {
namespace {

namespace fs = std::filesystem;

class ReplacedFile : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("zandolor-safe-files-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root_ / name, std::ios::binary) << bytes;
    }
    std::set<std::string> names() const {
        std::set<std::string> all;
        for (const auto& e : fs::directory_iterator(root_)) all.insert(e.path().filename());
        return all;
    }
    static mode_t modeOf(const fs::path& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path root_;
};

TEST_F(ReplacedFile, KeepsTheModeOfTheFileItReplacesAndANewOneGetsTheUsualMode) {
    const mode_t mask = ::umask(022);
    EXPECT_EQ(replaceFile(root_ / "bericht.pdf", "neu"), "");
    EXPECT_EQ(modeOf(root_ / "bericht.pdf"), 0644u);
    for (const mode_t mode : {0600u, 0640u, 0444u, 0664u}) {
        ::chmod((root_ / "bericht.pdf").c_str(), mode);
        EXPECT_EQ(replaceFile(root_ / "bericht.pdf", "noch einmal"), "");
        EXPECT_EQ(modeOf(root_ / "bericht.pdf"), mode) << std::oct << mode;
    }
    ::umask(mask);
    EXPECT_EQ(names(), std::set<std::string>{"bericht.pdf"});
}

TEST_F(ReplacedFile, OnlyTheTemporaryFilesOfItsTargetThatNoWriterHoldsAreRemoved) {
    write("r7.pdf", "alt");
    // Left by killed writers of r7.pdf: removed.
    write(".r7.pdf.tmp-416789532", "%PDF-1.4 halb");
    write(".r7.pdf.tmp-0", "");  // killed before it wrote, a while ago
    fs::last_write_time(root_ / ".r7.pdf.tmp-0",
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));
    // Kept: a live writer's (locked, or just created and not yet locked), another target's,
    // and names of another pattern.
    write(".r7.pdf.tmp-17", "%PDF-1.4 wird geschrieben");
    const int writer = ::open((root_ / ".r7.pdf.tmp-17").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    write(".r7.pdf.tmp-18", "");
    const std::set<std::string> kept = {
        ".r7.pdf.tmp-17",  ".r7.pdf.tmp-18",         ".r8.pdf.tmp-5", ".r7.pdf.tmp-",
        ".r7.pdf.tmp-12a", ".r7.pdf.tmp-1234567890", "r7.pdf.tmp-6",  ".r7.pdf.tmp-6~",
        ".r7.pdf.tmp-7x",  ".r7.pdf.tmp-8",          ".r7.pdf.tmp-9"};
    for (const char* name : {".r8.pdf.tmp-5", ".r7.pdf.tmp-", ".r7.pdf.tmp-12a",
                             ".r7.pdf.tmp-1234567890", "r7.pdf.tmp-6", ".r7.pdf.tmp-6~"})
        write(name, "x");
    fs::create_directory(root_ / ".r7.pdf.tmp-7x");
    fs::create_directory(root_ / ".r7.pdf.tmp-8");
    fs::create_symlink("r7.pdf", root_ / ".r7.pdf.tmp-9");

    EXPECT_EQ(replaceFile(root_ / "r7.pdf", "neu"), "");
    std::set<std::string> expected = kept;
    expected.insert("r7.pdf");
    EXPECT_EQ(names(), expected);
    ::close(writer);
    // The writer gone, its file goes at the next replacement.
    EXPECT_EQ(replaceFile(root_ / "r7.pdf", "neuer"), "");
    EXPECT_FALSE(fs::exists(root_ / ".r7.pdf.tmp-17"));
    EXPECT_TRUE(fs::exists(root_ / ".r7.pdf.tmp-18"));  // still too fresh to tell
}

TEST_F(ReplacedFile, TwoWritersOfOneFileAtOnceKeepEachOthersTemporaryFile) {
    fs::path first, second;
    int error = 0;
    UniqueFd a = createTemporaryFor(root_ / "c.svg", 0644, first, error);
    ASSERT_TRUE(a.valid()) << error;
    ASSERT_EQ(::write(a.get(), "erste", 5), 5);
    UniqueFd b = createTemporaryFor(root_ / "c.svg", 0644, second, error);
    ASSERT_TRUE(b.valid()) << error;
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_EQ(replaceFile(root_ / "c.svg", "dritte"), "");
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
}

}  // namespace
}  // namespace zandolor::base
