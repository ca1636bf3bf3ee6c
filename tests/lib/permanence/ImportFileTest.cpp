/*
 * Feeds text files, and things that are no plain files, to the importer and checks the spins it
 * returns or the exact German message it refuses with. Files are written to a temporary folder and
 * read block by block, with progress and cancellation going through callbacks the tests count.
 * Most refusals pass through one helper that turns the error into a string. The last test compares
 * recorded files with a second, much simpler reading.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "lib/permanence/ImportFile.h"
#include "tests/support/TestFiles.h"

namespace zandolor::permanence {

using test::TempDir;

namespace {

// Puts the number of the error kind before the message, so one string comparison checks both. In
// the tests below 0 stands before a refused content or size, 1 before a file that cannot be read
// and 2 before a cancelled import. An accepted file gives a text that matches no expected refusal.
std::string refusalOf(const std::string& path, const ImportOptions& options = {},
                      const ImportControl& control = {}) {
    try {
        importFile(path, options, control);
    } catch (const ImportError& e) {
        return std::to_string(static_cast<int>(e.kind())) + " " + e.what();
    }
    return "(accepted)";
}

// A file of `lines` lines of ten numbers each, larger than one block.
std::string largeText(int lines) {
    std::string text;
    // A line is 29 bytes with its line end, so 10,000 lines make 290,000 bytes and 100,000 spins.
    for (int i = 0; i < lines; ++i) text += "12,13,16,18,0,12,4,33,26,36\r\n";
    return text;
}

}  // namespace

TEST(ImportFile, ReadsInBlocksReportingTheBytesRead) {
    TempDir dir;
    const std::string text = largeText(10000);
    const std::string path = dir.write("t.txt", text);
    std::vector<std::int64_t> reported;
    ImportControl control;
    control.progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, static_cast<std::int64_t>(text.size()));
        reported.push_back(done);
    };
    const Imported imported = importFile(path, {}, control);
    EXPECT_EQ(imported.spins.size(), 100000u);
    EXPECT_EQ(imported.spins.back(), 36);
    ASSERT_GT(reported.size(), 2u);  // more than one block
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), static_cast<std::int64_t>(text.size()));
}

TEST(ImportFile, CancelledWhenTheCallerSaysSoBeforeTheNextBlock) {
    TempDir dir;
    const std::string path = dir.write("t.txt", largeText(10000));
    int asked = 0;
    ImportControl control;
    // Answers yes on the second question only. The count of 2 afterwards shows that the importer
    // asked before a later block and did not ask again once told to stop.
    control.cancelled = [&] { return ++asked == 2; };
    EXPECT_EQ(refusalOf(path, {}, control), "2 " + path + ": Einlesen abgebrochen.");
    EXPECT_EQ(asked, 2);
}

TEST(ImportFile, RefusesAFileLargerThan1GiBBeforeReadingIt) {
    TempDir dir;
    const std::string path = dir.write("big.txt", "1,2,3\n");
    // The added bytes read as NUL. Had the content been read, the refusal would name a NUL byte
    // and a line, not the size.
    std::filesystem::resize_file(path, MaxFileBytes + 1);  // sparse: no gigabyte is written
    EXPECT_EQ(refusalOf(path), "0 " + path + ": Die Datei ist größer als 1 GiB.");
    // A stream of unknown size is stopped when it passes the limit, before the bytes are read:
    // the block is memory that is never touched.
    const std::size_t size = static_cast<std::size_t>(MaxFileBytes) + 1;
    void* memory =
        ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    PermanenceImporter importer("pipe", {});
    std::vector<std::int32_t> spins;
    // These 4 bytes and the size - 4 fed next add up to one byte over the limit, so the importer
    // must count across calls; neither piece exceeds it alone.
    importer.feed("1,2\n", spins);
    try {
        importer.feed(std::string_view(static_cast<const char*>(memory), size - 4), spins);
        ADD_FAILURE() << "accepted";
    } catch (const ImportError& e) {
        EXPECT_STREQ(e.what(), "pipe: Die Datei ist größer als 1 GiB.");
    }
    ::munmap(memory, size);
}

TEST(ImportFile, AMissingFileOrAFolderCannotBeReadForAReasonInGerman) {
    TempDir dir;
    EXPECT_EQ(refusalOf(dir.file("none.txt")),
              "1 " + dir.file("none.txt") +
                  ": Die Datei kann nicht gelesen werden: Datei oder Ordner nicht vorhanden.");
    // An empty name gives the path of the temporary folder itself.
    EXPECT_EQ(refusalOf(dir.file("")),
              "1 " + dir.file("") + ": Die Datei kann nicht gelesen werden: Sie ist ein Ordner.");
}

TEST(ImportFile, APipeOrADeviceIsRefusedAtOnceWithoutWaitingForAWriter) {
    TempDir dir;
    const std::string pipe = dir.file("f.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {{pipe, "eine benannte Pipe"},
                                                         {"/dev/null", "ein Gerät"}};
    for (const auto& [path, what] : cases) {
        // Opening a pipe for reading normally blocks until a writer opens it, so the import runs
        // on its own thread and the test can time out. The path is copied into p because a
        // structured binding cannot be captured directly before C++20.
        auto refusal = std::async(std::launch::async, [p = path] { return refusalOf(p); });
        if (refusal.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // A reader blocked in open() until a writer comes: let it go, and fail.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            // The non-blocking open fails if no reader holds the pipe, hence the check. Closing
            // the writer gives a blocked reader its end of file; without that, get() below would
            // wait forever.
            if (writer >= 0) ::close(writer);
            ADD_FAILURE() << path << ": the reading waited for a writer";
        }
        EXPECT_EQ(refusal.get(), "1 " + path +
                                     ": Die Datei kann nicht gelesen werden: Sie ist keine "
                                     "gewöhnliche Datei, sondern " +
                                     what + ".");
    }
}

TEST(ImportFile, ABinaryFileIsRefusedAtItsFirstBlock) {
    // No line end in 4 MB after the first line: the first NUL byte refuses the file before the
    // line is gathered.
    TempDir dir;
    std::string bytes(4 << 20, '\x7f');
    // The NUL lies about 100,000 bytes into a file of 4 MiB, so at most two progress reports show
    // that the rest was left unread.
    bytes[100000] = '\0';
    const std::string path = dir.write("t.txt", "1,2\n" + bytes);
    int blocks = 0;
    ImportControl control;
    control.progress = [&](std::int64_t, std::int64_t) { ++blocks; };
    EXPECT_EQ(refusalOf(path, {}, control), "0 " + path + ": Zeile 2: Nullbyte – keine Textdatei.");
    EXPECT_LE(blocks, 2);
}

TEST(ImportFile, ARefusedFileGivesNothing) {
    TempDir dir;
    // The bad number comes after 5000 good lines, so spins have already been gathered when the
    // exception discards them.
    const std::string path = dir.write("t.txt", largeText(5000) + "1,2,37\n");
    EXPECT_EQ(refusalOf(path),
              "0 " + path + ": Zeile 5001: „37“ ist keine Zahl des Kessels (0 bis 36).");
}

// The recorded Wiesbaden files give the spins a plain reading of their layout gives: every
// number between commas and line ends, in order.
TEST(ImportFile, RecordedFilesGiveTheirSpins) {
    const std::filesystem::path dir = ZANDOLOR_PERMANENCE_DIR;
    const std::pair<const char*, std::size_t> tables[] = {
        {"t1", 187630}, {"t2", 1089156}, {"t5", 748116}, {"t6", 791237}, {"t7", 1242616}};
    for (const auto& [table, count] : tables) {
        const auto path = dir / ("wiesbaden-" + std::string(table) + ".txt");
        // The skip leaves the whole test, so tables after a missing one are not checked either.
        if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " not found";
        // The 3 is the number of preview entries expected at the end of the loop.
        const Imported imported = importFile(path.string(), ImportOptions{"", 3});
        std::vector<std::int32_t> plain;
        std::istringstream text(test::readFile(path.string()));
        for (std::string line; std::getline(text, line);) {
            std::istringstream numbers(line);
            // stoi stops at the first character that is no digit, so a carriage return left at the
            // end of a line does not change the number.
            for (std::string n; std::getline(numbers, n, ',');) plain.push_back(std::stoi(n));
        }
        EXPECT_EQ(imported.spins.size(), count) << table;
        EXPECT_EQ(imported.spins, plain) << table;
        EXPECT_EQ(imported.summary.skippedLines, 0) << table;
        EXPECT_EQ(imported.summary.layout, "Zahlen durch Kommas getrennt");
        EXPECT_EQ(imported.summary.preview.size(), 3u);
    }
}

}  // namespace zandolor::permanence
