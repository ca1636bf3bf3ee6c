/*
 * Runs the back-test command in process on a short permanence and checks its JSON, its summary
 * table, its error messages and its help. Each run returns the exit status and both output
 * streams, so a test can also demand that the stream not in use stays empty. One small set of
 * spins serves the result tests: Zandolor wins 44 pieces on it and Favoriten stakes nothing, which
 * makes the combined figures easy to predict.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/CommandRun.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/BacktestCommand.h"

namespace zandolor::commands {

using test::CommandRun;
using test::runInProcess;
using test::TempDir;

namespace {

CommandRun run(const std::vector<std::string>& args) {
    return runInProcess(runBacktestCommand, args);
}

// Eleven spins, six on the first line and five on the second, with carriage returns that the
// reader has to accept.
const std::string ZandolorRun = "12,13,16,18,0,12\r\n4,33,26,26,11\r\n";

}  // namespace

TEST(BacktestCommand, JsonHoldsTheChosenGamesAndTogether) {
    TempDir dir;
    const std::string file = dir.write("z.txt", ZandolorRun);
    const CommandRun r = run({"--permanence", file, "--games", "favoriten, zandolor", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");  // no progress bar when standard error is no terminal
    // The ordered type keeps the keys as the command wrote them; the plain one would sort them by
    // name and hide their order. The games were asked for as "favoriten, zandolor", so the output
    // follows the program's fixed order and not the request.
    const auto j = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(j["spins"], 11);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j["games"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zandolor", "favoriten", "together"}));
    const auto& z = j["games"]["zandolor"];
    for (const char* k : {"betSpins", "staked", "hits", "won", "net", "finalBalance",
                          "lowestBalance", "maxDrawdown", "longestDry"})
        EXPECT_TRUE(z[k].is_number_integer()) << k;
    // These must be written as floating-point numbers even if a value happens to be whole, so that
    // a reader meets one type per key.
    for (const char* k : {"perPiece", "expectedPerPiece", "z"})
        EXPECT_TRUE(z[k].is_number_float()) << k;
    EXPECT_EQ(z["net"], 44);
    // The default starting balance of 1000 plus the net of 44.
    EXPECT_EQ(z["finalBalance"], 1044);
    EXPECT_EQ(j["games"]["favoriten"]["staked"], 0);
    // Favoriten stakes nothing, so the combined column must equal Zandolor's in every field.
    EXPECT_EQ(j["games"]["together"], z);
}

TEST(BacktestCommand, SummaryTableHasAColumnPerGameAndTogether) {
    TempDir dir;
    const std::string file = dir.write("z.txt", ZandolorRun);
    const CommandRun r = run({"--permanence", file, "--anfangssaldo", "2000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Zandolor   Restanten   Favoriten   Zusammen\n"), std::string::npos)
        << r.out;
    // 2000 + 44 for Zandolor and for the games together; the other two never change the balance.
    // The leading line break ties the match to the start of a row.
    EXPECT_NE(r.out.find("\nEndsaldo                        2.044       2.000       2.000      "
                         "2.044\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nErwartung je Stück           -0,02703"), std::string::npos) << r.out;
}

TEST(BacktestCommand, WrongCommandLinesGetAClearMessage) {
    TempDir dir;
    const std::string file = dir.write("z.txt", ZandolorRun);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // An empty game list is an unknown game with an empty name, not a request for the default.
    // 2147483648 is one more than a signed 32-bit number can hold, so it gets the same message as
    // "12x".
    const Case cases[] = {
        {{"--json"}, "„--permanence DATEI...“ fehlt"},
        {{"--permanence"}, "„--permanence“ braucht mindestens einen Wert"},
        {{"--permanence", file, "--games", "zandolor,roulette"},
         "unbekanntes Spiel „roulette“ (zur Wahl: zandolor, restanten, favoriten)"},
        {{"--permanence", file, "--games", "zandolor,zandolor"},
         "das Spiel „zandolor“ ist zweimal genannt"},
        {{"--permanence", file, "--games", ""},
         "unbekanntes Spiel „“ (zur Wahl: zandolor, restanten, favoriten)"},
        {{"--permanence", file, "--chart"}, "„--chart“ braucht einen Wert"},
        {{"--permanence", file, "--json", "--json"}, "„--json“ ist zweimal angegeben"},
        {{"--permanence", file, "--fast"}, "unbekannte Option „--fast“ (siehe --help)"},
        {{"--permanence", file, "--anfangssaldo", "12x"},
         "„--anfangssaldo“: Der Anfangssaldo „12x“ wird vom Dialog „Anfangssaldo“ nicht "
         "angenommen: nötig ist eine ganze Zahl (32 Bit, dezimal)."},
        {{"--permanence", file, "--anfangssaldo", "2147483648"},
         "„--anfangssaldo“: Der Anfangssaldo „2147483648“ wird vom Dialog „Anfangssaldo“ nicht "
         "angenommen: nötig ist eine ganze Zahl (32 Bit, dezimal)."},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        // Compared whole, so nothing such as a usage text may precede or follow the message.
        EXPECT_EQ(r.err, "zandolor-replay: " + c.message + "\n");
    }
}

TEST(BacktestCommand, HelpPrintsTheUsage) {
    // Help must work without the otherwise required permanence and goes to standard output with
    // status 0.
    const CommandRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, backtestUsage());
    EXPECT_NE(r.out.find("--permanence DATEI..."), std::string::npos);
}

}  // namespace zandolor::commands
