// The back-test and the analysis read every permanence file through the importer: its refusals
// end them before the first spin, and --column names the column of a table.
#include <gtest/gtest.h>

#include <sstream>

#include "lib/engine/PermanenceReader.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/AnalyseCommand.h"
#include "tools/replay/commands/BacktestCommand.h"

namespace zandolor::engine {

using commands::runAnalyseCommand;
using commands::runBacktestCommand;
using test::TempDir;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome backtest(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runBacktestCommand(args, out, err);
    return {status, out.str(), err.str()};
}

Outcome analyse(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runAnalyseCommand(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(Permanence, FileWithoutSpinsIsRefused) {
    TempDir dir;
    const std::string good = dir.write("good.txt", "1,2,3\n");
    const std::pair<std::string, std::string> cases[] = {
        {"", "Die Datei ist leer."},
        {"\xEF\xBB\xBF", "Die Datei enthält keine Zahlen."},
        {" \r\n\t\n# Tisch 3\n", "Die Datei enthält keine Zahlen."}};
    for (const auto& [text, reason] : cases) {
        const std::string empty = dir.write("empty.txt", text);
        const Outcome r = backtest({"--permanence", good, empty});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zandolor-replay: " + empty + ": " + reason + "\n");
    }
}

TEST(Permanence, RefusedFileEndsTheBacktestBeforeAnySummary) {
    TempDir dir;
    const std::string good = dir.write("good.txt", "1,2,3\n4,5,6\n");
    const std::string bad = dir.write("bad.txt", "7,8\n9,10\n11,1x,13\n");
    const Outcome r = backtest({"--permanence", good, bad});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zandolor-replay: " + bad +
                         ": Zeile 3: „1x“ ist keine ganze Zahl von −2147483648 bis 2147483647.\n");
}

// A session's exported permanence holds every entry the play accepted: the back-test plays an
// entry outside the wheel as the window did (a spin that never wins); the analysis of the wheel
// refuses it.
TEST(Permanence, EntriesOutsideTheWheelArePlayedByTheBacktestAndRefusedByTheAnalysis) {
    TempDir dir;
    const std::string exported = dir.write("export.txt", "17\n99\n-3\n5\n");
    const Outcome played = backtest({"--permanence", exported, "--json"});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("\"spins\":4"), std::string::npos) << played.out;
    const Outcome analysed = analyse({"--analyse", exported});
    EXPECT_EQ(analysed.status, 2);
    EXPECT_NE(analysed.err.find("Zeile 2: „99“ ist keine Zahl des Kessels (0 bis 36)."),
              std::string::npos)
        << analysed.err;
}

TEST(Permanence, MissingFileIsAnInputOutputError) {
    TempDir dir;
    const Outcome missing = backtest({"--permanence", dir.file("none.txt")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "zandolor-replay: " + dir.file("none.txt") +
                               ": Die Datei kann nicht gelesen werden: Datei oder Ordner nicht "
                               "vorhanden.\n");
    // A folder is no permanence, not an empty one.
    const Outcome folder = backtest({"--permanence", dir.file("")});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "zandolor-replay: " + dir.file("") +
                              ": Die Datei kann nicht gelesen werden: Sie ist ein Ordner.\n");
}

TEST(Permanence, ColumnNamesTheNumbersOfATable) {
    TempDir dir;
    std::string table = "Coup;Zahl;Bemerkung\n", plain;
    for (int i = 0; i < 300; ++i) {
        const int n = (i * 7 + i / 5) % 37;
        table += std::to_string(i + 1) + ";" + std::to_string(n) + ";\n";
        plain += std::to_string(n) + (i % 10 == 9 ? "\n" : ",");
    }
    const std::string csv = dir.write("t.csv", table);
    const std::string txt = dir.write("t.txt", plain);
    const Outcome expected = backtest({"--permanence", txt, "--json"});
    ASSERT_EQ(expected.status, 0) << expected.err;
    for (const std::string column : {"Zahl", "zahl", "2"}) {
        const Outcome r = backtest({"--permanence", csv, "--column", column, "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, expected.out) << column;
    }
    // Without it "Zahl", which names the result, goes before "Coup", which counts the spins;
    // two columns that both name it are unclear.
    EXPECT_EQ(backtest({"--permanence", csv, "--json"}).out, expected.out);
    const std::string both = dir.write("both.csv", "Nummer;Zahl\n1;5\n");
    const Outcome unclear = backtest({"--permanence", both, "--json"});
    EXPECT_EQ(unclear.status, 2);
    EXPECT_EQ(unclear.err, "zandolor-replay: " + both +
                               ": Zeile 1: zwei mögliche Spalten der Zahlen, „Nummer“ (Nr. 1) und "
                               "„Zahl“ (Nr. 2); die Spalte muss benannt werden.\n");
    // The analysis reads the same way (both tables are named "t", after their files).
    const Outcome plainRun = analyse({"--analyse", txt, "--json", "--replicates", "0"});
    const Outcome tableRun =
        analyse({"--analyse", csv, "--column", "Zahl", "--json", "--replicates", "0"});
    ASSERT_EQ(tableRun.status, 0) << tableRun.err;
    EXPECT_EQ(tableRun.out, plainRun.out);
    EXPECT_EQ(backtest({"--permanence", txt, "--column", ""}).err,
              "zandolor-replay: „--column“ braucht einen Spaltennamen oder eine Spaltennummer ab "
              "1, nicht „“\n");
}

}  // namespace zandolor::engine
