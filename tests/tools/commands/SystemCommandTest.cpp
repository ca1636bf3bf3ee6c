/*
 * Plays betting systems written as JSON through both the backtest of recorded spins and the
 * simulation, and compares figures, German messages and exit statuses with expected ones. The
 * tests write their system and spin files into a temporary folder of their own and pass the paths
 * to the command, so they share nothing but the constant system texts. Figures are read back from
 * the JSON output, while the text output is searched for selected phrases. Refusals must leave
 * standard output empty, with status 2 for wrong arguments or contents and 1 for a file that
 * cannot be read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "lib/engine/FairWheel.h"
#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/BacktestCommand.h"
#include "tools/replay/commands/SimulateCommand.h"

namespace zandolor::commands {

using test::CommandRun;
using test::runInProcess;
using test::TempDir;

namespace {

CommandRun run(const std::vector<std::string>& args) {
    return runInProcess(runBacktestCommand, args);
}

// One piece on red at each spin. Under partage a zero returns half of an even-money stake, which
// is what brings half pieces into the figures.
const std::string RedPartage =
    R"({"format": 1, "name": "Rot", "zero": "partage", "rules": [{"bet": "red"}]})";
// Two rules that bet on the same spin, so that the totals of the system and the figures per rule
// can be told apart.
const std::string DozenAndNumber =
    R"({"format": 1, "name": "Dutzend", "rules": [{"bet": "dozen 1"}, {"bet": "number 2"}]})";

}  // namespace

TEST(SystemCommand, JsonHoldsEachSystemInTheOrderGivenWithHalfPieces) {
    TempDir dir;
    // Three spins are enough for the three outcomes of a bet on red: zero, red (1) and black (2).
    const std::string perm = dir.write("p.txt", "0,1,2\r\n");
    const CommandRun r = run({"--permanence", perm, "--system", dir.write("a.json", RedPartage),
                              "--system", dir.write("b.json", DozenAndNumber), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["systems"].size(), 2U);
    const auto& red = j["systems"][0];
    EXPECT_EQ(red["name"], "Rot");
    // 0: half back; 1: 2 back; 2: lost
    EXPECT_EQ(red["betSpins"], 3);
    // The balance runs from 1000 to 999.5 after the zero, 1000.5 after the 1 and 999.5 after the
    // 2. Won counts what comes back including the stake, 0.5 + 2 = 2.5, against 3 pieces staked.
    // The half returned at zero is no hit. Halves are exact in binary, so plain equality is
    // enough.
    EXPECT_EQ(red["staked"], 3);
    EXPECT_EQ(red["won"], 2.5);
    EXPECT_EQ(red["net"], -0.5);
    EXPECT_EQ(red["hits"], 1);
    EXPECT_EQ(red["finalBalance"], 999.5);
    EXPECT_EQ(red["lowestBalance"], 999.5);
    EXPECT_EQ(red["maxDrawdown"], 1);  // from 1.000,5 after the 1 to 999,5
    EXPECT_EQ(red["sessions"], 1);
    EXPECT_EQ(red["ruinShare"], 0.0);
    EXPECT_EQ(red["stopLosses"], 0);
    EXPECT_EQ(red["stopWins"], 0);
    // With partage, red loses 0.5 / 37 = 1/74 per piece on average, half the usual 1/37, here for
    // three pieces staked.
    EXPECT_DOUBLE_EQ(red["expectedNet"].get<double>(), -3.0 / 74);
    const auto& dozen = j["systems"][1];
    EXPECT_EQ(dozen["name"], "Dutzend");
    // dozen 1 hits 1 and 2 (3 back each), number 2 hits 2 (36 back)
    EXPECT_EQ(dozen["staked"], 6);
    // The 1 pays 3 and the 2 pays 3 + 36, together 42. The system has 2 hits although its rules
    // have 2 and 1: a spin on which both rules win counts once for the system.
    EXPECT_EQ(dozen["won"], 42);
    EXPECT_EQ(dozen["hits"], 2);
    EXPECT_EQ(dozen["rules"], nlohmann::json::parse(R"([
        {"betSpins": 3, "staked": 3, "won": 6, "hits": 2},
        {"betSpins": 3, "staked": 3, "won": 36, "hits": 1}])"));
}

TEST(SystemCommand, TextIsGermanWithAColumnPerSystemAndATablePerRule) {
    TempDir dir;
    const std::string perm = dir.write("p.txt", "0,1,2\r\n");
    const CommandRun r = run({"--permanence", perm, "--system", dir.write("a.json", RedPartage)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Coups mit Einsatz"), std::string::npos) << r.out;
    // Text output uses the decimal comma, while the JSON above carries 999.5 as a number.
    EXPECT_NE(r.out.find("999,5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Regeln von „Rot“:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Regel 1 (red)"), std::string::npos) << r.out;
}

TEST(SystemCommand, AFaultySystemFileIsRefusedInGermanWithNothingOnStandardOutput) {
    TempDir dir;
    const std::string perm = dir.write("p.txt", "0,1,2\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Opening a named pipe for reading normally blocks until someone opens it for writing. The
    // command must see that it is not a regular file before it waits, or this test would hang.
    const std::string pipe = dir.file("pipe.json");  // a writer that never comes: never waited for
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string bad = dir.write("bad.json", R"({"format": 1, "name": "X", "rules": [
        {"bet": "red"}, {"bet": "split 17-22"}]})");
    // Messages count rules from 1, unlike the paths of --sweep, which count from 0. The 17 touches
    // 14, 16, 18 and 20 on the layout, so 17-22 is no split. The last case uses the a.json written
    // by the one above it; the entries of a braced list are evaluated in order.
    const std::vector<Case> cases = {
        {{"--permanence", perm, "--system", bad},
         2,
         "zandolor-replay: „" + bad +
             "“: Systemdatei: Regel 2, Schlüssel „bet“: Die Zahlen 17 und 22 liegen auf dem "
             "Tableau nicht nebeneinander (kein Split).\n"},
        {{"--permanence", perm, "--system", dir.file("none.json")},
         1,
         "zandolor-replay: die Systemdatei „" + dir.file("none.json") +
             "“ kann nicht gelesen werden: Datei oder Ordner nicht vorhanden\n"},
        {{"--permanence", perm, "--system", pipe},
         1,
         "zandolor-replay: die Systemdatei „" + pipe +
             "“ kann nicht gelesen werden: sie ist keine gewöhnliche Datei\n"},
        {{"--permanence", perm, "--system", dir.write("a.json", RedPartage), "--anfangssaldo",
          "500"},
         2,
         "zandolor-replay: „--anfangssaldo“ gilt nicht mit „--system“: die Systemdatei enthält "
         "ihre eigenen Einsätze, ihren Anfangssaldo und ihre Regeln\n"},
        {{"--permanence", perm, "--system", dir.file("a.json"), "--games", "zandolor"},
         2,
         "zandolor-replay: „--games“ gilt mit „--system“ nur zusammen mit „--compare“: dann "
         "stehen die eingebauten Spiele mit in der Rangliste\n"},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
}

// Ties the command to the library: session k must see the spins of the fair wheel with the same
// seed and session number k, and the system must add up its figures over the sessions as
// SystemPlay does.
TEST(SystemCommand, TheSimulationPlaysTheSystemOnTheSessionsOfTheFairWheel) {
    TempDir dir;
    const std::string red = dir.write("a.json", RedPartage);
    const CommandRun r = runInProcess(
        runSimulateCommand,
        {"--simulate", "3", "--spins", "50", "--seed", "9", "--system", red, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // the same sessions played by hand
    const systems::System s = systems::readSystem(RedPartage);
    systems::SystemPlay play(s);
    for (std::uint64_t k = 0; k < 3; ++k) {
        engine::FairWheel wheel(9, k);
        for (int i = 0; i < 50; ++i) play.spin(wheel.spin());
        // Closes the session before the next wheel starts, while the figures keep adding up: 3
        // sessions of 50 spins give 150 spins with a bet of one piece each.
        play.endSession();
    }
    const auto& f = play.figures();
    EXPECT_EQ(j["systems"][0]["sessions"], 3);
    EXPECT_EQ(j["systems"][0]["betSpins"], 150);
    EXPECT_EQ(j["systems"][0]["staked"], 150);
    // The play counts winnings in half pieces as whole numbers, so they are halved for the
    // comparison with the JSON, which is in pieces.
    EXPECT_DOUBLE_EQ(j["systems"][0]["won"].get<double>(), static_cast<double>(f.wonHalves) / 2);
    const CommandRun refused = runInProcess(
        runSimulateCommand,
        {"--simulate", "3", "--spins", "50", "--system", red, "--progression", "martingale"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("„--progression“ gilt nicht mit „--system“"), std::string::npos)
        << refused.err;
}

namespace {

// 400 spins of a fair wheel as a permanence file.
std::string fairPermanence(TempDir& dir) {
    // Seed and session are fixed, so the callers get the same 400 spins in each run of the tests.
    engine::FairWheel wheel(5, 0);
    std::string text;
    for (int i = 0; i < 400; ++i) text += std::to_string(wheel.spin()) + "\n";
    return dir.write("fair.txt", text);
}

// Bets on red once it has stayed away for at least two spins, and raises the stake by martingale.
// The tests below sweep the value of atLeast, which makes several variants out of this one text.
const std::string Chase = R"({"format": 1, "name": "Rot", "zero": "prison", "rules": [
    {"bet": "red", "when": {"absent": "red", "atLeast": 2}, "progression": "martingale"}]})";

}  // namespace

// Variants may be finished in any order when four threads share the work, yet systems, ranking and
// overfitting figures must come out the same to the byte. The three runs cover a sweep, several
// systems next to built-in games, and a sweep within the simulation.
TEST(SystemCommand, TheComparisonIsTheSameJsonForAnyNumberOfThreads) {
    TempDir dir;
    const std::string perm = fairPermanence(dir);
    const std::string chase = dir.write("c.json", Chase);
    const std::string red = dir.write("r.json", RedPartage);
    const std::vector<std::vector<std::string>> runs = {
        {"--permanence", perm, "--system", chase, "--sweep", "rules[0].when.atLeast=1..9",
         "--compare", "--json"},
        {"--permanence", perm, "--system", chase, "--system", red, "--compare", "--games",
         "zandolor,favoriten", "--json"},
        {"--simulate", "6", "--spins", "80", "--seed", "2", "--system", chase, "--sweep",
         "rules[0].when.atLeast=1..7:2", "--compare", "--games", "restanten", "--json"},
    };
    for (const std::vector<std::string>& args : runs) {
        // Both commands have the same signature, so the choice yields a plain function pointer;
        // the first argument tells which command the list was written for.
        const auto command = args.front() == "--simulate" ? runSimulateCommand : runBacktestCommand;
        std::vector<std::string> one = args, four = args;
        one.insert(one.end(), {"--threads", "1"});
        four.insert(four.end(), {"--threads", "4"});
        const CommandRun a = runInProcess(command, one), b = runInProcess(command, four);
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, b.out);
        const auto j = nlohmann::json::parse(a.out);
        EXPECT_TRUE(j.contains("overfitting")) << args[4];
        EXPECT_FALSE(j.at("comparison").empty());
        // The ranking is sorted, with the best entry first and ranks counted from 1.
        EXPECT_EQ(j.at("comparison")[0].at("rank"), 1);
    }
}

// The best of several variants looks good in hindsight partly by chance, hence the warning once
// more than one is tried. A single system gets none, not even with --compare, while a sweep gets
// it without --compare.
TEST(SystemCommand, OverfittingIsToldFirstWhenSeveralAreTriedAndNotForOne) {
    TempDir dir;
    const std::string perm = fairPermanence(dir);
    const std::string chase = dir.write("c.json", Chase);
    const CommandRun one = run({"--permanence", perm, "--system", chase, "--json"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_FALSE(nlohmann::json::parse(one.out).contains("overfitting"));
    const CommandRun oneText = run({"--permanence", perm, "--system", chase, "--compare"});
    EXPECT_EQ(oneText.out.find("Überanpassung"), std::string::npos) << oneText.out;

    const CommandRun swept = run({"--permanence", perm, "--system", chase, "--sweep",
                                  "rules[0].when.atLeast=1..4", "--json"});
    ASSERT_EQ(swept.status, 0) << swept.err;
    const auto j = nlohmann::json::parse(swept.out);
    ASSERT_EQ(j.at("systems").size(), 4U);
    // The variants follow the range in ascending order, so index 3 holds the value 4, and the name
    // tells which value was put in.
    EXPECT_EQ(j.at("systems")[3].at("name"), "Rot (rules[0].when.atLeast = 4)");
    EXPECT_EQ(j.at("overfitting").at("tried"), 4);
    EXPECT_TRUE(j.at("overfitting").at("holdout").contains("perPiece"));
    const CommandRun text =
        run({"--permanence", perm, "--system", chase, "--sweep", "rules[0].when.atLeast=1..4"});
    // rfind with position 0 can match just at the very start, so this demands that the warning
    // opens the text.
    EXPECT_EQ(text.out.rfind("Von 4 Varianten war die beste im Rückblick „Rot (", 0), 0U)
        << text.out;
}

// The cases hold only the arguments that matter and a part of the message. Each runs through the
// backtest and the simulation, which must refuse it alike. They range from a wrong range syntax
// and a path that leads nowhere to a value such as 0 units, which the sweep can insert but the
// system file's own rules reject.
TEST(SystemCommand, HostileSweepsAreRefusedNamingTheOptionWithNothingOnStandardOutput) {
    TempDir dir;
    const std::string perm = fairPermanence(dir);
    const std::string chase = dir.write("c.json", Chase);
    const std::string red = dir.write("r.json", RedPartage);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--sweep", "rules[0].units=1..3"}, "„--sweep“ gilt nur mit „--system DATEI“"},
        {{"--system", chase, "--system", red, "--sweep", "rules[0].units=1..3"},
         "„--sweep“ gilt für genau ein System"},
        {{"--system", chase, "--sweep", "rules[0].units"}, "„--sweep“: Erwartet wird PFAD=A..B"},
        {{"--system", chase, "--sweep", "rules[0].units=3..1"},
         "„--sweep“: Im Bereich „3..1“ liegt das Ende unter dem Anfang."},
        {{"--system", chase, "--sweep", "rules[0].units=1..1e3"}, "„--sweep“: „1..1e3“ ist kein"},
        {{"--system", chase, "--sweep", "rules[4].units=1..3"},
         "„--sweep“ auf „" + chase + "“: „rules[4]“: „rules“ hat nur 1 Eintrag."},
        {{"--system", chase, "--sweep", "rules[0].progression=1..3"},
         "„--sweep“ auf „" + chase + "“: „rules[0].progression“ ist keine ganze Zahl"},
        {{"--system", chase, "--sweep", "rules[0].units=0..3"},
         "Mit rules[0].units = 0: Systemdatei: Regel 1, Schlüssel „units“"},
        {{"--system", chase, "--sweep", "rules[0].units=1..2", "--sweep", "start=1..2"}, "--sweep"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--permanence", perm};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CommandRun r = run(args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Turns the backtest's arguments into those of a simulation: the first two entries become
        // --simulate 2, and --spins 10 goes in behind them, ahead of the case's own options.
        args[0] = "--simulate";
        args[1] = "2";
        args.insert(args.begin() + 2, {"--spins", "10"});
        const CommandRun s = runInProcess(runSimulateCommand, args);
        EXPECT_EQ(s.status, 2) << c.message;
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
}

}  // namespace zandolor::commands
