/*
 * Runs the evaluation in the test process and holds it against the command lines: argument lists
 * built from one request go to the commands, and their output must equal the evaluation's JSON and
 * text byte for byte. The helpers supply the two sides of that comparison, a watch that records
 * progress and can ask for a cancel, and repeatable spins. Further tests run each part alone to
 * show that read errors and cancels end it the same way, and that a request is refused before its
 * files are read. Tests on the recorded tables skip themselves when the files are absent.
 */
#include "lib/evaluation/Evaluation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>

#include "tests/support/CommandRun.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/cli/GameOption.h"
#include "tools/replay/commands/AnalyseCommand.h"
#include "tools/replay/commands/BacktestCommand.h"

namespace zandolor::commands {

using evaluation::backtestArguments;
using evaluation::comparisonArguments;
using evaluation::evaluate;
using evaluation::Evaluation;
using evaluation::EvaluationCancelled;
using evaluation::EvaluationError;
using evaluation::EvaluationFile;
using evaluation::EvaluationRequest;
using evaluation::EvaluationWatch;
using evaluation::fairnessArguments;
using evaluation::requestFault;

using test::CommandRun;
using test::runInProcess;
using test::TempDir;

namespace {

// Records the progress and cancels once it has seen `cancelAfter` reports (never when negative).
class RecordingWatch : public EvaluationWatch {
  public:
    explicit RecordingWatch(int cancelAfter = -1) : cancelAfter_(cancelAfter) {}
    void progressed(const std::string& part, std::int64_t, std::int64_t,
                    const std::string&) override {
        // The check comes before the count, so the report that reaches the limit is not itself
        // late. With cancelAfter 1 the first report sees 0 of 1 and passes; a second one would see
        // 1 of 1 and raise afterCancel.
        if (cancelled()) ++afterCancel;
        parts.push_back(part);
        ++reports_;
    }
    bool cancelRequested() const override { return cancelled(); }

    std::vector<std::string> parts;
    int afterCancel = 0;  // reports after the cancel was asked

