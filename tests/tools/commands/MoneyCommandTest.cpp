/*
 * Drives the back-test and simulation commands in-process with money options and checks status,
 * printed text, JSON and chart. Most back-test cases share one generated permanence of 3000 spins,
 * and the session counts expected further down are derived from that length. The tests cover
 * refused options, columns per game and progression, the comparison's independence of the thread
 * count, its heading and its ranking.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <nlohmann/json.hpp>
#include <random>

#include "tests/support/CommandRun.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/BacktestCommand.h"
#include "tools/replay/commands/SimulateCommand.h"

namespace zandolor::commands {

namespace {

using test::CommandRun;
using test::TempDir;

CommandRun backtest(const std::vector<std::string>& args) {
    return test::runInProcess(commands::runBacktestCommand, args);
}

CommandRun simulate(const std::vector<std::string>& args) {
    return test::runInProcess(commands::runSimulateCommand, args);
}

std::string somePermanence(const TempDir& dir) {
    // The standard fixes the output of mt19937 for a seed but not that of its distributions, so
    // taking the remainder keeps the file identical with every standard library. The remainder
    // keeps each number within 0 to 36.
    std::mt19937 gen(3);
    std::vector<std::int32_t> v(3000);
    for (auto& n : v) n = static_cast<std::int32_t>(gen() % 37);
    return dir.write("p.txt", test::permanenceText(v));
}

}  // namespace

TEST(MoneyCommand, BadMoneyOptionsAreNamedWithStatusTwo) {
    TempDir dir;
    const std::string file = somePermanence(dir);
    // Each message is a fragment to be found in the error output, not the whole text. In the case
    // of the two table limits each value is valid alone; only the pair is refused.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--progression", "martingal"}, "unbekannte Progression „martingal“"},
        {{"--progression", "flat,flat"}, "ist zweimal genannt"},
        {{"--labouchere-line", "1 0 2"}, "„--labouchere-line“ braucht positive"},
        {{"--labouchere-line", "1,x"}, "„--labouchere-line“ braucht positive"},
        {{"--table-min", "10", "--table-max", "5"},
         "„--table-min“, „--table-max“: Der Tischmindestsatz (10) liegt über dem "
         "Tischhöchstsatz (5)."},
        {{"--table-max", "0"}, "„--table-max“ muss eine ganze Zahl von 1"},
        {{"--stop-loss", "0"}, "„--stop-loss“ muss eine ganze Zahl von 1"},
        {{"--stop-win", "-5"}, "„--stop-win“ muss eine ganze Zahl von 1"},
        {{"--session-spins", "0"}, "„--session-spins“ muss eine ganze Zahl von 1"},
        {{"--compare", "--compare"}, "„--compare“ ist zweimal angegeben"},
    };
    for (const auto& [extra, message] : cases) {
        std::vector<std::string> args{"--permanence", file};
        args.insert(args.end(), extra.begin(), extra.end());
        const CommandRun r = backtest(args);
        // A refused option gives status 2, its reason on the error stream and nothing on the
        // standard output, so a reader of that output never gets half a result.
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        std::vector<std::string> sim{"--simulate", "2", "--spins", "10"};
        if (extra.front() == "--session-spins") continue;  // the simulation has no such option
        sim.insert(sim.end(), extra.begin(), extra.end());
        const CommandRun s = simulate(sim);
        EXPECT_EQ(s.status, 2) << message;
        EXPECT_NE(s.err.find(message), std::string::npos) << s.err;
    }
    // The option left out of the loop is checked here with a valid value, so the refusal is due to
    // the option itself and not to its number.
    EXPECT_EQ(simulate({"--simulate", "2", "--spins", "10", "--session-spins", "5"}).status, 2);
}

TEST(MoneyCommand, ProgressionsAddAColumnPerGameAndProgression) {
    TempDir dir;
    const std::string file = somePermanence(dir);
    const CommandRun r = backtest({"--permanence", file, "--games", "restanten", "--progression",
                                   "flat,dalembert", "--session-spins", "1000", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The ordered JSON type keeps the keys as printed. With the sorting type the check below could
    // not see the order, which is game by game, then the games together, each with the
    // progressions in the order given.
    const auto j = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j["games"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"restanten/flat", "restanten/dalembert",
                                              "together/flat", "together/dalembert"}));
    // 3000 spins in sessions of 1000 make 3.
    EXPECT_EQ(j["games"]["restanten/dalembert"]["sessions"], 3);
    // With credit, flat in one session is the plain back-test.
    const CommandRun flat = backtest({"--permanence", file, "--games", "restanten", "--progression",
                                      "flat", "--credit", "--json"});
    const auto f = nlohmann::ordered_json::parse(flat.out);
    const CommandRun plain = backtest({"--permanence", file, "--games", "restanten", "--json"});
    const auto p = nlohmann::ordered_json::parse(plain.out);
    // Walks the keys of the plain back-test only, so the column with a progression may hold
    // further figures without failing.
    for (const auto& [key, value] : p["games"]["restanten"].items())
        EXPECT_EQ(f["games"]["restanten/flat"][key], value) << key;
}

// 141 numbers from Python's random.Random(1), randrange(37). Oscar's Grind on the three games
// together caps each unit with the numbers of the spin being bet.
TEST(MoneyCommand, OscarsGrindCapsWithTheSpinBeingBet) {
    const std::vector<std::int32_t> numbers = {
        8,  36, 4,  16, 7,  31, 28, 30, 24, 13, 6,  31, 1,  24, 27, 0,  28, 17, 14, 6,  20,
        1,  1,  1,  34, 0,  24, 13, 27, 1,  33, 14, 28, 31, 35, 14, 22, 14, 14, 29, 18, 1,
        26, 35, 6,  11, 18, 7,  21, 32, 27, 32, 12, 19, 18, 31, 32, 25, 2,  30, 15, 25, 26,
        11, 23, 35, 23, 5,  28, 32, 6,  10, 33, 25, 23, 31, 1,  30, 2,  19, 25, 10, 10, 32,
        14, 0,  12, 34, 35, 14, 25, 32, 22, 36, 22, 29, 17, 35, 0,  24, 32, 8,  33, 35, 13,
        27, 3,  30, 23, 36, 35, 12, 32, 26, 31, 22, 26, 22, 0,  34, 34, 21, 29, 1,  14, 11,
        35, 11, 5,  35, 16, 2,  4,  5,  1,  28, 0,  17, 15, 17, 7};
    // Guards the table above against a lost or doubled number, which would shift the totals below
    // for no reason visible there.
    ASSERT_EQ(numbers.size(), 141u);
    TempDir dir;
    const std::string file = dir.write("random1.txt", test::permanenceText(numbers));
    for (const bool credit : {false, true}) {  // the balance never binds here
        std::vector<std::string> args{"--permanence", file, "--progression", "oscar", "--json"};
        if (credit) args.push_back("--credit");
        const CommandRun r = backtest(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto j = nlohmann::ordered_json::parse(r.out);
        // Exact totals rather than ranges: a cap taken from another spin's numbers can change a
        // stake, and with it the amount staked or the final balance. Both rounds of the loop must
        // reach the same two figures.
        EXPECT_EQ(j["games"]["together/oscar"]["staked"], 708);
        EXPECT_EQ(j["games"]["together/oscar"]["finalBalance"], 1120);
    }
}

TEST(MoneyCommand, TheComparisonIsTheSameWithAnyNumberOfThreads) {
    TempDir dir;
    const std::string file = somePermanence(dir);
    std::vector<std::string> args{"--permanence", file,          "--compare", "--session-spins",
                                  "500",          "--stop-loss", "200",       "--table-max",
                                  "100",          "--threads"};
    // The list ends in --threads, so the value pushed here is the last element, and replacing the
    // back changes the thread count and nothing else. An option added to the list has to go before
    // --threads.
    args.push_back("1");
    const CommandRun one = backtest(args);
    args.back() = "2";
    const CommandRun two = backtest(args);
    args.back() = "5";
    const CommandRun five = backtest(args);
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(one.out, five.out);
    // Three games form 7 non-empty sets, and 7 progressions for each make 49. No games or
    // progressions are named, so this also shows that the comparison then covers all of them.
    EXPECT_NE(one.out.find("49 Kombinationen"), std::string::npos);
    EXPECT_NE(one.out.find("Kombinationen schlägt den Bankvorteil"), std::string::npos) << one.out;
}

// The heading names the sessions played, also when the permanence is shorter than a session.
TEST(MoneyCommand, TheComparisonsHeadingStatesTheSessionsPlayed) {
    TempDir dir;
    const std::string file = somePermanence(dir);  // 3.000 spins
    // A null sessionSpins leaves the option out, which means one session over everything. A
    // session longer than the permanence is shortened to it, so 100000000 gives the same heading.
    // With 700, four full sessions use 2800 spins and a fifth takes the remaining 200.
    const struct {
        const char* sessionSpins;
        const char* played;
        int sessions;
    } cases[] = {
        {nullptr, "1 Sitzung zu 3.000 Coups", 1},
        {"100000000", "1 Sitzung zu 3.000 Coups", 1},
        {"3000", "1 Sitzung zu 3.000 Coups", 1},
        {"1000", "3 Sitzungen zu 1.000 Coups", 3},
        {"700", "5 Sitzungen zu 700 Coups (die letzte zu 200)", 5},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--permanence", file, "--compare"};
        if (c.sessionSpins) args.insert(args.end(), {"--session-spins", c.sessionSpins});
        const CommandRun text = backtest(args);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_TRUE(text.out.starts_with("Vergleich: Back-Test, " + std::string(c.played) +
                                         ", Anfangssaldo"))
            << text.out.substr(0, text.out.find('\n'));
        // Added after the text run, so both outputs come from the same options and must agree on
        // the sessions. The spins stay 3000 however they are divided.
        args.push_back("--json");
        const auto json = nlohmann::ordered_json::parse(backtest(args).out);
        EXPECT_EQ(json["sessions"], c.sessions) << c.played;
        EXPECT_EQ(json["spins"], 3000) << c.played;
    }
}

TEST(MoneyCommand, TheSimulatedComparisonListsEveryCombinationRanked) {
    const CommandRun r =
        simulate({"--simulate", "40", "--spins", "200", "--games", "zandolor,favoriten",
                  "--compare", "--progression", "flat,oscar", "--json", "--threads", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::ordered_json::parse(r.out);
    ASSERT_EQ(j["combinations"].size(), 6u);  // 3 sets x 2 progressions
    // Starts above any result per piece, so the first combination always passes; from then on each
    // must be no better than the one before, which is the ranking.
    double previous = 1e9;
    bool beats = false;
    for (const auto& c : j["combinations"]) {
        // Works out the verdict anew from the printed figures: one combination must be significant
        // after the Holm correction and also lie above the expected result. The correction only
        // raises p-values: the smallest of six is multiplied by 6, so 0.01 becomes 0.06 and no
        // longer counts.
        beats = beats || (c["pValueHolm"].get<double>() < 0.05 &&
                          c["perPiece"].get<double>() > j["expectedPerPiece"].get<double>());
        EXPECT_LE(c["perPiece"].get<double>(), previous);
        previous = c["perPiece"].get<double>();
        EXPECT_GE(c["pValueHolm"].get<double>(), c["pValue"].get<double>());
        EXPECT_LE(c["perPieceLow95"].get<double>(), c["perPiece"].get<double>());
    }
    EXPECT_EQ(j["beatsHouseEdge"], beats);
}

TEST(MoneyCommand, TheChartShowsTheSpreadOfEveryProgression) {
    TempDir dir;
    const std::string chart = dir.file("spread.svg");
    const CommandRun r = simulate({"--simulate", "30", "--spins", "300", "--progression",
                                   "flat,martingale,paroli", "--chart", chart});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = test::readFile(chart);
    // libxml2 returns null for text that is not well-formed, and the flag forbids network access
    // while parsing. Only well-formedness is of interest, so the document is freed at once and the
    // rest searches the text.
    xmlDocPtr doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "spread.svg", nullptr,
                                  XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    xmlFreeDoc(doc);
    std::size_t medians = 0;
    // Searching on from at + 1 steps past the match just found; from at itself the loop would find
    // it again without end. Each of the three progressions must contribute one median.
    for (std::size_t at = svg.find("class=\"median\""); at != std::string::npos;
         at = svg.find("class=\"median\"", at + 1))
        ++medians;
    EXPECT_EQ(medians, 3u);
    // The label is matched between its angle brackets, so the lower-case name given as an option
    // would not satisfy it.
    EXPECT_NE(svg.find(">Martingale<"), std::string::npos);
    EXPECT_NE(svg.find("id=\"anfangssaldo\""), std::string::npos);
}

}  // namespace zandolor::commands
