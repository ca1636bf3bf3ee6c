/*
 * Checks how one number of a system file is varied over a range. parseSweep turns "path=A..B:step"
 * into a Sweep, sweepVariants puts each value into the JSON text and reads the result as a System,
 * and runBacktests plays the variants over one source of spins. The first test holds the systems
 * and their figures against files written by hand. The other two hold the German refusals, first
 * for texts parseSweep rejects, then for paths and values that do not fit the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/engine/FairWheel.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/systems/Sweep.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemRun.h"

namespace zandolor::systems {
namespace {

// The tests rely on the shape of this file: it has two rules, so rules[2] is one past the end, its
// first rule has neither "any" nor "chase", and the condition nested in "all" gives a path with
// two indexes, rules[1].when.all[1].last.
const std::string Base = R"({"format": 1, "name": "Rot", "zero": "prison",
  "rules": [{"bet": "red", "when": {"absent": "red", "atLeast": 2}, "progression": "martingale"},
            {"bet": "dozen 1", "when": {"all": [{"after": 3}, {"count": "dozen 1", "last": 6,
                                                               "atLeast": 1}]}}]})";

// Base with its first rule exchanged. The second rule is a copy of the one in Base, so a change
// there has to be made here too, or the variants no longer equal the files written by hand.
std::string withFirstRule(const std::string& rule) {
    return R"({"format": 1, "name": "Rot", "zero": "prison", "rules": [)" + rule +
           R"(, {"bet": "dozen 1", "when": {"all": [{"after": 3}, {"count": "dozen 1",
               "last": 6, "atLeast": 1}]}}]})";
}

std::vector<std::int32_t> fairSpins(std::size_t n) {
    engine::FairWheel wheel(7, 0);
    std::vector<std::int32_t> spins(n);
    for (std::int32_t& s : spins) s = wheel.spin();
    return spins;
}

// A variant has to pass twice: as a System equal to the one read from the hand-written file, and
// by its figures, where the common run of the variants must give what a back-test of that system
// alone gives.
TEST(Sweep, EachVariantIsTheSystemWrittenOutByHandAndPlaysAsIt) {
    struct Case {
        std::string sweep;
        std::vector<std::string> byHand;  // the variants' files, in order
    };
    // The text in more follows the progression inside the rule object, so it begins with a comma.
    const auto red = [](const std::string& when, const std::string& more = "") {
        return withFirstRule(R"({"bet": "red", "when": )" + when +
                             R"(, "progression": "martingale")" + more + "}");
    };
    // The number stands in a rule's condition, in a nested list, under a key still absent, and at
    // the top level. With 40..50:10 the end is met exactly and included; with 2..9:3 the next
    // value, 11, lies past 9 and is dropped.
    const std::vector<Case> cases = {
        {"rules[0].when.atLeast=1..3",
         {red(R"({"absent": "red", "atLeast": 1})"), red(R"({"absent": "red", "atLeast": 2})"),
          red(R"({"absent": "red", "atLeast": 3})")}},
        // a step that does not reach the end: 2, 5, 8
        {"rules[1].when.all[1].last=2..9:3",
         {R"({"format": 1, "name": "Rot", "zero": "prison", "rules": [{"bet": "red", "when":
             {"absent": "red", "atLeast": 2}, "progression": "martingale"}, {"bet": "dozen 1",
             "when": {"all": [{"after": 3}, {"count": "dozen 1", "last": 2, "atLeast": 1}]}}]})",
          R"({"format": 1, "name": "Rot", "zero": "prison", "rules": [{"bet": "red", "when":
             {"absent": "red", "atLeast": 2}, "progression": "martingale"}, {"bet": "dozen 1",
             "when": {"all": [{"after": 3}, {"count": "dozen 1", "last": 5, "atLeast": 1}]}}]})",
          R"({"format": 1, "name": "Rot", "zero": "prison", "rules": [{"bet": "red", "when":
             {"absent": "red", "atLeast": 2}, "progression": "martingale"}, {"bet": "dozen 1",
             "when": {"all": [{"after": 3}, {"count": "dozen 1", "last": 8, "atLeast": 1}]}}]})"}},
        // a key the file does not write yet
        {"rules[0].chase=2..3",
         {red(R"({"absent": "red", "atLeast": 2})", R"(, "chase": 2)"),
          red(R"({"absent": "red", "atLeast": 2})", R"(, "chase": 3)")}},
        // one of the system's own keys
        {"sessionSpins=40..50:10",
         {R"({"format": 1, "name": "Rot", "zero": "prison", "sessionSpins": 40, "rules":
             [{"bet": "red", "when": {"absent": "red", "atLeast": 2}, "progression":
             "martingale"}, {"bet": "dozen 1", "when": {"all": [{"after": 3}, {"count":
             "dozen 1", "last": 6, "atLeast": 1}]}}]})",
          R"({"format": 1, "name": "Rot", "zero": "prison", "sessionSpins": 50, "rules":
             [{"bet": "red", "when": {"absent": "red", "atLeast": 2}, "progression":
             "martingale"}, {"bet": "dozen 1", "when": {"all": [{"after": 3}, {"count":
             "dozen 1", "last": 6, "atLeast": 1}]}}]})"}},
    };
    const std::vector<std::int32_t> spins = fairSpins(500);
    for (const Case& c : cases) {
        const Sweep sweep = parseSweep(c.sweep);
        const std::vector<System> variants = sweepVariants(Base, sweep);
        // Stops on a wrong count, since the loop below indexes byHand by the variants' positions.
        ASSERT_EQ(variants.size(), c.byHand.size()) << c.sweep;
        // A new source for each case, so that its run starts at the first spin, as the back-test
        // of the single system does.
        engine::VectorSpins source(spins);
        const std::vector<SystemRun> runs = runBacktests(variants, source, 3);
        for (std::size_t i = 0; i < variants.size(); ++i) {
            System byHand = readSystem(c.byHand[i]);
            const std::string value = c.sweep.substr(c.sweep.find('=') + 1);
            // rfind with position 0 looks at the start only, so this is a prefix test: for the
            // chase sweep the name must begin with "Rot (rules[0].chase = ".
            EXPECT_EQ(variants[i].name.rfind("Rot (" + sweep.path + " = ", 0), 0)
                << variants[i].name;
            // The hand-written files are all named "Rot" while a variant carries its path in its
            // name; taking over the name lets the next line compare the rest of the system.
            byHand.name = variants[i].name;
            EXPECT_EQ(variants[i], byHand) << c.sweep << " #" << i;
            const SystemFigures alone = backtestSystem(byHand, spins);
            EXPECT_EQ(runs[i].figures.wonHalves, alone.wonHalves) << c.sweep << " #" << i;
            EXPECT_EQ(runs[i].figures.stakedHalves, alone.stakedHalves);
            EXPECT_EQ(runs[i].figures.maxDrawdownHalves, alone.maxDrawdownHalves);
            EXPECT_EQ(runs[i].figures.sessions, alone.sessions);
        }
    }
}

TEST(Sweep, HostileSweepsAreRefusedInGerman) {
    struct Case {
        std::string sweep, message;
    };
    // The messages tell a missing "=", a bad path and a bad range apart. "1..3:" has an empty step
    // and is no range, while "1..3:0" and "1..3:-1" are read and fail by their value.
    // 99999999999999999999 does not fit into 64 bits and counts as no range instead of wrapping
    // round. 1..5000 is well formed but goes over the limit of 1000 variants.
    const std::vector<Case> cases = {
        {"", "Erwartet wird PFAD=A..B oder PFAD=A..B:SCHRITT"},
        {"rules[0].when.atLeast", "Erwartet wird PFAD=A..B"},
        {"=1..3", "ist kein Pfad einer Zahl der Systemdatei"},
        {"rules[0]..units=1..3", "„rules[0]..units“ ist kein Pfad"},
        {"rules[x].units=1..3", "ist kein Pfad"},
        {"rules[-1].units=1..3", "ist kein Pfad"},
        {"rules[0.units=1..3", "ist kein Pfad"},
        {"rules[0].units.=1..3", "ist kein Pfad"},
        {"rules[0].units=1-3", "„1-3“ ist kein Bereich A..B"},
        {"rules[0].units=..3", "ist kein Bereich"},
        {"rules[0].units=1..", "ist kein Bereich"},
        {"rules[0].units=1..3:", "ist kein Bereich"},
        {"rules[0].units=1.5..3", "ist kein Bereich"},
        {"rules[0].units=+1..3", "ist kein Bereich"},
        {"rules[0].units=1..99999999999999999999", "ist kein Bereich"},
        {"rules[0].units=5..3", "liegt das Ende unter dem Anfang"},
        {"rules[0].units=1..3:0", "Der Schritt im Bereich „1..3:0“ muss 1 oder mehr sein"},
        {"rules[0].units=1..3:-1", "muss 1 oder mehr sein"},
        {"rules[0].units=1..5000", "ergäbe 5000 Varianten; höchstens 1000 gehen"},
    };
    for (const Case& c : cases) {
        try {
            parseSweep(c.sweep);
            // Reached only when nothing was thrown. ADD_FAILURE records it and lets the loop go
            // on, so one run shows each text wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.sweep;
        } catch (const SweepFault& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.sweep << ": " << e.what();
        }
    }
}

// These sweeps are well formed; the fault shows only against Base.
TEST(Sweep, APathThatNamesNoNumberOfTheFileOrAValueTheReaderRefusesIsRefused) {
    struct Case {
        std::string sweep, message;
    };
    // A missing last key is no fault in itself, as chase above shows: "colour" is written into the
    // rule and refused by the reader. A missing key on the way, like "any", already stops the
    // path. Paths count from 0 and the reader's messages from 1, so rules[0] is "Regel 1". With
    // format=1..2 the value 1 reads well and 2 fails, and the whole sweep is refused, not just
    // that variant.
    const std::vector<Case> cases = {
        {"rules[2].units=1..3", "„rules[2]“: „rules“ hat nur 2 Einträge."},
        {"rules[0].bet=1..3",
         "„rules[0].bet“ ist keine ganze Zahl der Systemdatei, sondern ein Text."},
        {"rules[0].when=1..3", "sondern ein Objekt"},
        {"rules=1..3", "sondern eine Liste"},
        {"name[0]=1..3", "„name“ ist keine Liste."},
        {"rules[0].when.absent.x=1..3",
         "„rules[0].when.absent.x“: „rules[0].when.absent“ ist kein Objekt"},
        {"rules[0].when.any[0].after=1..3", "„rules[0].when.any“ steht nicht in der Systemdatei."},
        {"rules[0].when.atLeast=-2..0",
         "Mit rules[0].when.atLeast = -2: Systemdatei: Regel 1, Schlüssel „when.atLeast“"},
        {"rules[1].colour=1..2",
         "Mit rules[1].colour = 1: Systemdatei: Regel 2, Schlüssel „colour“"},
        {"format=1..2", "Mit format = 2: Systemdatei: Schlüssel „format“"},
    };
    for (const Case& c : cases) {
        try {
            sweepVariants(Base, parseSweep(c.sweep));
            ADD_FAILURE() << "accepted: " << c.sweep;
        } catch (const SweepFault& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.sweep << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace zandolor::systems
