#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/TestFiles.h"
#include "tools/cli/CommandError.h"
#include "tools/cli/OutputFile.h"

namespace zandolor::cli {

using test::readFile;
using test::TempDir;

using cli::CommandError;
using cli::OutputFile;

namespace {

mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::size_t filesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

}  // namespace

TEST(OutputFile, ANewFileGetsTheModeOfAnyNewFileAndAnOldOneKeepsItsOwn) {
    TempDir dir;
    const mode_t mask = ::umask(022);
    OutputFile("--chart", dir.file("new.svg"), {}).commit("neu");
    const std::string old = dir.write("old.svg", "alt");
    ::chmod(old.c_str(), 0640);
    OutputFile("--chart", old, {}).commit("neu");
    ::umask(mask);
    EXPECT_EQ(modeOf(dir.file("new.svg")), 0644u);
    EXPECT_EQ(modeOf(old), 0640u);
    EXPECT_EQ(readFile(old), "neu");
    EXPECT_EQ(filesIn(dir.file("")), 2u);  // no temporary file left
}

TEST(OutputFile, ASymbolicLinkIsFollowedAndStays) {
    TempDir dir;
    const std::string target = dir.write("target.svg", "alt");
    std::filesystem::create_symlink(target, dir.file("link.svg"));
    OutputFile("--chart", dir.file("link.svg"), {}).commit("neu");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.svg")));
    EXPECT_EQ(readFile(target), "neu");
}

TEST(OutputFile, AnUncommittedFileLeavesTheOldOneAndNoTrace) {
    TempDir dir;
    const std::string old = dir.write("c.svg", "alt");
    {
        OutputFile file("--chart", old, {});
        EXPECT_EQ(filesIn(dir.file("")), 2u);  // the temporary file, while the work lasts
    }                                          // the work failed: no commit
    EXPECT_EQ(readFile(old), "alt");
    EXPECT_EQ(filesIn(dir.file("")), 1u);
}

TEST(OutputFile, AnInputIsRefusedWhateverItsName) {
    TempDir dir;
    const std::string input = dir.write("p.txt", "1,2,3");
    std::filesystem::create_symlink(input, dir.file("link.txt"));
    for (const std::string& name : {input, dir.file("link.txt"), dir.file("./p.txt")}) {
        try {
            OutputFile("--chart", name, {dir.file("other.txt"), input});
            ADD_FAILURE() << name << " accepted";
        } catch (const CommandError& e) {
            EXPECT_EQ(e.exitStatus(), 2);
            EXPECT_EQ(std::string(e.what()), "„" + name + "“ („--chart“) ist die Eingabedatei „" +
                                                 input + "“ und würde überschrieben");
        }
    }
    EXPECT_EQ(readFile(input), "1,2,3");
}

}  // namespace zandolor::cli
