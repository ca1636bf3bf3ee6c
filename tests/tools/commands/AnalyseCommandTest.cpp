// The command line of the analysis: output, charts, holdout, threads and bad input.
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/DistanceOutput.h"
#include "lib/engine/Permanence.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/AnalyseCommand.h"

namespace zandolor::commands {

using analyse::analyseTally;
using analyse::favourableCutOff;
using analyse::KellyOnFairWheel;
using analyse::TableAnalysis;
using analyse::tally;

namespace {

using test::CommandRun;
using test::permanenceText;
using test::readFile;
using test::TempDir;

CommandRun run(const std::vector<std::string>& args) {
    return test::runInProcess(runAnalyseCommand, args);
}

// Makes a fixed sequence of spins without chance. As 7 and 37 share no factor, any 37 spins in a
// row hit each number once: 0, 7, 14, 21, 28, 35, 5 and so on. Thus 740 spins give each number
// exactly 20 hits, and no number follows itself. The offset shifts the starting number.
std::vector<std::int32_t> cycle(int n, int offset = 0) {
    std::vector<std::int32_t> v;
    for (int k = 0; k < n; ++k) v.push_back((k * 7 + offset) % 37);
    return v;
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character on, so overlapping matches count: "aa" is found twice in
    // "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(AnalyseCommand, PrintsEveryTestPerTableAndTogether) {
    TempDir dir;
    const std::string a = dir.write("a.txt", permanenceText(cycle(740)));
    const std::string b = dir.write("b.txt", permanenceText(cycle(100, 3)));
    const CommandRun r = run({"--analyse", a, b, "--replicates", "50"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Analyse: 840 Coups an 2 Tischen, 50 Monte-Carlo-Wiederholungen"),
              std::string::npos);
    // Each text is looked for anywhere in the output, so this checks presence and not order. The
    // table names carry blanks around them because a bare "a" or "b" would match inside nearly any
    // word.
    for (const char* row :
         {"   a   ", "   b   ", "Zusammen", "Chi-Quadrat (36 FG)", "p nach Holm",
          "Heißester Sektor", "Serien Rot/Schwarz", "Wiederholungen", "Längste Abwesenheit",
          "Zandolor: Ergebnis je Stück", "Schwelle 5 %: fair / günstig", "Bayes-Faktor heiß : fair",
          "Kelly / halber Kelly", "a: Keine Zahl ist nachweislich günstig (p ",
          "gleichverteilt zwischen 1/37 und 0,0400", KellyOnFairWheel})
        EXPECT_NE(r.out.find(row), std::string::npos) << row;
    // b.txt has 100 spins: its count tests say so instead of a figure.
    EXPECT_GE(countOf(r.out, "zu wenige Coups (185)"), 4);
}

TEST(AnalyseCommand, JsonHoldsEveryTableAndTheHoldout) {
    TempDir dir;
    const std::string a = dir.write("a.txt", permanenceText(cycle(2000)));
    const CommandRun r = run({"--analyse", a, "--json", "--split", "0.25", "--replicates", "20",
                              "--seed", "5", "--hot-bound", "1/30"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The document is const, where looking up a missing key is undefined instead of giving null; a
    // renamed key can therefore end the run instead of failing one expectation.
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["options"]["replicates"], 20);
    EXPECT_EQ(j["options"]["split"], 0.25);
    // A single file still yields two tables, its own and the combined one, so readers of the JSON
    // can rely on the last entry being "Zusammen".
    ASSERT_EQ(j["tables"].size(), 2u);
    const auto& t = j["tables"][0];
    EXPECT_EQ(t["spins"], 2000);
    EXPECT_EQ(t["numbers"]["counts"].size(), 37u);
    EXPECT_TRUE(t["numbers"]["pMonteCarlo"].is_number());
    EXPECT_EQ(t["sectors"]["bestPerLength"].size(), 18u);
    // The split is the share of the first part: 0.25 of 2000 spins is 500, which leaves 1500.
    EXPECT_EQ(t["holdout"]["firstSpins"], 500);
    EXPECT_EQ(t["holdout"]["restSpins"], 1500);
    // 2000 spins fall short of the 6846 needed, so the pair test reports itself as not applicable
    // while the count tests above give figures.
    EXPECT_EQ(t["sequence"]["pairs"]["enough"], false);
    EXPECT_EQ(t["sequence"]["pairs"]["needed"], 6846);
    EXPECT_EQ(t["games"].size(), 4u);
    EXPECT_EQ(j["tables"][1]["name"], "Zusammen");
    EXPECT_TRUE(t["favourable"]["pMonteCarlo"].is_number());
    // The expected value comes from the library itself, so this checks that the cut-off for 2000
    // spins reaches the output, not that the figure is right.
    EXPECT_EQ(t["favourable"]["favourableCutOff"], favourableCutOff(2000));
    EXPECT_EQ(t["bayes"]["posteriorHot"].size(), 37u);
    // The bound was given as the fraction 1/30 and is compared exactly, so both the parser and the
    // JSON must keep the full double; a rounded decimal would fail here and at the options below.
    EXPECT_EQ(t["bayes"]["prior"]["hotTo"], 1.0 / 30);
    EXPECT_EQ(t["kelly"]["note"], KellyOnFairWheel);
    EXPECT_EQ(j["options"]["hotBound"], 1.0 / 30);
}

TEST(AnalyseCommand, DistancesOnTheWheelPerTableAndNeverAcrossTwo) {
    TempDir dir;
    const std::vector<std::int32_t> a = cycle(400), b = cycle(300, 5);
    const std::string fa = dir.write("a.txt", permanenceText(a));
    const std::string fb = dir.write("b.txt", permanenceText(b));
    const CommandRun r = run({"--analyse", fa, fb, "--json", "--replicates", "30"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    const analyse::DistanceCounts ca = analyse::distanceCounts(a), cb = analyse::distanceCounts(b);
    EXPECT_EQ(j["tables"][0]["distance"]["counts"], ca);
    EXPECT_EQ(j["tables"][1]["distance"]["counts"], cb);
    const auto& together = j["tables"][2]["distance"];
    // 400 spins have 399 distances and 300 have 299, together 698. A value of 699 would mean that
    // the step from the last spin of one table to the first of the next was counted.
    EXPECT_EQ(together["distances"], 698);
    for (std::size_t d = 0; d < 37; ++d) EXPECT_EQ(together["counts"][d], ca[d] + cb[d]) << d;
    // Every spin is 7 numbers on from the one before: the distances are far from even.
    EXPECT_LT(together["chiSquareP"].get<double>(), 1e-10);
    const auto& arc = together["hottestArc"];
    for (const char* key : {"from", "length", "count", "expected", "p"})
        EXPECT_TRUE(arc[key].is_number()) << key;
    // The smallest p-value that 30 replicates can give: (0 + 1) / (30 + 1), when no simulated
    // wheel reaches the observed arc.
    EXPECT_EQ(arc["p"], 1.0 / 31);

    // Without replicates there is no simulation, yet the chi-square verdict must still appear
    // three times: for both tables and for the two together.
    const CommandRun text = run({"--analyse", fa, fb, "--replicates", "0"});
    EXPECT_EQ(countOf(text.out,
                      ": Der Abstand im Kessel von einem Ergebnis zum nächsten ist "
                      "ungleicher verteilt, als der Zufall es erklärt."),
              3);
    EXPECT_EQ(countOf(text.out, "(36 FG, p "), 3);
    EXPECT_NE(text.out.find(analyse::DistanceAssumption), std::string::npos);
}

TEST(AnalyseCommand, OutputIsTheSameForAnyNumberOfThreads) {
    TempDir dir;
    const std::string a = dir.write("a.txt", permanenceText(cycle(3000)));
    const std::string b = dir.write("b.txt", permanenceText(cycle(900, 5)));
    // No seed is given, so equal output also needs a fixed default seed. Random numbers must
    // depend on the replicate and not on the thread that computes it, results must be merged
    // independently of finishing order, and the thread count itself may not appear in the JSON.
    const auto with = [&](const char* threads) {
        return run({"--analyse", a, b, "--json", "--replicates", "300", "--threads", threads}).out;
    };
    const std::string one = with("1");
    EXPECT_EQ(with("2"), one);
    EXPECT_EQ(with("5"), one);
}

TEST(AnalyseCommand, ChartsAreWellFormedWithBarsBandAndRing) {
    TempDir dir;
    const std::string a = dir.write("a.txt", permanenceText(cycle(740)));
    const std::string prefix = dir.file("bild");
    // The option takes a prefix, not a file name; the command appends its own endings, one for the
    // bar chart and one for the wheel.
    ASSERT_EQ(run({"--analyse", a, "--replicates", "0", "--chart", prefix}).status, 0);
    const std::string bars = readFile(prefix + "-zahlen.svg");
    const std::string ring = readFile(prefix + "-kessel.svg");
    for (const std::string* svg : {&bars, &ring}) {
        // The parser returns null for text that is not well formed, and NONET keeps it from
        // fetching anything over the network. The check below does not stop the test, which is
        // fine because xmlFreeDoc accepts null.
        xmlDocPtr doc = xmlReadMemory(svg->data(), static_cast<int>(svg->size()), "c.svg", nullptr,
                                      XML_PARSE_NONET);
        EXPECT_NE(doc, nullptr);
        xmlFreeDoc(doc);
    }
    EXPECT_EQ(countOf(bars, "class=\"bar\""), 37);
    EXPECT_EQ(countOf(bars, "id=\"fair-band\""), 1);
    EXPECT_EQ(countOf(ring, "class=\"pocket\""), 37);
    // Number 0 came 20 times in 740 spins, exactly the expected 740 / 37, so its z-score is zero.
    EXPECT_NE(ring.find("data-number=\"0\" data-z=\"0.000\""), std::string::npos);
}

TEST(AnalyseCommand, BadInputGetsAClearMessageAndStatusTwo) {
    TempDir dir;
    const std::string good = dir.write("good.txt", "1,2,3\n");
    // Blanks and a line end alone count as no numbers, so this file is treated as empty.
    const std::string empty = dir.write("empty.txt", " \r\n");
    const std::string outside = dir.write("outside.txt", "1,2\n3, 037 ,+37,4\n");
    const std::string malformed = dir.write("bad.txt", "1\n2,x\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The messages are fragments, matched anywhere in the error output. "1/40" is well formed but
    // lies below a fair wheel's 1/37, and "0,5" is refused because options take a decimal point
    // although the printed figures use a comma.
    const std::vector<Case> cases{
        {{"--analyse", empty}, empty + ": Die Datei enthält keine Zahlen."},
        {{"--analyse", outside},
         outside + ": Zeile 2: „037“ ist keine Zahl des Kessels (0 bis 36)."},
        {{"--analyse", malformed}, malformed + ": Zeile 2: „x“ ist keine Zahl des Kessels"},
        {{"--analyse", good, "--column", "0"},
         "„--column“ braucht einen Spaltennamen oder eine Spaltennummer"},
        {{"--analyse", dir.file("missing.txt")},
         dir.file("missing.txt") + ": Die Datei kann nicht gelesen werden"},
        {{"--analyse", dir.file("")}, "Sie ist ein Ordner."},
        {{"--analyse"}, "„--analyse“ braucht mindestens einen Wert"},
        {{"--analyse", good, "--split", "1"}, "„--split“ muss ein Anteil zwischen 0 und 1 sein"},
        {{"--analyse", good, "--split", "0,5"}, "nicht „0,5“"},
        {{"--analyse", good, "--replicates", "-1"}, "„--replicates“ muss eine ganze Zahl"},
        {{"--analyse", good, "--threads", "0"}, "„--threads“ muss eine ganze Zahl von 1"},
        {{"--analyse", good, "--seed", "x"}, "„--seed“ muss eine ganze Zahl"},
        {{"--analyse", good, "--chart", ""}, "„--chart“ braucht ein nicht leeres PRÄFIX"},
        {{"--analyse", good, "--games", "zandolor"}, "unbekannte Option „--games“"},
        {{"--analyse", good, "--hot-bound", "1/40"},
         "„--hot-bound“ muss eine Wahrscheinlichkeit über"},
        {{"--analyse", good, "--hot-bound", "x"}, "nicht „x“"},
        {{"--analyse", good, "--json", "--json"}, "„--json“ ist zweimal angegeben"},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Output must stay empty on failure, so that a script reading it does not take half a
        // result for a whole one.
        EXPECT_EQ(r.out, "") << c.message;
    }
}

TEST(AnalyseCommand, TheRecordedTablesAllRepeatMoreOftenThanOneIn37) {
    const std::string dir = ZANDOLOR_PERMANENCE_DIR;
    for (const char* t : {"t1", "t2", "t5", "t6", "t7"}) {
        const std::string path = dir + "/wiesbaden-" + t + ".txt";
        // The recordings may be absent. The skip leaves the whole test at the first missing file,
        // so the tables after it are not looked at, while checks already made still count.
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no recorded permanence";
        const auto spins = engine::readPermanenceFiles({path});
        const TableAnalysis a = analyseTally(t, tally(spins));
        // The bounds hold for each table alone. The upper one matters as well: reading spins twice
        // or joining them wrongly could push the score up and would pass a lower bound alone.
        EXPECT_GT(a.repeats.z, 2.8) << t;
        EXPECT_LT(a.repeats.z, 5.4) << t;
    }
}

TEST(AnalyseCommand, NoRecordedTableHasAFavourableNumberOrLeansToAHotOne) {
    const std::string dir = ZANDOLOR_PERMANENCE_DIR;
    for (const char* t : {"t1", "t2", "t5", "t6", "t7"}) {
        const std::string path = dir + "/wiesbaden-" + t + ".txt";
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no recorded permanence";
        const TableAnalysis a = analyseTally(t, tally(engine::readPermanenceFiles({path})));
        // Four judgements of the same spins have to agree: the largest score stays under the
        // cut-off, its p bound is above 5 %, the fair wheel keeps most of the posterior, and the
        // Kelly stake is exactly zero, not merely small.
        EXPECT_LT(a.favourable.largest, a.favourable.fairnessCutOff) << t;
        EXPECT_GT(a.favourable.pBound, 0.05) << t;
        EXPECT_GT(a.bayes.posteriorFair, 0.8) << t;
        EXPECT_EQ(a.kelly.best.fraction, 0.0) << t;
    }
}

}  // namespace zandolor::commands
