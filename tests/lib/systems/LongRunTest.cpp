/*
 * Plays systems over thousands to a million generated spins, with fixed seeds so that a result can
 * be repeated. The first test runs each built-in game twice on the same spins, once as the target
 * of a one-rule system and once through the core, and wants equal totals. The second compares the
 * net of a mixed system with its expected net under each zero rule, using a tolerance measured
 * from the run itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Game.h"
#include "lib/engine/CorePlay.h"
#include "lib/engine/FairWheel.h"
#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"

namespace zandolor::systems {
namespace {

std::vector<std::int32_t> fairSpins(std::size_t n, std::uint64_t seed) {
    engine::FairWheel wheel(seed, 0);
    std::vector<std::int32_t> v(n);
    for (std::int32_t& x : v) x = wheel.spin();
    return v;
}

TEST(SystemLongRun, TheBuiltInGameAsATargetBetsAsTheBackTestOfThatGame) {
    const std::vector<std::int32_t> spins = fairSpins(4000, 7);
    for (const GameRow& row : GameTable) {
        SCOPED_TRACE(std::string(row.key));
        const System s = readSystem(R"({"format": 1, "name": "G", "credit": true, "rules": [)"
                                    R"({"bet": "game )" +
                                    std::string(row.key) + R"("}]})");
        const SystemFigures f = backtestSystem(s, spins);
        // A fresh core for each game, limited to that game, so that stakes of the others cannot
        // enter the totals.
        engine::CorePlay core(GameSet::only(row.game), "1000");
        std::int64_t staked = 0, won = 0, betSpins = 0, hits = 0;
        for (std::int32_t n : spins) {
            const engine::SpinOutcome o = core.spin(n);
            staked += o.stake;
            won += o.win;
            betSpins += o.stake > 0 ? 1 : 0;
            hits += o.win > 0 ? 1 : 0;
        }
        // Guards the equalities below: two plays that hardly bet would agree too easily.
        EXPECT_GT(betSpins, 100);
        // The core counts whole pieces and the figures half-pieces, hence the factor 2.
        EXPECT_EQ(f.stakedHalves, 2 * staked);
        EXPECT_EQ(f.wonHalves, 2 * won);
        EXPECT_EQ(f.betSpins, betSpins);
        EXPECT_EQ(f.hits, hits);
    }
}

// The net of a long run lies within four standard deviations of the spins' nets around the
// expected net.
void expectNetNearExpectation(const std::string& zero, std::uint64_t seed) {
    SCOPED_TRACE(zero);
    const System s = readSystem(R"({"format": 1, "name": "E", "credit": true, "zero": ")" + zero +
                                R"(", "rules": [
            {"bet": "red", "units": 10}, {"bet": "voisins"}, {"bet": "number 17", "units": 2},
            {"bet": "dozen 1", "progression": "martingale", "resetAfterLosses": 5}]})");
    SystemPlay play(s);
    const std::vector<std::int32_t> spins = fairSpins(1'000'000, seed);
    double sum = 0, squares = 0;
    // Taken before the first spin, so that the first difference is the net of that spin and not
    // the starting money.
    std::int64_t before = play.sessionBalanceHalves();
    for (std::int32_t n : spins) {
        play.spin(n);
        const double net = static_cast<double>(play.sessionBalanceHalves() - before) / 2;
        before = play.sessionBalanceHalves();
        sum += net;
        squares += net * net;
    }
    // Called after the last balance was read; the net in the figures must still equal the sum of
    // the spins' nets.
    play.endSession();
    const double count = static_cast<double>(spins.size());
    // Mean of the squares less the square of the mean, then the root: the deviation of a single
    // spin's net.
    const double sd = std::sqrt(squares / count - (sum / count) * (sum / count));
    const SystemFigures& f = play.figures();
    EXPECT_DOUBLE_EQ(static_cast<double>(f.netHalves()) / 2, sum);
    // The deviation of a sum grows with the root of the count: for 1,000,000 spins the margin is 4
    // * 1000 * sd.
    EXPECT_NEAR(static_cast<double>(f.netHalves()) / 2, f.expectedNet(), 4 * sd * std::sqrt(count));
}

TEST(SystemLongRun, TheNetOfAMillionSpinsMeetsTheExpectedNetUnderEachZeroRule) {
    expectNetNearExpectation("none", 11);
    expectNetNearExpectation("partage", 12);
    expectNetNearExpectation("prison", 13);
}

}  // namespace
}  // namespace zandolor::systems
