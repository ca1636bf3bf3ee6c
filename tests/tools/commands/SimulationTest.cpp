/*
 * Checks the simulation of roulette sessions at three levels: the random numbers of the fair
 * wheel, the library calls runSimulation and summarize, and the whole command with its exit status
 * and output. runSimulation hands back one list of session ends per game column, and summarize
 * condenses one such list into averages, percentiles and a confidence interval. The statistical
 * tests fix their seeds, so their outcome does not vary from run to run. Expected figures are
 * worked out by hand or follow from the odds of a wheel with 37 pockets.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "lib/engine/FairWheel.h"
#include "lib/engine/Simulation.h"
#include "lib/engine/SimulationEstimate.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/SimulateCommand.h"

namespace zandolor::commands {

using engine::durationText;
using engine::FairWheel;
using engine::runSimulation;
using engine::SessionEnd;
using engine::SimulationFigures;
using engine::SimulationOptions;
using engine::SimulationRun;
using engine::summarize;
using test::CommandRun;
using test::readFile;
using test::runInProcess;
using test::TempDir;

namespace {

CommandRun simulate(const std::vector<std::string>& args) {
    return runInProcess(runSimulateCommand, args);
}

#ifdef ZANDOLOR_SANITIZE
// Divides the number of draws and sessions in the statistical tests: 3,700,000 draws become
// 925,000 and 400 sessions become 100. Both draw counts divide evenly by the ten wheels and by the
// 37 pockets.
constexpr int Scale = 4;  // the sanitizers make everything ten times slower
#else
constexpr int Scale = 1;
#endif

}  // namespace

// The JSON text is compared as a whole, so neither the order in which threads finish nor the
// number of threads may leave a trace in it. 31 sessions cannot be split evenly between 2 or 5
// threads, which also covers shares of unequal size.
TEST(Simulation, SameSeedGivesTheSameFiguresWithAnyNumberOfThreads) {
    const std::vector<std::string> base = {"--simulate", "31", "--spins", "300", "--seed", "77"};
    std::string first;
    for (const char* threads : {"1", "2", "5"}) {
        auto args = base;
        args.insert(args.end(), {"--threads", threads, "--json"});
        const CommandRun r = simulate(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // The output with one thread becomes the reference for the runs with 2 and 5 threads.
        if (first.empty()) first = r.out;
        EXPECT_EQ(r.out, first) << threads << " threads";
    }
    const auto j = nlohmann::json::parse(first);
    EXPECT_EQ(j["seed"], 77);
    EXPECT_EQ(j["games"]["together"]["sessions"], 31);
    EXPECT_EQ(j["games"]["together"]["spins"], 300);
    // Another seed gives other spins.
    const CommandRun other = simulate(
        {"--simulate", "31", "--spins", "300", "--seed", "78", "--threads", "2", "--json"});
    EXPECT_NE(other.out, first);
}

TEST(Simulation, DefaultSeedIsShown) {
    const CommandRun r = simulate({"--simulate", "2", "--spins", "10", "--games", "zandolor"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Seed 2026\n"), std::string::npos) << r.out;
    std::istringstream lines(r.out);
    std::string line;
    // The loop stops with the third line of the output in the variable, which is the table's
    // header. Splitting it at whitespace makes the check independent of the column widths.
    for (int i = 0; i < 3; ++i) std::getline(lines, line);
    std::istringstream header(line);
    std::vector<std::string> columns{std::istream_iterator<std::string>(header), {}};
    EXPECT_EQ(columns, (std::vector<std::string>{"Zandolor", "Zusammen"})) << r.out;
    EXPECT_NE(r.out.find("\nRuin (Saldo 0 oder weniger)"), std::string::npos) << r.out;
}

// With an empty set of games nothing is staked, so final and lowest balance must both stay at the
// start of 750. The share above the start is 0 because a balance equal to the start does not count
// as above it.
TEST(Simulation, SessionWithNoGameTickedKeepsItsBalance) {
    SimulationOptions o;
    o.sessions = 5;
    o.spins = 200;
    o.games = GameSet();
    o.startingBalance = "750";
    const SimulationRun run = runSimulation(o);
    ASSERT_EQ(run.columns.size(), 1u);  // only "together"
    for (const SessionEnd& e : run.ends[0]) {
        EXPECT_EQ(e.finalBalance, 750);
        EXPECT_EQ(e.lowestBalance, 750);
        EXPECT_EQ(e.staked, 0);
    }
    const SimulationFigures f = summarize(run.ends[0], o.spins, run.startingBalance);
    EXPECT_EQ(f.medianFinal, 750);
    EXPECT_EQ(f.ruinShare, 0);
    EXPECT_EQ(f.aboveStartShare, 0);
}

TEST(Simulation, SummaryOfKnownSessionEnds) {
    // Start 100; nets -100, -40, 0, +60: one ruin, one above the start, 400 pieces staked.
    const std::vector<SessionEnd> ends = {
        {0, -5, 100, true}, {60, 20, 100}, {100, 90, 100}, {160, 100, 100}};
    // The final balances 0, 60, 100 and 160 have the mean 320 / 4 = 80. Percentiles interpolate
    // between the sorted values at position p * (n - 1): p25 lies at 0.75, giving 0.75 * 60 = 45;
    // p5 at 0.15, giving 9; p95 at 2.85, giving 100 + 0.85 * 60 = 151.
    const SimulationFigures f = summarize(ends, 10, 100);
    EXPECT_DOUBLE_EQ(f.meanFinal, 80);
    EXPECT_DOUBLE_EQ(f.medianFinal, 80);
    EXPECT_DOUBLE_EQ(f.p25, 45);
    EXPECT_DOUBLE_EQ(f.p5, 9);
    EXPECT_DOUBLE_EQ(f.p95, 151);
    EXPECT_DOUBLE_EQ(f.ruinShare, 0.25);
    EXPECT_DOUBLE_EQ(f.aboveStartShare, 0.25);
    EXPECT_DOUBLE_EQ(f.meanLowest, 51.25);
    EXPECT_DOUBLE_EQ(f.stakedPerSession, 100);
    // The result per piece is the sum of the nets over the sum of the stakes, -80 / 400, and not a
    // mean of the four sessions' own ratios.
    EXPECT_DOUBLE_EQ(f.perPiece, -0.2);
    // Residuals -80, -20, 20, 80: standard error sqrt(13600 / 12) / 100.
    const double se = std::sqrt(13600.0 / 12.0) / 100.0;
    // The residual is a session's net minus -0.2 times its stake, here net + 20. The 12 is n * (n
    // - 1) = 4 * 3, the 100 is the mean stake, and 1.96 standard errors to each side span 95 % of
    // a normal distribution.
    EXPECT_NEAR(f.perPieceLow, -0.2 - 1.959963984540054 * se, 1e-12);
    EXPECT_NEAR(f.perPieceHigh, -0.2 + 1.959963984540054 * se, 1e-12);
}

// A chi-square test over ten sessions of one seed, added up in a single table, so that a bias
// within a session as well as one shared by the sessions would show. At full scale each pocket
// expects 100,000 hits.
TEST(FairWheel, CountsOverMillionsOfDrawsAreUniform) {
    const int draws = 3'700'000 / Scale;
    std::array<std::int64_t, 37> count{};
    for (std::uint64_t session = 0; session < 10; ++session) {
        FairWheel wheel(99, session);
        for (int i = 0; i < draws / 10; ++i) {
            const std::int32_t n = wheel.spin();
            // ASSERT leaves the test at once, before a number outside 0 to 36 could index past the
            // end of the array.
            ASSERT_TRUE(n >= 0 && n <= 36);
            ++count[static_cast<std::size_t>(n)];
        }
    }
    const double expected = draws / 37.0;
    double chi2 = 0;
    for (std::int64_t c : count) {
        const double d = static_cast<double>(c) - expected;
        chi2 += d * d / expected;
    }
    // 36 degrees of freedom: above 67.99 by chance once in a thousand.
    EXPECT_LT(chi2, 67.99);
    // Sessions are seeded apart: the first spins of two sessions differ.
    FairWheel a(99, 0), b(99, 1), c(100, 0);
    // Twenty spins each: equal sequences from independent wheels have a chance of 1 in 37^20, so a
    // match would mean that the session or the seed does not enter the seeding.
    std::vector<std::int32_t> sa, sb, sc;
    for (int i = 0; i < 20; ++i)
        sa.push_back(a.spin()), sb.push_back(b.spin()), sc.push_back(c.spin());
    EXPECT_NE(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST(FairWheel, SpinsAreFixedForAGivenSeed) {
    // The seeding and the rejection are the program's own, not the library's: these spins must
    // stay the same on every platform, or old figures could no longer be reproduced.
    FairWheel wheel(2026, 0);
    std::vector<std::int32_t> spins;
    for (int i = 0; i < 8; ++i) spins.push_back(wheel.spin());
    // Rebuilds the wheel from standard parts. The C++ standard fixes the outputs of mt19937_64 and
    // seed_seq to the bit, whereas those of uniform_int_distribution may differ between library
    // implementations.
    std::mt19937_64 engine;
    std::seed_seq seq{2026u, 0u, 0u, 0u};
    engine.seed(seq);
    std::vector<std::int32_t> byHand;
    while (byHand.size() < 8) {
        const std::uint64_t v = engine();
        // Outputs above the limit are dropped, not folded back. The limit plus one is a multiple
        // of 37, so the remainders 0 to 36 are equally frequent among the accepted values; without
        // the rejection the remainders 0 to 11 would come up slightly more often.
        if (v <= FairWheel::Limit) byHand.push_back(static_cast<std::int32_t>(v % 37));
    }
    EXPECT_EQ(spins, byHand);
    // 2^64 = 37 * 498560650640798692 + 12: the twelve highest outputs are rejected.
    EXPECT_EQ(FairWheel::Limit, 18446744073709551603ull);
}

// A bet on a wheel with one zero loses 1/37 of the stake on average, about 0.027 pieces, whatever
// is bet. The 95 % interval of each column must therefore contain -1/37. Another seed could miss
// it by pure chance, so a change to the order of the draws may fail this test without any error in
// the figures.
TEST(Simulation, ResultPerPieceLiesWithinItsConfidenceIntervalAroundTheExpectation) {
    SimulationOptions o;
    o.sessions = 400 / Scale;
    o.spins = 500;
    o.threads = 2;
    o.seed = 11;
    const SimulationRun run = runSimulation(o);
    // The three games and the column for all of them together; the options leave the choice of
    // games at its default.
    ASSERT_EQ(run.columns.size(), 4u);
    for (std::size_t c = 0; c < run.columns.size(); ++c) {
        SCOPED_TRACE(run.columns[c].key);
        const SimulationFigures f = summarize(run.ends[c], o.spins, run.startingBalance);
        EXPECT_GT(f.stakedPerSession, 10);
        EXPECT_LT(f.perPieceLow, f.perPiece);
        EXPECT_LE(f.perPieceLow, -1.0 / 37.0);
        EXPECT_GE(f.perPieceHigh, -1.0 / 37.0);
        // Narrow enough to mean something: the games together stake most.
        if (run.columns[c].key == "together") {
            EXPECT_LT(f.perPieceHigh - f.perPieceLow, 0.05);
        }
    }
}

TEST(Simulation, BadArgumentsGetAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--simulate", "0", "--spins", "10"},
         "„--simulate“ muss eine ganze Zahl von 1 bis 1000000 sein, nicht „0“"},
        {{"--simulate", "10", "--spins", "-5"},
         "„--spins“ muss eine ganze Zahl von 1 bis 100000000 sein, nicht „-5“"},
        {{"--simulate", "10", "--spins", "1e3"},
         "„--spins“ muss eine ganze Zahl von 1 bis 100000000 sein, nicht „1e3“"},
        {{"--simulate", "10", "--spins", "10", "--games", "zandolor,lotto"},
         "unbekanntes Spiel „lotto“ (zur Wahl: zandolor, restanten, favoriten)"},
        {{"--simulate", "10"}, "„--spins N“ fehlt"},
        {{"--spins", "10"}, "„--simulate SITZUNGEN“ fehlt"},
        {{"--simulate", "10", "--spins", "10", "--threads", "0"},
         "„--threads“ muss eine ganze Zahl von 1 bis 256 sein, nicht „0“"},
        {{"--simulate", "10", "--spins", "10", "--seed", "-1"},
         "„--seed“ muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht „-1“"},
        {{"--simulate", "10", "--spins", "10", "--anfangssaldo", "viel"},
         "„--anfangssaldo“: Der Anfangssaldo „viel“ wird vom Dialog „Anfangssaldo“ nicht "
         "angenommen: nötig ist eine ganze Zahl (32 Bit, dezimal)."},
        {{"--simulate", "10", "--spins", "10", "--permanence", "x"},
         "unbekannte Option „--permanence“ (siehe --help)"},
    };
    // A refusal has status 2, an empty standard output and exactly one line on standard error,
    // with the program's name in front.
    for (const Case& c : cases) {
        const CommandRun r = simulate(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_EQ(r.err, "zandolor-replay: " + c.message + "\n");
    }
    const CommandRun help = simulate({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, simulateUsage());
}

// A leading plus is accepted and has no effect on the output: the JSON for +77 equals the one for
// 77 to the byte, so the seed is shown as a number and not as it was typed.
TEST(Simulation, SeedTakesTheSignRuleOfEveryWholeNumberOption) {
    const std::vector<std::string> args{"--simulate", "3", "--spins", "20", "--json"};
    auto withSeed = [&](const std::string& seed) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--seed", seed});
        return simulate(a);
    };
    const CommandRun plus = withSeed("+77");
    ASSERT_EQ(plus.status, 0) << plus.err;
    EXPECT_EQ(plus.out, withSeed("77").out);
    const CommandRun spinsPlus = simulate({"--simulate", "+3", "--spins", "+20", "--json"});
    EXPECT_EQ(spinsPlus.status, 0) << spinsPlus.err;
}

// This asks for 10^14 spins. The estimate rests on a measured sample and varies with the machine,
// so just the fixed beginning and end of the message are compared. The plural „Tage“ needs at
// least two days, which holds for any speed below roughly 570 million spins per second.
TEST(Simulation, ARunOfMoreThanAnHourNeedsYes) {
    const CommandRun r = simulate({"--simulate", "1000000", "--spins", "100000000"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("zandolor-replay: diese Simulation würde etwa ")) << r.err;
    EXPECT_NE(r.err.find(" Tage "), std::string::npos) << r.err;
    EXPECT_TRUE(r.err.ends_with(
        " h dauern (geschätzt aus einer gemessenen Stichprobe); mit --yes läuft sie\n"))
        << r.err;
}

// Durations round up to whole minutes: 10 s become 1 min, and 3599 s become 60 min, shown as 1 h 0
// min. From 24 hours on the text counts days and hours, and a single day takes the singular „Tag“.
TEST(Simulation, DurationsAreSaidInMinutesHoursOrDays) {
    const std::pair<double, std::string> cases[] = {
        {10, "etwa 1 min"},
        {3599, "etwa 1 h 0 min"},
        {3601, "etwa 1 h 1 min"},
        {7200, "etwa 2 h 0 min"},
        {86400, "etwa 1 Tag 0 h"},
        {90000, "etwa 1 Tag 1 h"},
        {3 * 86400 + 4 * 3600, "etwa 3 Tage 4 h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(durationText(seconds), text) << seconds;
}

TEST(Simulation, ChartIsAHistogramOfEverySessionWithTheStartMarked) {
    TempDir dir;
    const std::string file = dir.file("hist.svg");
    const CommandRun r = simulate({"--simulate", "60", "--spins", "200", "--threads", "2",
                                   "--anfangssaldo", "300", "--chart", file});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = readFile(file);
    xmlDocPtr doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "hist.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(doc, nullptr) << "not well-formed XML";
    std::int64_t sessions = 0;
    bool startMarked = false;
    // xmlGetProp returns a copy that the caller must free, or null for a missing attribute, which
    // becomes an empty string here.
    auto prop = [](xmlNodePtr n, const char* name) {
        xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(name));
        std::string s = v ? reinterpret_cast<const char*>(v) : "";
        xmlFree(v);
        return s;
    };
    // Walks the tree with a stack of its own instead of recursion. The order of the visits does
    // not matter, since the bars are merely added up.
    std::vector<xmlNodePtr> stack{xmlDocGetRootElement(doc)};
    while (!stack.empty()) {
        xmlNodePtr n = stack.back();
        stack.pop_back();
        for (xmlNodePtr c = n->children; c; c = c->next) stack.push_back(c);
        if (n->type != XML_ELEMENT_NODE) continue;
        // The bars must add up to the 60 sessions, so none may fall outside the histogram or into
        // two bars. A bar without the attribute makes stoll throw, which fails the test.
        if (prop(n, "class") == "bar") sessions += std::stoll(prop(n, "data-sessions"));
        if (prop(n, "id") == "anfangssaldo") startMarked = true;
    }
    // The nodes on the stack belong to the document, so it is freed after the walk.
    xmlFreeDoc(doc);
    EXPECT_EQ(sessions, 60);
    EXPECT_TRUE(startMarked);
    for (const char* label : {"Endsaldo (Stücke)", "Anteil der Sitzungen (%)", "Anfangssaldo 300"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
}

}  // namespace zandolor::commands
