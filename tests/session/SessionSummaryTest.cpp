/*
 * Checks the summary of a session file against a full load of the same file. Each table case is
 * written to disk, summarised and then loaded through SessionRecorder, and both ways must give the
 * same coups and balance. Files that cannot be used must give a fault text instead, without
 * blocking.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "session/SessionRecorder.h"
#include "session/SessionSummary.h"
#include "tests/support/TestFiles.h"

namespace zandolor::session {

namespace {

using test::TempDir;

constexpr const char* kHeader = "# Zandolor session file, format 1\n";

// What the question after a crash says of the file: its play after the lines in effect.
std::pair<std::int32_t, std::int32_t> restored(const std::string& file, const TempDir& dir) {
    LoadError error;
    // The session folder named here is not the one the file is in, so the load cannot go on in
    // place. The file has to be loadable, as its play is read directly.
    const SessionRecorder::Loaded loaded = SessionRecorder::load(file, dir.file("anderswo"), error);
    return {loaded.play->logic().state.CoupZaehler, loaded.play->logic().state.SaldoNeu};
}

}  // namespace

TEST(SessionSummary, CoupsAndBalanceAreThoseOfTheLinesInEffectAsTheRestoreTellsThem) {
    TempDir dir;
    // Coups are the spins left after undo and redo. Case two: 17 is taken back and put back, then
    // 0 and 3 follow, which makes 3, and "reset" does not set the count back. Case three: five
    // spins, less two, plus one, is 4.
    const struct {
        const char* lines;
        std::int32_t coups;
        bool ended;
    } cases[] = {
        {"# Started 2026-12-15 19:52:03 +0100\nspin 17\nspin 5\nspin 26\nundo\n", 2, false},
        {"spin 17\nundo\nredo\nspin 0\nreset\nspin 3\n# Ended 2026-12-15 23:00:00 +0100\n", 3,
         true},
        {"check 4 1\nspin 32\nspin 15\nspin 19\nspin 4\nspin 21\nundo\nundo\nredo\n", 4, false},
        {"", 0, false},
    };
    for (const auto& c : cases) {
        const std::string file = dir.write("s.session", std::string(kHeader) + c.lines);
        // Taken before restored() loads the file, while no recorder holds it.
        const SessionSummary s = summariseSession(file);
        EXPECT_EQ(s.fault, "") << c.lines;
        EXPECT_EQ(s.coups, c.coups) << c.lines;
        // The table lists no balances; the loaded play supplies the expected one.
        EXPECT_EQ(std::make_pair(s.coups, s.balance), restored(file, dir)) << c.lines;
        EXPECT_EQ(s.ended, c.ended) << c.lines;
        EXPECT_FALSE(s.inUse);
    }
    EXPECT_EQ(summariseSession(dir.write("s.session", std::string(kHeader) +
                                                          "# Started 2026-12-15 19:52:03 +0100\n"))
                  .started,
              "2026-12-15 19:52:03 +0100");
}

TEST(SessionSummary, AFileThatCannotBeOpenedSaysWhyInGerman) {
    TempDir dir;
    const std::string bad = dir.write("a.session", std::string(kHeader) + "spin 3\nwhat\n");
    EXPECT_EQ(summariseSession(bad).fault, "Zeile 3 ist keine Aktion des Programms");
    const std::string newer = dir.write("b.session", "# Zandolor session file, format 9\n");
    EXPECT_NE(summariseSession(newer).fault.find("neueren Version"), std::string::npos);
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("c.session").c_str(), 0600), 0);
    EXPECT_NE(summariseSession(dir.file("c.session")).fault, "");  // a pipe is not waited for
    EXPECT_NE(summariseSession(dir.file("fehlt.session")).fault, "");
}

}  // namespace zandolor::session
