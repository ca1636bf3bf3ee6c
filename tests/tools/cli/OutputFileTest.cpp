/*
 * Runs OutputFile against real files in a temporary folder. Constructing one names the option, the
 * target and the input files that must not be overwritten, and puts a temporary file beside the
 * target; commit then gives the target its new text. Destruction without commit removes the
 * temporary file and leaves the target as it was. The tests therefore count the folder's entries
 * as well as reading the target, and a refusal is expected as a Failure with its kind and exact
 * text.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/Failure.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/cli/OutputFile.h"

namespace zandolor::cli {

using test::readFile;
using test::TempDir;

using base::Failure;
using cli::OutputFile;

namespace {

mode_t modeOf(const std::string& path) {
    // Zeroed first, so that a failed stat yields mode 0, which matches none of the expected modes.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Drops the file type bits and keeps the permissions with the set-id and sticky bits.
    return st.st_mode & 07777;
}

// Counts direct entries, names with a leading dot and dangling links included, so a leftover
// temporary file shows up.
std::size_t filesIn(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

}  // namespace

TEST(OutputFile, ANewFileGetsTheModeOfAnyNewFileAndAnOldOneKeepsItsOwn) {
    TempDir dir;
    // The mask belongs to the whole process, so it is fixed for a predictable result (0666 without
    // 022 is 0644) and put back for later tests. The old file gets 0640 to tell a kept mode from a
    // fresh one.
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

TEST(OutputFile, ASymbolicLinkIsRefusedAndWhatItLeadsToStays) {
    TempDir dir;
    const std::string victim = dir.write("victim.svg", "alt");
    std::filesystem::create_symlink(victim, dir.file("link.svg"));
    // Opening this link for creation would follow it and create none.svg, which the count of three
    // entries at the end would reveal.
    std::filesystem::create_symlink(dir.file("none.svg"), dir.file("dangling.svg"));
    for (const std::string& link : {dir.file("link.svg"), dir.file("dangling.svg")}) {
        try {
            OutputFile("--chart", link, {}).commit("neu");
            ADD_FAILURE() << link << " accepted";
        } catch (const Failure& e) {
            EXPECT_EQ(e.kind(), Failure::Kind::File);
            EXPECT_EQ(std::string(e.what()), "„" + link +
                                                 "“ („--chart“) ist eine symbolische Verknüpfung; "
                                                 "dorthin wird nicht geschrieben. Bitte die Datei "
                                                 "selbst nennen.");
        }
        // Renaming a temporary file over the link would spare the victim but replace the link
        // itself, so the link is checked too.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    EXPECT_EQ(readFile(victim), "alt");
    EXPECT_EQ(filesIn(dir.file("")), 3u);  // nothing created behind the dangling link
}

TEST(OutputFile, ADescriptorOfTheProcessIsWrittenWhereItStands) {
    TempDir dir;
    const std::string file = dir.file("out.txt");
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "vorher ", 7), 7);
    // The descriptor stands at offset 7 after "vorher ". Opening its path afresh on Linux would
    // start at offset 0 and overwrite that text; the last write must then continue at 13, behind
    // the six bytes of "Grafik".
    OutputFile("--chart", "/dev/fd/" + std::to_string(fd), {}).commit("Grafik");
    ASSERT_EQ(::write(fd, " nachher", 8), 8);
    ::close(fd);
    EXPECT_EQ(readFile(file), "vorher Grafik nachher");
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

TEST(OutputFile, AKilledRunsTemporaryFileGoesAndAConcurrentRunsStays) {
    TempDir dir;
    const std::string chart = dir.write("c.svg", "alt");
    dir.write(".c.svg.tmp-416789532", "<svg halb");  // a run killed while writing
    OutputFile first("--chart", chart, {});
    EXPECT_FALSE(std::filesystem::exists(dir.file(".c.svg.tmp-416789532")));
    // The second run starts while the first is still open, so its clean-up must tell a file in use
    // from an abandoned one. Had it removed the first run's file, the count below would be 2.
    OutputFile second("--chart", chart, {});
    EXPECT_EQ(filesIn(dir.file("")), 3u);  // c.svg and the two runs' temporary files
    first.commit("erste");
    second.commit("zweite");
    EXPECT_EQ(readFile(chart), "zweite");
    EXPECT_EQ(filesIn(dir.file("")), 1u);
}

TEST(OutputFile, AnInputIsRefusedWhateverItsName) {
    TempDir dir;
    const std::string input = dir.write("p.txt", "1,2,3");
    std::filesystem::create_symlink(input, dir.file("link.txt"));
    // The same file under its own path, through a link and with a redundant "./": the comparison
    // has to look at the file, not the spelling. For the link, the input check must also win over
    // the refusal of symbolic links, since the Request kind is expected.
    for (const std::string& name : {input, dir.file("link.txt"), dir.file("./p.txt")}) {
        try {
            // other.txt does not exist, so a missing entry in the input list must neither stop the
            // check nor hide the match after it.
            OutputFile("--chart", name, {dir.file("other.txt"), input});
            ADD_FAILURE() << name << " accepted";
        } catch (const Failure& e) {
            EXPECT_EQ(e.kind(), Failure::Kind::Request);
            EXPECT_EQ(std::string(e.what()), "„" + name + "“ („--chart“) ist die Eingabedatei „" +
                                                 input + "“ und würde überschrieben");
        }
    }
    EXPECT_EQ(readFile(input), "1,2,3");
}

}  // namespace zandolor::cli