  private:
    // A limit of 0 asks for the cancel from the start, before any report; a negative one never
    // does, whatever the count.
    bool cancelled() const { return cancelAfter_ >= 0 && reports_ >= cancelAfter_; }
    int cancelAfter_;
    // Atomic, so that cancelRequested may be asked on one thread while progressed counts on
    // another. The parts and afterCancel have no such protection and rely on the reports not
    // overlapping.
    std::atomic<int> reports_{0};
};

// The standard output of the command line, without its line end.
std::string commandOutput(const std::vector<std::string>& args) {
    // The first argument picks the command: fairness arguments begin with --analyse, those of the
    // back-test and the comparison with --permanence. An empty list has no front and must not be
    // passed.
    const bool analysis = args.front() == "--analyse";
    const CommandRun r = runInProcess(analysis ? runAnalyseCommand : runBacktestCommand, args);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a string. The output goes back as printed, which is why the JSON comparisons append a
    // line end to their dump.
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

std::string printed(const figures::Printout& text) {
    std::ostringstream out;
    text.print(out);
    return out.str();
}

// Every part's JSON and text against what its command line prints.
void expectTheCommandLinesFigures(const EvaluationRequest& request) {
    RecordingWatch watch;
    const Evaluation e = evaluate(request, watch);
    // Stops the test here if a part is absent, since the lines below dereference all three.
    ASSERT_TRUE(e.backtest && e.fairness && e.comparison);
    EXPECT_EQ(e.backtest->json.dump() + "\n", commandOutput(backtestArguments(request, true)));
    EXPECT_EQ(printed(e.backtest->text), commandOutput(backtestArguments(request, false)));
    EXPECT_EQ(e.fairness->json.dump() + "\n", commandOutput(fairnessArguments(request, true)));
    EXPECT_EQ(printed(e.fairness->text), commandOutput(fairnessArguments(request, false)));
    EXPECT_EQ(e.comparison->json.dump() + "\n", commandOutput(comparisonArguments(request, true)));
    EXPECT_EQ(printed(e.comparison->text), commandOutput(comparisonArguments(request, false)));
    EXPECT_EQ(e.spins, e.backtest->result.spins);
    EXPECT_EQ(e.comparison->meaning, e.comparison->json["verdict"]);
    // A drawing may open with an XML declaration or directly with its svg element; the first 40
    // characters are shown when it does neither.
    for (const std::string* svg : {&e.backtest->balanceSvg, &e.fairness->numbersSvg,
                                   &e.fairness->wheelSvg, &e.comparison->spreadSvg})
        EXPECT_TRUE(svg->starts_with("<?xml") || svg->starts_with("<svg")) << svg->substr(0, 40);
    // The comparison has to be the last part to report, which fixes the order of the parts.
    EXPECT_EQ(watch.parts.back(), "Vergleich");
}

// A linear congruential generator, so the same seed gives the same spins on each platform; the
// unsigned product wraps by definition. The upper half is used because the low bits of such a
// generator repeat quickly. Seed 1 becomes 1103527590, shifted right by 16 that is 16838, and
// 16838 % 37 makes the first spin 3.
std::vector<std::int32_t> someSpins(std::size_t n, std::uint32_t seed) {
    std::vector<std::int32_t> spins;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        spins.push_back(static_cast<std::int32_t>((seed >> 16) % 37));
    }
    return spins;
}

std::string recorded(const char* table) {
    return std::string(ZANDOLOR_PERMANENCE_DIR) + "/wiesbaden-" + table + ".txt";
}

}  // namespace

TEST(Evaluation, GivesTheFiguresOfTheCommandLinesOnSmallTables) {
    TempDir dir;
    EvaluationRequest request;
    request.files = {{dir.write("a.txt", test::permanenceText(someSpins(3000, 1))), ""},
                     {dir.write("b.txt", test::permanenceText(someSpins(2000, 2), 7)), ""}};
    // Most settings are moved off their usual values, so an argument list that dropped one of them
    // would give other figures than the evaluation.
    request.games = cli::parseGameList("zandolor,favoriten");
    request.startingBalance = "250";
    request.rules.limits = {2, 40};
    request.rules.stops = {100, 300};
    request.rules.sessionSpins = 700;
    request.rules.labouchereLine = {1, 1, 2};
    request.analysis.replicates = 300;
    request.analysis.seed = 9;
    request.analysis.split = 0.4;
    request.threads = 3;
    expectTheCommandLinesFigures(request);
    // The second run keeps the rules above and adds credit, now on a file of only two spins, far
    // fewer than the 700 of a session, with its column given by position.
    request.rules.credit = true;
    request.files = {{dir.write("c.txt", "Datum;Nummer\n1.1.2027;5\n1.1.2027;17\n"), "2"}};
    expectTheCommandLinesFigures(request);
}

TEST(Evaluation, GivesTheFiguresOfTheCommandLinesOnARecordedTable) {
    if (!std::filesystem::exists(recorded("t1"))) GTEST_SKIP() << "no recorded permanence";
    EvaluationRequest request;
    request.files = {{recorded("t1"), ""}};
    request.analysis.replicates = 200;
    request.rules.sessionSpins = 10'000;
    request.threads = 4;
    expectTheCommandLinesFigures(request);
}

TEST(Evaluation, ReadsEachFileWithItsOwnColumn) {
    TempDir dir;
    EvaluationRequest request;
    // One column is named by its heading, the other by its position counted from 1. They yield 17,
    // 4, 17 and 12, 0, which joined in file order are the five spins of plain.txt.
    request.files = {{dir.write("a.csv", "Coup;Zahl\n1;17\n2;4\n3;17\n"), "Zahl"},
                     {dir.write("b.csv", "Zeit,Wert,Tisch\n20:01,12,3\n20:02,0,3\n"), "2"}};
    EvaluationRequest plain = request;
    plain.files = {{dir.write("plain.txt", "17,4,17,12,0"), ""}};
    RecordingWatch watch;
    const Evaluation e = evaluate(request, watch);
    const Evaluation p = evaluate(plain, watch);
    EXPECT_EQ(e.spins, 5);
    EXPECT_EQ(e.backtest->json, p.backtest->json);
    EXPECT_EQ(e.comparison->json, p.comparison->json);
    // The last fairness table must hold the counts of both files together, while the first belongs
    // to the first file alone and carries its name without the extension.
    EXPECT_EQ(e.fairness->tables.back().tally.counts, p.fairness->tables.back().tally.counts);
    EXPECT_EQ(e.fairness->tables.front().name, "a");
}

TEST(Evaluation, AFileThatCannotBeReadIsAGermanErrorNamingIt) {
    TempDir dir;
    const std::string good = dir.write("good.txt", "1,2,3");
    const std::string gone = dir.write("gone.txt", "4,5,6");
    struct Case {
        std::vector<EvaluationFile> files;
        std::string message;
    };
    // In the first case the readable file comes first, so the message must name the second. An
    // empty name given to dir.file stands for the directory itself, which exists but cannot be
    // read as a file.
    const std::vector<Case> cases = {
        {{{good, ""}, {dir.file("none.txt"), ""}},
         dir.file("none.txt") +
             ": Die Datei kann nicht gelesen werden: Datei oder Ordner nicht vorhanden."},
        {{{gone, ""}},
         gone + ": Die Datei kann nicht gelesen werden: Datei oder Ordner nicht "
                "vorhanden."},
        {{{dir.file(""), ""}},
         dir.file("") + ": Die Datei kann nicht gelesen werden: Sie ist ein "
                        "Ordner."},
        {{{dir.write("bad.txt", "1,2\n3,,4\n"), ""}},
         dir.file("bad.txt") + ": Zeile 2: leerer Eintrag zwischen zwei Kommas."},
        {{{dir.write("t.csv", "Nummer;Zahl\n1;5\n"), ""}},
         dir.file("t.csv") + ": Zeile 1: zwei mögliche Spalten der Zahlen, „Nummer“ (Nr. 1) und "
                             "„Zahl“ (Nr. 2); die Spalte muss benannt werden."},
    };
    // Each part runs alone, so each has to report the same message by itself and cannot lean on
    // another part having read the file first.
    for (const Case& c : cases)
        for (int part = 0; part < 3; ++part) {
            EvaluationRequest request;
            request.files = c.files;
            request.backtest = part == 0;
            request.fairness = part == 1;
            request.comparison = part == 2;
            request.analysis.replicates = 0;
            // The request passes although files are missing or malformed: requestFault does not
            // look into them, so the errors below come from evaluate. From the second round on,
            // the removal that follows finds nothing to delete and does no harm.
            ASSERT_EQ(requestFault(request), "");
            std::filesystem::remove(gone);  // after the request was made
            RecordingWatch watch;
            try {
                evaluate(request, watch);
                // Reached only when evaluate returns normally; without it a missing error would
                // pass unnoticed.
                ADD_FAILURE() << c.message;
            } catch (const EvaluationError& e) {
                EXPECT_EQ(e.what(), c.message) << part;
            }
        }
}

TEST(Evaluation, ACancelledRunStopsAtTheNextPieceOfEveryPart) {
    TempDir dir;
    const std::string file = dir.write("a.txt", test::permanenceText(someSpins(300'000, 3)));
    for (int part = 0; part < 3; ++part)
        for (int cancelAfter : {0, 1}) {
            // With cancelAfter 0 no report at all may arrive; with 1 the first report triggers the
            // cancel and must stay the last. Running the parts singly shows that each of them asks
            // for the cancel itself.
            EvaluationRequest request;
            request.files = {{file, ""}};
            request.backtest = part == 0;
            request.fairness = part == 1;
            request.comparison = part == 2;
            request.threads = 2;
            RecordingWatch watch(cancelAfter);
            EXPECT_THROW(evaluate(request, watch), EvaluationCancelled) << part;
            EXPECT_EQ(watch.afterCancel, 0) << part;
        }
}

TEST(Evaluation, ACancelOverTheWholeRecordedPermanenceStopsItsWorkers) {
    const std::vector<std::string> tables = {"t1", "t2", "t5", "t6", "t7"};
    EvaluationRequest request;
    for (const std::string& t : tables) {
        if (!std::filesystem::exists(recorded(t.c_str()))) GTEST_SKIP() << "no recorded permanence";
        request.files.push_back({recorded(t.c_str()), ""});
    }
    request.threads = 2;
    RecordingWatch watch(1);
    EXPECT_THROW(evaluate(request, watch), EvaluationCancelled);
    // Exactly one entry proves two things: the back-test sent no second report after the cancel,
    // and the fairness analysis and the comparison never started.
    EXPECT_EQ(watch.parts, std::vector<std::string>{"Back-Test"});
}

TEST(Evaluation, RefusesARequestThatCannotRunWithAGermanReason) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(EvaluationRequest&);
        std::string fault;
    };
    const Case cases[] = {
        {"fine", [](EvaluationRequest&) {}, ""},
        {"no file", [](EvaluationRequest& r) { r.files.clear(); }, "Keine Datei gewählt."},
        {"no part", [](EvaluationRequest& r) { r.backtest = r.fairness = r.comparison = false; },
         "Kein Teil der Auswertung gewählt."},
        {"no game", [](EvaluationRequest& r) { r.games = {}; }, "Kein Spiel gewählt."},
        {"no game, fairness only",
         [](EvaluationRequest& r) {
             // Games matter to the back-test and the comparison only, so an empty selection is
             // accepted once both are off.
             r.games = {};
             r.backtest = r.comparison = false;
         },
         ""},
        {"balance", [](EvaluationRequest& r) { r.startingBalance = "12x"; },
         "Der Anfangssaldo „12x“ wird vom Dialog „Anfangssaldo“ nicht angenommen: nötig ist eine "
         "ganze Zahl (32 Bit, dezimal)."},
        {"limits",
         [](EvaluationRequest& r) {
             r.rules.limits = {50, 10};
         },
         "Der Tischmindestsatz (50) liegt über dem Tischhöchstsatz (10)."},
        {"limits without comparison",
         [](EvaluationRequest& r) {
             // The same crossed limits as in the case before, but they are checked only when the
             // comparison, which uses them, is chosen.
             r.rules.limits = {50, 10};
             r.comparison = false;
         },
         ""},
        {"minimum", [](EvaluationRequest& r) { r.rules.limits.min = 0; },
         "Der Tischmindestsatz muss zwischen 1 und 58040098 Stücken liegen."},
        {"stop loss", [](EvaluationRequest& r) { r.rules.stops.stopLoss = 0; },
         "Das Verlustlimit muss über 0 liegen."},
        {"stop win", [](EvaluationRequest& r) { r.rules.stops.stopWin = -5; },
         "Das Gewinnziel muss über 0 liegen."},
        {"session", [](EvaluationRequest& r) { r.rules.sessionSpins = -1; },
         "Die Coups je Sitzung müssen zwischen 1 und 100.000.000 liegen (0: eine Sitzung)."},
        {"column 0", [](EvaluationRequest& r) { r.files.front().column = "0"; },
         "Die Spalte „0“ von „t.txt“ gibt es nicht: die Spalten zählen ab 1."},
        {"split", [](EvaluationRequest& r) { r.analysis.split = 1.0; },
         "Der Anteil, der wählt, muss zwischen 0 und 1 liegen."},
        {"replicates", [](EvaluationRequest& r) { r.analysis.replicates = -1; },
         "Die Monte-Carlo-Wiederholungen müssen zwischen 0 und 1.000.000 liegen."},
    };
    for (const Case& c : cases) {
        EvaluationRequest request;
        // The file is never written: a refusal must come before any reading. That is also why the
        // cases without a fault stop after requestFault and are not evaluated.
        request.files = {{"t.txt", ""}};
        c.change(request);
        EXPECT_EQ(requestFault(request), c.fault) << c.what;
        if (c.fault.empty()) continue;
        RecordingWatch watch;
        try {
            evaluate(request, watch);
            ADD_FAILURE() << c.what;
        } catch (const EvaluationError& e) {
            // evaluate must refuse with the very text of requestFault, so a caller may ask either
            // one for the reason.
            EXPECT_EQ(e.what(), c.fault);
        }
    }
}

TEST(Evaluation, TheArgumentsNameWhatDiffersFromTheCommandLinesDefaults) {
    EvaluationRequest request;
    request.files = {{"a.csv", "Zahl"}, {"b.csv", "Zahl"}};
    request.games = cli::parseGameList("restanten");
    request.rules.stops.stopWin = 50;
    request.rules.limits.max = 100;
    request.analysis.split = 0.25;
    using Args = std::vector<std::string>;
    // Limits and stops are set in the request but left out here, as they belong to the comparison.
    // Both files share one column, so a single --column serves them.
    EXPECT_EQ(backtestArguments(request, true),
              (Args{"--permanence", "a.csv", "b.csv", "--column", "Zahl", "--games", "restanten",
                    "--anfangssaldo", "1000", "--json"}));
    // The fairness analysis takes neither games nor a balance, and it alone receives the split.
    EXPECT_EQ(fairnessArguments(request, false),
              (Args{"--analyse", "a.csv", "b.csv", "--column", "Zahl", "--split", "0.25"}));
    // Only the limit and the stop that were set appear; the table minimum and the stop loss stay
    // at their defaults and are omitted.
    EXPECT_EQ(
        comparisonArguments(request, false),
        (Args{"--permanence", "a.csv", "b.csv", "--column", "Zahl", "--games", "restanten",
              "--anfangssaldo", "1000", "--compare", "--table-max", "100", "--stop-win", "50"}));
}

}  // namespace zandolor::commands
