#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "lib/engine/Progression.h"

namespace zandolor::engine {

namespace {

// The numbers an even-money bet covers: a hit nets one piece per unit.
constexpr std::int32_t EvenMoney = 35;

struct Sequence {
    ProgressionKind kind;
    std::vector<std::int32_t> units;  // before each spin, then after the last
};

// Plays "LLLWLWWWW" as even-money spins (a win nets the unit, a loss costs it), each at the unit
// called for, and returns the unit before every spin and after the last.
std::vector<std::int32_t> play(Progression& p, std::string_view outcomes) {
    std::vector<std::int32_t> units;
    for (char o : outcomes) {
        const auto unit = static_cast<std::int32_t>(p.unitFor(EvenMoney));
        units.push_back(unit);
        p.record(o == 'W' ? unit : -unit, unit);
    }
    units.push_back(static_cast<std::int32_t>(p.unitFor(EvenMoney)));
    return units;
}

}  // namespace

// Each sequence computed by hand from the rule of the progression.
TEST(Progression, FollowsItsRuleThroughLossesAndWins) {
    const std::vector<Sequence> cases = {
        {ProgressionKind::Flat, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {ProgressionKind::Martingale, {1, 2, 4, 8, 1, 2, 1, 1, 1, 1}},
        {ProgressionKind::DAlembert, {1, 2, 3, 4, 3, 4, 3, 2, 1, 1}},
        {ProgressionKind::Fibonacci, {1, 1, 2, 3, 1, 2, 1, 1, 1, 1}},
        // 1 2 3 4 | +5 | +6 | +7 | -1,7 | +8 | -2,8 | -3,6 | -4,5 new line | -1,4
        {ProgressionKind::Labouchere, {5, 6, 7, 8, 8, 10, 9, 9, 5, 5}},
        {ProgressionKind::Paroli, {1, 1, 1, 1, 2, 1, 2, 4, 8, 1}},
        // series -1 -2 -3 | +1: -2, raise to 2 | -2: -4 | +2: -2, raise to 3 (enough for +1)
        // | +3: +1, series won | each further win a series of its own
        {ProgressionKind::Oscar, {1, 1, 1, 1, 2, 2, 3, 1, 1, 1}},
    };
    for (const Sequence& c : cases) {
        Progression p(c.kind);
        EXPECT_EQ(play(p, "LLLWLWWWW"), c.units) << progressionKey(c.kind);
        p.reset();
        EXPECT_EQ(p.unitFor(EvenMoney), c.units.front()) << progressionKey(c.kind);
    }
}

TEST(Progression, LabouchereStartsFromTheLineGiven) {
    Progression p(ProgressionKind::Labouchere, {3});
    EXPECT_EQ(play(p, "LWW"), (std::vector<std::int32_t>{3, 6, 3, 3}));
}

// A Labouchère line that grows to some hundred numbers over a run of losses and is crossed out
// again over the wins, checked spin by spin against the line kept the plain way.
TEST(Progression, LabouchereKeepsItsLineThroughLongRunsOfLossesAndWins) {
    const std::vector<std::int32_t> start{1, 2, 3, 4};
    Progression p(ProgressionKind::Labouchere, start);
    std::deque<std::int32_t> line(start.begin(), start.end());
    std::mt19937 gen(5);
    for (int k = 0; k < 20000; ++k) {
        const std::int64_t called = line.size() == 1 ? line.front() : line.front() + line.back();
        ASSERT_EQ(p.unitFor(EvenMoney), called) << "spin " << k;
        const auto placed = static_cast<std::int32_t>(std::min<std::int64_t>(called, MaxUnit));
        // Long stretches of mostly losses, then of mostly wins.
        const bool lossy = (k / 1500) % 2 == 0;
        const bool won = gen() % 10 < (lossy ? 2u : 8u);
        p.record(won ? placed : -placed, placed);
        if (!won) {
            line.push_back(placed);
            continue;
        }
        line.pop_front();
        if (!line.empty()) line.pop_back();
        if (line.empty()) line.assign(start.begin(), start.end());
    }
}

// Oscar's Grind calls for no more than the smallest unit whose hit on the spin being bet brings
// the series to +1 piece: the same series asks for less on a spin with fewer numbers.
TEST(Progression, OscarCallsForNoMoreThanTheSpinBeingBetNeeds) {
    Progression p(ProgressionKind::Oscar);
    for (int k = 0; k < 7; ++k) p.record(-1, 1);  // series at -7, unit 1
    p.record(1, 1);                               // -6: raise to 2
    p.record(2, 2);                               // -4: raise to 3
    EXPECT_EQ(p.unitFor(EvenMoney), 3);           // a hit at 3 nets +3 of the 5 needed
    EXPECT_EQ(p.unitFor(33), 2);                  // 3 pieces per unit: 2 reach +2
    EXPECT_EQ(p.unitFor(1), 1);                   // 35 per unit: 1 reaches +31
    EXPECT_EQ(p.unitFor(36), 3);                  // a hit pays the stake back: no cap
    p.record(-31, 1);  // lost at 1 on 31 numbers: -35; it goes on from the unit placed
    EXPECT_EQ(p.unitFor(EvenMoney), 1);
    p.record(2, 1);  // won at 1 on 34 numbers: -33, raised from the unit placed
    EXPECT_EQ(p.unitFor(EvenMoney), 2);
    p.record(34, 1);  // won at 1 on two numbers: +1, series won, back to 1
    EXPECT_EQ(p.unitFor(EvenMoney), 1);
}

TEST(Progression, ANetOfZeroLeavesTheUnitAlone) {
    Progression p(ProgressionKind::Martingale);
    p.record(-1, 1);
    p.record(0, 2);
    EXPECT_EQ(p.unitFor(EvenMoney), 2);
}

// The progressions go on from the unit placed, so what they call for stays within twice the
// largest unit; Fibonacci moves along its sequence, past the largest unit and back below it.
TEST(Progression, CallsForMoreThanTheLargestUnitWithoutWrapping) {
    Progression m(ProgressionKind::Martingale);
    for (int k = 0; k < 25; ++k) m.record(-1, static_cast<std::int32_t>(m.unitFor(EvenMoney)));
    EXPECT_EQ(m.unitFor(EvenMoney), 1 << 25);
    m.record(-1, MaxUnit);
    EXPECT_EQ(m.unitFor(EvenMoney), 2 * std::int64_t{MaxUnit});
    m.record(1, MaxUnit);
    EXPECT_EQ(m.unitFor(EvenMoney), 1);

    Progression f(ProgressionKind::Fibonacci);
    for (int k = 0; k < 100; ++k) f.record(-1, MaxUnit);
    EXPECT_GT(f.unitFor(EvenMoney), MaxUnit);
    for (int k = 0; k < 32; ++k) f.record(1, MaxUnit);  // 64 steps back: below the cap again
    EXPECT_LT(f.unitFor(EvenMoney), MaxUnit);
}

}  // namespace zandolor::engine
