#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"

namespace zandolor::systems {
namespace {

SystemFigures play(const std::string& file, const std::vector<std::int32_t>& numbers) {
    const System s = readSystem(file);
    return backtestSystem(s, numbers);
}

std::string system(const std::string& rules, const std::string& money = "") {
    return R"({"format": 1, "name": "T", )" + money + R"("rules": [)" + rules + "]}";
}

// Money in pieces, as the figures count it in half-pieces.
struct Money {
    double staked, won;
};

Money money(const SystemFigures& f) {
    return {static_cast<double>(f.stakedHalves) / 2, static_cast<double>(f.wonHalves) / 2};
}

struct Case {
    std::string what, file;
    std::vector<std::int32_t> numbers;
    double staked, won;
    std::int64_t betSpins, hits;
};

TEST(SystemPlay, HandWorkedSpinsOfEachProgressionZeroRuleAndChase) {
    const std::vector<Case> cases = {
        // 1 red, 2 black: 2 units on red, a chip on 18 numbers returns 2 per unit
        {"flat", system(R"({"bet": "red", "units": 2})"), {1, 2, 0}, 6, 4, 3, 1},
        {"partage returns half",
         system(R"({"bet": "red"})", R"("zero": "partage", )"),
         {0},
         1,
         0.5,
         1,
         0},
        {"partage only on even chances",
         system(R"({"bet": "dozen 1"})", R"("zero": "partage", )"),
         {0},
         1,
         0,
         1,
         0},
        // prison: the second zero loses the chip; the rule places nothing while it is in prison
        {"prison, two zeros",
         system(R"({"bet": "red"})", R"("zero": "prison", )"),
         {0, 0, 1},
         2,
         2,
         2,
         1},
        {"prison freed, no hit",
         system(R"({"bet": "red"})", R"("zero": "prison", )"),
         {0, 3},
         1,
         1,
         1,
         0},
        {"prison lost at the session's end",
         system(R"({"bet": "red"})", R"("zero": "prison", "sessionSpins": 1, )"),
         {0, 3},
         2,
         2,
         2,
         1},
        // units 2 lose, 4 lose, 8 win (16), 2 lose
        {"martingale",
         system(R"({"bet": "red", "units": 2, "progression": "martingale"})"),
         {2, 2, 1, 2},
         16,
         16,
         4,
         1},
        // 2 lose, 4 lose, 6 win, 4 win
        {"dalembert",
         system(R"({"bet": "red", "units": 2, "progression": "dalembert"})"),
         {2, 2, 1, 1},
         16,
         20,
         4,
         2},
        // 3, 3, 6 lost, 9 won, two steps back: 3
        {"fibonacci",
         system(R"({"bet": "red", "units": 3, "progression": "fibonacci"})"),
         {2, 2, 2, 1, 2},
         24,
         18,
         5,
         1},
        // line 1 2 3 4: 5 lost (line 1 2 3 4 5), 6 won (2 3 4), 6 won (3), 3 won, 5 again
        {"labouchere",
         system(R"({"bet": "red", "progression": "labouchere"})"),
         {2, 1, 1, 1, 2},
         25,
         30,
         5,
         3},
        {"labouchere line",
         system(R"({"bet": "red", "progression": "labouchere", "line": [2]})"),
         {2, 1, 2},
         8,
         8,
         3,
         1},
        // 1, 2, 4, 8, then back to 1
        {"paroli",
         system(R"({"bet": "red", "progression": "paroli"})"),
         {1, 1, 1, 1, 1},
         16,
         32,
         5,
         5},
        // a dozen wins 2 per unit: 1 lost (-1), 1 lost (-2), 1 won (0), called 2 but 1 reaches
        // +1, won: a new series at 1
        {"oscar",
         system(R"({"bet": "dozen 1", "progression": "oscar"})"),
         {20, 20, 5, 5, 20},
         5,
         6,
         5,
         2},
        // units 2 aims at +2: 2 lost (-2), 2 won (+2): done, 2 again
        {"oscar with units",
         system(R"({"bet": "dozen 1", "units": 2, "progression": "oscar"})"),
         {20, 5, 20},
         6,
         6,
         3,
         1},
        {"reset after losses",
         system(R"({"bet": "red", "progression": "martingale", "resetAfterLosses": 2})"),
         {2, 2, 2},
         4,
         0,
         3,
         0},
        {"table maximum",
         system(R"({"bet": "red", "progression": "martingale"})", R"("tableMax": 3, )"),
         {2, 2, 2, 2},
         9,
         0,
         4,
         0},
        {"table minimum", system(R"({"bet": "red"})", R"("tableMin": 4, )"), {2}, 4, 0, 1, 0},
        // a series begins after a zero and goes on for three spins whether or not it holds
        {"chase to its end",
         system(R"({"bet": "red", "when": {"pattern": ["number 0"]}, "chase": 3})"),
         {0, 2, 4, 6, 1},
         3,
         0,
         3,
         0},
        {"chase ends on a win",
         system(R"({"bet": "red", "when": {"pattern": ["number 0"]}, "chase": 3})"),
         {0, 1, 2},
         1,
         2,
         1,
         1},
        {"condition without chase",
         system(R"({"bet": "red", "when": {"pattern": ["number 0"]}})"),
         {0, 2, 4},
         1,
         0,
         1,
         0},
        // each session starts with an empty history
        {"sessions",
         system(R"({"bet": "last number"})", R"("sessionSpins": 2, )"),
         {5, 6, 7},
         1,
         0,
         1,
         0},
        // voisins: 9 chips; 26 hits the corner twice (9 each)
        {"voisins", system(R"({"bet": "voisins"})"), {26}, 9, 18, 1, 1},
        // 0 hits the trio twice (12 each)
        {"voisins on zero", system(R"({"bet": "voisins"})"), {0}, 9, 24, 1, 1},
        {"orphelins on 17", system(R"({"bet": "orphelins"})"), {17}, 5, 36, 1, 1},
        {"stop-loss", system(R"({"bet": "red"})", R"("stopLoss": 2, )"), {2, 2, 1}, 2, 0, 2, 0},
        // a stop ends the betting; the chip in prison is still settled
        {"stop-win with a chip in prison",
         system(R"({"bet": "red"}, {"bet": "number 0"})", R"("zero": "prison", "stopWin": 10, )"),
         {0, 1, 1},
         2,
         37,
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SystemFigures f = play(c.file, c.numbers);
        EXPECT_DOUBLE_EQ(money(f).staked, c.staked);
        EXPECT_DOUBLE_EQ(money(f).won, c.won);
        EXPECT_EQ(f.betSpins, c.betSpins);
        EXPECT_EQ(f.hits, c.hits);
    }
}

struct Payout {
    std::string bet;
    std::int32_t number;
    double staked, won;
};

TEST(SystemPlay, EachChipReturns36OverItsNumbersPerUnitWhenOneOfThemComes) {
    const std::vector<Payout> cases = {
        {"number 0", 0, 1, 36},
        {"split 0-2", 2, 1, 18},
        {"split 17-20", 20, 1, 18},
        {"street 34", 35, 1, 12},
        {"trio 0-1-2", 0, 1, 12},
        {"corner 32", 36, 1, 9},
        {"first four", 3, 1, 9},
        {"line 31", 31, 1, 6},
        {"dozen 3", 25, 1, 3},
        {"column 2", 35, 1, 3},
        {"red", 36, 1, 2},
        {"black", 35, 1, 2},
        {"even", 0, 1, 0},
        {"odd", 35, 1, 2},
        {"low", 18, 1, 2},
        {"high", 18, 1, 0},
        {"tiers", 33, 6, 18},
        {"tiers", 0, 6, 0},
        {"zero spiel", 26, 4, 36},
        {"zero spiel", 15, 4, 18},
        {"orphelins", 1, 5, 36},
        {"voisins", 19, 9, 18},
        {"neighbours 0 2", 32, 5, 36},
        {"neighbours 0 2", 19, 5, 0},
    };
    for (const Payout& c : cases) {
        SCOPED_TRACE(c.bet + " on " + std::to_string(c.number));
        const SystemFigures f = play(system(R"({"bet": ")" + c.bet + R"("})"), {c.number});
        EXPECT_DOUBLE_EQ(money(f).staked, c.staked);
        EXPECT_DOUBLE_EQ(money(f).won, c.won);
        EXPECT_EQ(f.hits, c.won > 0 ? 1 : 0);
    }
}

TEST(SystemPlay, TheBalanceIsNeverExceededAndRuinEndsTheSession) {
    // start 3: 2 + 1 placed (red keeps the least stake of black), 3 + 1, 1 + 1, then 0 left
    const SystemFigures f = play(
        system(R"({"bet": "red", "units": 5}, {"bet": "black", "units": 5})", R"("start": 3, )"),
        {1, 2, 0, 1});
    EXPECT_EQ(f.stakedHalves, 2 * 9);
    EXPECT_EQ(f.wonHalves, 2 * 6);
    EXPECT_EQ(f.betSpins, 3);
    EXPECT_EQ(f.rules[0].stakedHalves, 2 * 6);
    EXPECT_EQ(f.rules[1].stakedHalves, 2 * 3);
    EXPECT_EQ(f.finalHalves, 0);
    EXPECT_EQ(f.lowestHalves, 0);
    EXPECT_EQ(f.maxDrawdownHalves, 2 * 4);
    EXPECT_EQ(f.sessions, 1);
    EXPECT_EQ(f.ruined, 1);
    EXPECT_DOUBLE_EQ(f.ruinShare(), 1.0);
    // the table minimum on both chips is more than the balance: nothing placed at all
    const SystemFigures none =
        play(system(R"({"bet": "red"}, {"bet": "black"})", R"("start": 3, "tableMin": 2, )"), {1});
    EXPECT_EQ(none.betSpins, 0);
    EXPECT_EQ(none.ruined, 1);
    // with credit the balance may fall below zero
    const SystemFigures credit =
        play(system(R"({"bet": "red", "units": 5})", R"("start": 3, "credit": true, )"), {2, 2});
    EXPECT_EQ(credit.finalHalves, 2 * -7);
    EXPECT_EQ(credit.ruined, 1);
}

TEST(SystemPlay, TheExpectedNetCountsEachChipByItsZeroRule) {
    const SystemFigures plain = play(system(R"({"bet": "red"}, {"bet": "tiers"})"), {5});
    EXPECT_DOUBLE_EQ(plain.expectedNet(), -7.0 / 37);
    const SystemFigures partage =
        play(system(R"({"bet": "red"}, {"bet": "number 5"})", R"("zero": "partage", )"), {5});
    EXPECT_DOUBLE_EQ(partage.expectedNet(), -1.0 / 74 - 1.0 / 37);
    const SystemFigures prison = play(system(R"({"bet": "even"})", R"("zero": "prison", )"), {5});
    EXPECT_DOUBLE_EQ(prison.expectedNet(), -19.0 / 1369);
}

}  // namespace
}  // namespace zandolor::systems
