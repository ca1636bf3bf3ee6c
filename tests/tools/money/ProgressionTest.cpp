#include <gtest/gtest.h>

#include "tools/money/Progression.h"
#include "tools/session/CommandError.h"

namespace zandolor::money {

namespace {

struct Sequence {
    ProgressionKind kind;
    std::vector<std::int32_t> units;  // before each spin, then after the last
};

// Plays "LLLWLWWWW" as even-money spins (a win nets the unit, a loss costs it) and returns the
// unit before every spin and after the last.
std::vector<std::int32_t> play(Progression& p, std::string_view outcomes) {
    std::vector<std::int32_t> units;
    for (char o : outcomes) {
        units.push_back(p.unit());
        p.record(o == 'W' ? p.unit() : -p.unit(), 1);
    }
    units.push_back(p.unit());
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
        EXPECT_EQ(p.unit(), c.units.front()) << progressionKey(c.kind);
    }
}

TEST(Progression, LabouchereStartsFromTheLineGiven) {
    Progression p(ProgressionKind::Labouchere, {3});
    EXPECT_EQ(play(p, "LWW"), (std::vector<std::int32_t>{3, 6, 3, 3}));
}

TEST(Progression, OscarRaisesNoFurtherThanTheSeriesNeeds) {
    Progression p(ProgressionKind::Oscar);
    p.record(-1, 5);  // series at -1
    p.record(-1, 5);  // -2
    p.record(5, 5);   // one unit on five numbers' worth: +5, series won
    EXPECT_EQ(p.unit(), 1);
    p.record(-1, 5);
    p.record(-1, 5);
    p.record(-1, 5);
    p.record(-1, 5);
    p.record(-1, 5);
    p.record(-1, 5);
    p.record(-1, 5);  // series at -7
    p.record(1, 1);   // -6: one more unit, 2
    EXPECT_EQ(p.unit(), 2);
    p.record(2, 1);  // -4: one more unit, 3
    EXPECT_EQ(p.unit(), 3);
    p.record(3, 1);  // -1: two more pieces reach +1, so 2, not 4
    EXPECT_EQ(p.unit(), 2);
}

TEST(Progression, ANetOfZeroLeavesTheUnitAlone) {
    Progression p(ProgressionKind::Martingale);
    p.record(-1, 1);
    p.record(0, 0);
    EXPECT_EQ(p.unit(), 2);
}

TEST(Progression, StopsAtTheLargestUnitAndSaysSo) {
    Progression m(ProgressionKind::Martingale);
    for (int k = 0; k < 25; ++k) m.record(-1, 1);
    EXPECT_EQ(m.unit(), 1 << 25);
    EXPECT_FALSE(m.overflowed());
    for (int k = 0; k < 1000; ++k) m.record(-1, 1);
    EXPECT_EQ(m.unit(), MaxUnit);
    EXPECT_TRUE(m.overflowed());
    m.record(1, 1);
    EXPECT_EQ(m.unit(), 1);
    EXPECT_FALSE(m.overflowed());

    Progression f(ProgressionKind::Fibonacci);
    for (int k = 0; k < 100; ++k) f.record(-1, 1);
    EXPECT_EQ(f.unit(), MaxUnit);
    EXPECT_TRUE(f.overflowed());
    for (int k = 0; k < 32; ++k) f.record(1, 1);  // 64 steps back: below the cap again
    EXPECT_LT(f.unit(), MaxUnit);
    EXPECT_FALSE(f.overflowed());
}

TEST(Progression, NamesAreReadFromACommaList) {
    EXPECT_EQ(parseProgressionList("flat, martingale,oscar"),
              (std::vector<ProgressionKind>{ProgressionKind::Flat, ProgressionKind::Martingale,
                                            ProgressionKind::Oscar}));
    for (const char* bad : {"", "flat,", "martingal", "flat,flat", "Flat"})
        EXPECT_THROW(parseProgressionList(bad), session::CommandError) << bad;
}

TEST(Progression, LabouchereLineMustBePositiveWholeNumbers) {
    EXPECT_EQ(parseLabouchereLine("1 2, 3,4"), (std::vector<std::int32_t>{1, 2, 3, 4}));
    for (const char* bad : {"", " , ", "0", "1 -2", "1.5", "2 x", "99999999999"}) {
        try {
            parseLabouchereLine(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const session::CommandError& e) {
            EXPECT_EQ(e.exitStatus(), 2);
            EXPECT_NE(std::string(e.what()).find("--labouchere-line"), std::string::npos);
        }
    }
}

}  // namespace zandolor::money
