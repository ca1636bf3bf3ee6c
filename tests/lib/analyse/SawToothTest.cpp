// The exact test's two figures, the first n at which its power reaches the level and the n from
// which it stays there, against a scan of the exact power at every n.
#include <gtest/gtest.h>

#include "lib/analyse/Planner.h"
#include "lib/analyse/SawTooth.h"
#include "lib/analyse/Wheel.h"

namespace zandolor::analyse {

namespace {

struct Case {
    const char* name;
    double p0;
    int pockets;
    double alpha, p, power;
};

// The exact power at every n up to `end`: the first n reaching the level, the n after the last
// one below it.
ExactSpins scanned(const Case& c, std::int64_t end) {
    ExactSpins s;
    std::int64_t lastBelow = 0;
    for (std::int64_t n = 1; n <= end; ++n) {
        if (exactPower(n, c.p0, c.pockets, c.alpha, c.p) >= c.power) {
            if (s.first < 0) s.first = n;
        } else {
            lastBelow = n;
        }
    }
    s.from = lastBelow + 1;
    return s;
}

}  // namespace

TEST(SawTooth, BothFiguresAreThoseOfAScanOfEveryN) {
    const Case cases[] = {
        {"named 1/10", 1.0 / 37, 1, 0.05, 0.1, 0.8},
        {"named 1/20, alpha 1 %, power 90 %", 1.0 / 37, 1, 0.01, 0.05, 0.9},
        {"named 1/25, alpha 20 %, power 60 %", 1.0 / 37, 1, 0.2, 0.04, 0.6},
        {"any number 0.08", 1.0 / 37, Pockets, 0.05, 0.08, 0.8},
        {"any number 1/10, alpha 1e-10, power 95 %", 1.0 / 37, Pockets, 1e-10, 0.1, 0.95},
        {"favourable 0.07, power 50 %", 1.0 / 36, Pockets - 1, 0.05, 0.07, 0.5},
        {"named 1/33", 1.0 / 37, 1, 0.05, 1.0 / 33, 0.8},
    };
    for (const Case& c : cases) {
        const auto stays =
            static_cast<double>(spinsWhereThePowerStays(c.p0, c.pockets, c.alpha, c.p, c.power));
        const ExactSpins e = exactSpins(c.p0, c.pockets, c.alpha, c.p, c.power, MaxPlannedSpins);
        // The scan runs past the point from which the bounds keep the power up: three times as
        // far for the small cases, a quarter further for 1/33.
        const auto end = static_cast<std::int64_t>(stays < 10'000 ? stays * 3 : stays * 1.25);
        const ExactSpins s = scanned(c, end);
        EXPECT_EQ(e.first, s.first) << c.name;
        EXPECT_EQ(e.from, s.from) << c.name;
        EXPECT_LE(e.from, stays) << c.name;
        // Wherever the search starts.
        for (const std::int64_t guess : {std::int64_t{1}, e.first * 3, std::int64_t{1} << 30}) {
            const ExactSpins g =
                exactSpins(c.p0, c.pockets, c.alpha, c.p, c.power, MaxPlannedSpins, guess);
            EXPECT_TRUE(g.first == e.first && g.from == e.from) << c.name << " from " << guess;
        }
        // A saw-tooth: below the level somewhere between the two figures.
        EXPECT_LT(e.first, e.from) << c.name;
        EXPECT_GE(exactPower(e.from, c.p0, c.pockets, c.alpha, c.p), c.power) << c.name;
        EXPECT_LT(exactPower(e.from - 1, c.p0, c.pockets, c.alpha, c.p), c.power) << c.name;
        // Far beyond too.
        for (double times : {1.0, 3.0, 30.0})
            EXPECT_GE(
                exactPower(static_cast<std::int64_t>(stays * times), c.p0, c.pockets, c.alpha, c.p),
                c.power)
                << c.name << " at " << times << " times " << stays;
    }
}

TEST(SawTooth, OneIn33NamedInAdvanceFirstReaches80PerCentAt15931AndStaysFrom16503) {
    const Plan p = plan(1.0 / 33, 0.05, 0.8);
    EXPECT_EQ(p.rows[0].exactFirst, 15'931);
    EXPECT_EQ(p.rows[0].exactFrom, 16'503);
    // In between, one crossing of many: the power is below the level at 16,334 and reaches it at
    // 16,335.
    EXPECT_LT(exactPower(16'334, 1.0 / 37, 1, 0.05, 1.0 / 33), 0.8);
    EXPECT_GE(exactPower(16'335, 1.0 / 37, 1, 0.05, 1.0 / 33), 0.8);
}

TEST(SawTooth, BeyondTheLimitBothAreMissing) {
    // Near 1/37 the named number first reaches 80 % after some 30 million spins.
    const ExactSpins near = exactSpins(1.0 / 37, 1, 0.05, 1 / 36.9, 0.8, MaxPlannedSpins);
    EXPECT_NEAR(static_cast<double>(near.first), 30.36e6, 0.1e6);
    EXPECT_GE(near.from, near.first);
    EXPECT_EQ(exactSpins(1.0 / 37, 1, 0.05, 1 / 36.9, 0.8, 10'000'000).first, -1);
    // The first within the limit, the other beyond it.
    const ExactSpins cut = exactSpins(1.0 / 37, 1, 0.05, 1.0 / 33, 0.8, 16'000);
    EXPECT_EQ(cut.first, 15'931);
    EXPECT_EQ(cut.from, -1);
}

}  // namespace zandolor::analyse
