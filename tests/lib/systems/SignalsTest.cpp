/*
 * Feeds SystemSignals with growing, shrinking and replaced lists of spins and checks the bets,
 * series starts and money it reports for each system. The first test takes its expected values
 * from freshPlay, which plays the same numbers through the engine from the start, so both ways
 * must agree in bets and net result. Two further tests trace small systems by hand, one spin list
 * after another, and the last one pins the German wording of bets and amounts. Net results and
 * balances are counted in half pieces.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "lib/engine/FairWheel.h"
#include "lib/systems/BetWords.h"
#include "lib/systems/Signals.h"
#include "lib/systems/SystemReader.h"

namespace zandolor::systems {
namespace {

// Reads the .json files of the examples folder, which must hold at least one, since the extra
// system is a copy of the first found. The iteration order of a folder is unspecified, so which
// system that is may differ between machines.
std::vector<StoredSystem> exampleSystems() {
    std::vector<StoredSystem> all;
    for (const auto& e : std::filesystem::directory_iterator(ZANDOLOR_SYSTEMS_DIR)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        all.push_back({e.path(), readSystem(std::string{std::istreambuf_iterator<char>(in), {}})});
    }
    // One of its own sessions every five spins, so that a session's end falls within the test.
    System shortSessions = all.front().system;
    shortSessions.sessionSpins = 5;
    all.push_back({"kurz.json", shortSessions});
    return all;
}

// The engine's play of `numbers` from the start, cut into the system's own sessions as the
// back-test cuts them: its bets on the coming spin and its result.
struct Reference {
    // One entry per rule, in rule order; a rule that does not bet on the coming spin has no chips
    // there.
    std::vector<PlannedBet> bets;
    std::int64_t netHalves;
};

Reference freshPlay(const System& s, const std::vector<std::int32_t>& numbers) {
    SystemPlay play(s);
    std::int64_t inSession = 0;
    for (const std::int32_t n : numbers) {
        play.spin(n);
        // Counts first, then compares: with sessionSpins 5 the fifth spin closes the session, so
        // the bets asked for right after it are already those of a new one. Without sessionSpins
        // the right side is 0, which a count starting at 1 never meets, and the play stays one
        // session.
        if (++inSession == s.sessionSpins.value_or(0)) {
            play.endSession();
            inSession = 0;
        }
    }
    return {play.nextBets(), play.figures().netHalves()};
}

// An ASSERT in here leaves only this helper; the calling test goes on to its next step.
void expectSameAsFreshPlay(const SystemSignals& signals, const std::vector<StoredSystem>& systems,
                           const std::vector<std::int32_t>& numbers, const std::string& step) {
    ASSERT_EQ(signals.rows().size(), systems.size());
    for (std::size_t k = 0; k < systems.size(); ++k) {
        const SystemSignal& row = signals.rows()[k];
        const Reference ref = freshPlay(systems[k].system, numbers);
        SCOPED_TRACE(step + ", " + row.name);
        EXPECT_EQ(row.netHalves, ref.netHalves);
        // The start is held in whole pieces and doubled to halves: a start of 100 and a net of -3
        // halves give 197.
        EXPECT_EQ(row.balanceHalves, 2 * systems[k].system.start + ref.netHalves);
        // b walks the row's bets, which list betting rules only, while i walks the rules. If rules
        // 0 and 2 of three bet, row.bets has two entries, with rule 0 and rule 2.
        std::size_t b = 0;
        for (std::size_t i = 0; i < ref.bets.size(); ++i) {
            if (ref.bets[i].chips.empty()) continue;
            ASSERT_LT(b, row.bets.size());
            EXPECT_EQ(row.bets[b].rule, i);
            EXPECT_EQ(row.bets[b].bet.chips, ref.bets[i].chips);
            EXPECT_EQ(row.bets[b].bet.unit, ref.bets[i].unit);
            EXPECT_EQ(row.bets[b].bet.step, ref.bets[i].step);
            ++b;
        }
        // Catches bets the row has beyond those of the reference, which the loop alone would not
        // see.
        EXPECT_EQ(b, row.bets.size());
    }
}

// Of ten draws, seven values add a spin, two take the last one away and one halves the list.
// mt19937 with a fixed seed makes the same choices in each run, so a failing step can be repeated.
TEST(SystemSignals, FollowingSpinsUndoneAndReplayedEqualsTheEnginesPlayOfTheSpinsInEffect) {
    const std::vector<StoredSystem> systems = exampleSystems();
    SystemSignals signals;
    signals.setSystems(systems);
    std::vector<std::int32_t> numbers;
    engine::FairWheel wheel(35, 0);
    std::mt19937 pick(35);
    for (int step = 0; step < 160; ++step) {
        const auto what = pick() % 10;
        // An empty list can only grow: pop_back on it would be undefined.
        if (what < 7 || numbers.empty()) {
            numbers.push_back(wheel.spin());  // an "OK"
        } else if (what < 9) {
            numbers.pop_back();  // an undo
        } else {
            numbers.resize(numbers.size() / 2);  // a session opened with fewer spins
        }
        signals.follow(numbers);
        // The comparison replays from the start, so ordinary steps are checked at every eighth
        // only; draws of 7 or more, which mostly take spins back, are checked at once.
        if (step % 8 == 0 || what >= 7)
            expectSameAsFreshPlay(signals, systems, numbers, "Schritt " + std::to_string(step));
    }
    // No follow comes in between: the rows must already stand at the numbers followed before.
    signals.setSystems(systems);  // the store read again: the same play
    expectSameAsFreshPlay(signals, systems, numbers, "neu gelesen");
}

// The start of a series and the step of the progression are separate. After three lost bets the
// chase is over and a new series begins, yet the Martingale goes on doubling: 1, 2, 4, then 8
// pieces at step 4 with starts true.
TEST(SystemSignals, ARuleSaysWhenItStartsASeriesAndTheStepOfItsProgression) {
    // Red after black, black, Martingale, chased for 3 spins.
    System s = readSystem(R"({"format": 1, "name": "Rot nach Schwarz", "rules": [{"bet": "red",
        "when": {"pattern": ["black", "black"]}, "progression": "martingale", "chase": 3}]})");
    SystemSignals signals;
    signals.setSystems({{"rot.json", s}});
    struct Step {
        std::vector<std::int32_t> numbers;
        std::string text;  // empty: no bet
        bool starts;
        // In halves: losing 1, 2 and 4 pieces gives -2, -6 and -14; winning the 4 instead gives -6
        // + 8 = 2.
        std::int64_t net;
    };
    // The rows run through one SystemSignals in this order, so each is also a change from the row
    // before. From the fifth to the sixth the length stays 5 and only the last spin differs, 1
    // against 10, which a comparison of lengths would miss; the last row drops two spins.
    const std::vector<Step> steps = {
        {{}, "", false, 0},
        {{2, 4}, "1 Stück auf Rot, Stufe 1 der Martingale", true, 0},
        {{2, 4, 6}, "2 Stücke auf Rot, Stufe 2 der Martingale", false, -2},
        {{2, 4, 6, 8}, "4 Stücke auf Rot, Stufe 3 der Martingale", false, -6},
        {{2, 4, 6, 8, 1}, "", false, -6 + 8},  // won: the series ends, red before
        // Three lost: the chase ends, and black, black starts a new series at once.
        {{2, 4, 6, 8, 10}, "8 Stücke auf Rot, Stufe 4 der Martingale", true, -14},
        {{2, 4, 6}, "2 Stücke auf Rot, Stufe 2 der Martingale", false, -2},  // undone
    };
    for (const Step& st : steps) {
        signals.follow(st.numbers);
        const SystemSignal& row = signals.rows().at(0);
        SCOPED_TRACE(std::to_string(st.numbers.size()) + " Coups");
        EXPECT_EQ(row.netHalves, st.net);
        if (st.text.empty()) {
            EXPECT_TRUE(row.bets.empty());
            continue;
        }
        ASSERT_EQ(row.bets.size(), 1U);
        EXPECT_EQ(row.bets[0].text, st.text);
        EXPECT_EQ(row.bets[0].startsSeries, st.starts);
        EXPECT_EQ(row.startsSeries, st.starts);
    }
}

// Dozen 1 must have been away for 2 spins. After 13, 14 the rule bets and starts; after 15 it bets
// again in the same series; the 1 ends that. In the last row two spins arrive in one call: 20
// brings no bet, so the bet after 21 is a new start.
TEST(SystemSignals, WithoutAChaseASeriesStartsWhenTheRuleBetsAfterASpinWithoutItsBet) {
    const System s = readSystem(R"({"format": 1, "name": "D", "rules": [{"bet": "dozen 1",
        "when": {"absent": "dozen 1", "atLeast": 2}}]})");
    SystemSignals signals;
    signals.setSystems({{"d.json", s}});
    const std::vector<std::pair<std::vector<std::int32_t>, int>> steps = {
        {{13}, -1},
        {{13, 14}, 1},
        {{13, 14, 15}, 0},
        {{13, 14, 15, 1}, -1},
        {{13, 14, 15, 1, 20, 21}, 1}};
    for (const auto& [numbers, starts] : steps) {  // -1: no bet
        signals.follow(numbers);
        const SystemSignal& row = signals.rows().at(0);
        ASSERT_EQ(row.bets.size(), starts < 0 ? 0U : 1U) << numbers.size();
        if (starts >= 0) {
            EXPECT_EQ(row.startsSeries, starts == 1) << numbers.size();
        }
    }
}

TEST(SystemSignals, TheBetsInWordsNameEachPlaceOfTheLayout) {
    // The text in more is put right after the bet's closing quote, so it has to begin with a
    // comma.
    const auto rule = [](const std::string& bet, const std::string& more = "") {
        return readSystem(R"({"format": 1, "name": "W", "rules": [{"bet": ")" + bet + "\"" + more +
                          "}]}")
            .rules[0];
    };
    const auto sentence = [&](const std::string& bet, std::int64_t unit, std::int32_t step = 1,
                              const std::string& more = "") {
        const Rule r = rule(bet, more);
        return betSentence(r, {r.bet.chips, unit, step, false});
    };
    // Without a progression the sentence leaves out the step, while the Martingale test above
    // expects even "Stufe 1" to be named.
    EXPECT_EQ(sentence("dozen 2", 3), "3 Stücke auf das 2. Dutzend");
    EXPECT_EQ(sentence("column 3", 1), "1 Stück auf die 3. Kolonne");
    EXPECT_EQ(sentence("split 17-20", 2), "2 Stücke auf Cheval 17/20");
    EXPECT_EQ(sentence("street 4", 1), "1 Stück auf Transversale 4–6");
    EXPECT_EQ(sentence("trio 0-1-2", 1), "1 Stück auf Dreier 0/1/2");
    EXPECT_EQ(sentence("corner 8", 1), "1 Stück auf Carré 8/9/11/12");
    EXPECT_EQ(sentence("first four", 1), "1 Stück auf die ersten vier (0–3)");
    EXPECT_EQ(sentence("line 31", 1), "1 Stück auf Sechserreihe 31–36");
    EXPECT_EQ(sentence("number 0", 1), "1 Stück auf die Zahl 0");
    EXPECT_EQ(sentence("high", 1200), "1.200 Stücke auf 19–36 (Passe)");
    // With several chips the unit counts per chip and the total is spelled out: 6 chips of 2 make
    // 12.
    EXPECT_EQ(sentence("tiers", 2, 3, R"(, "progression": "dalembert")"),
              "2 Stücke je Chip auf Tiers du Cylindre (6 Chips, zusammen 12 Stücke), Stufe 3 "
              "des d’Alembert");
    EXPECT_EQ(sentence("neighbours 0 1", 1),
              "1 Stück je Chip auf die Zahl 26, die Zahl 0, die Zahl 32 (3 Chips, zusammen 3 "
              "Stücke)");
    // Halves are written with a decimal comma and a typographic minus; the flag adds a plus, and 2
    // halves are one piece in the singular.
    EXPECT_EQ(halvesText(-3), "−1,5 Stücke");
    EXPECT_EQ(halvesText(-1), "−0,5 Stücke");
    EXPECT_EQ(halvesText(2, true), "+1 Stück");
    EXPECT_EQ(halvesText(2'000'000), "1.000.000 Stücke");
}

}  // namespace
}  // namespace zandolor::systems
