// The e-processes: their values against closed forms, their first alarms against an exact
// evaluation after every spin, their level on fair wheels read after every spin (beside the
// single-look p-value read the same way) and their power on a wheel with a hot number.
#include <gtest/gtest.h>

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <random>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Distance.h"
#include "lib/analyse/Sequential.h"
#include "lib/engine/FairWheel.h"

namespace zandolor::analyse {

namespace {

#ifdef ZANDOLOR_SANITIZE
constexpr int FairSessions = 200;
constexpr int HotSessions = 10;
#else
constexpr int FairSessions = 1000;
constexpr int HotSessions = 40;
#endif
constexpr std::int64_t FairSpins = 2000;
constexpr std::int64_t HotSpins = 20000;

using Counts = std::array<std::int64_t, Pockets>;

// ln of the Dirichlet(1/2) mixture of these counts against the uniform law, in closed form.
double dirichletLogE(const Counts& c) {
    using boost::math::lgamma;
    const double a = DirichletWeight;
    double n = 0, sum = lgamma(Pockets * a) - Pockets * lgamma(a);
    for (std::int64_t k : c) {
        sum += lgamma(static_cast<double>(k) + a);
        n += static_cast<double>(k);
    }
    return sum - lgamma(n + Pockets * a) + n * std::log(static_cast<double>(Pockets));
}

// A wheel whose number `hot` comes with probability p, the others sharing the rest alike.
std::vector<std::int32_t> hotWheel(std::uint64_t seed, std::int64_t n, std::int32_t hot, double p) {
    std::mt19937_64 e(seed);
    std::bernoulli_distribution isHot(p);
    std::uniform_int_distribution<std::int32_t> other(0, Pockets - 2);
    std::vector<std::int32_t> spins;
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int32_t o = other(e);
        spins.push_back(isHot(e) ? hot : (o >= hot ? o + 1 : o));
    }
    return spins;
}

}  // namespace

TEST(Sequential, DistancesAreCountedClockwiseInPockets) {
    struct Case {
        std::int32_t from, to;
        int distance;
    };
    for (const Case& c : {Case{0, 32, 1}, Case{32, 0, 36}, Case{26, 0, 1}, Case{17, 17, 0},
                          Case{0, 26, 36}, Case{0, 10, 18}, Case{10, 0, 19}, Case{19, 21, 2}})
        EXPECT_EQ(wheelDistance(c.from, c.to), c.distance) << c.from << " -> " << c.to;
}

TEST(Sequential, EValuesAgreeWithTheirClosedFormsAndTheBayesFactor) {
    // Two tables: the distance counts only within each.
    const std::vector<std::int32_t> a = hotWheel(7, 900, 17, 0.06), b = hotWheel(8, 300, 3, 0.03);
    const SequentialView v = sequentialView({a, b});
    Counts counts{}, distances{};
    for (const auto* t : {&a, &b})
        for (std::size_t i = 0; i < t->size(); ++i) {
            ++counts[static_cast<std::size_t>((*t)[i])];
            if (i > 0) ++distances[static_cast<std::size_t>(wheelDistance((*t)[i - 1], (*t)[i]))];
        }
    EXPECT_EQ(v.spins, 1200);
    EXPECT_NEAR(v[Question::Counts].logE, dirichletLogE(counts), 1e-8);
    EXPECT_NEAR(v[Question::Distance].logE, dirichletLogE(distances), 1e-8);
    Tally t = tally(a);
    t.add(tally(b));
    EXPECT_DOUBLE_EQ(v[Question::Number].logE, bayesView(t).logBayesFactor);
    // The sector mixture: the mean over 18 lengths, 37 starts and the excesses of the product
    // of the arc's per-spin ratios.
    double sum = 0;
    for (int length = 1; length <= LongestArc; ++length)
        for (int start = 0; start < Pockets; ++start)
            for (double rho : SectorExcesses) {
                const double share = length / 37.0, raised = share * (1 + rho);
                double logRatio = 0;
                for (const auto* table : {&a, &b})
                    for (std::int32_t n : *table) {
                        bool in = false;
                        for (int k = 0; k < length; ++k)
                            in = in || WheelOrder[static_cast<std::size_t>((start + k) % 37)] == n;
                        logRatio +=
                            in ? std::log(raised / share) : std::log((1 - raised) / (1 - share));
                    }
                sum += std::exp(logRatio);
            }
    EXPECT_NEAR(v[Question::Sector].logE, std::log(sum / (LongestArc * 37.0 * 4)), 1e-9);
}

TEST(Sequential, FirstAlarmsAreThoseOfAnExactLookAfterEverySpin) {
    // Wheels with a hot number or a hot arc of five pockets, of different strength, so that
    // alarms come early, late or not at all.
    struct Wheel {
        double hotNumber, hotArc;  // the number's probability; the share of spins sent to the arc
    };
    int sectorAlarms = 0;
    for (const Wheel& wheel :
         {Wheel{1.0 / 37, 0}, Wheel{0.035, 0}, Wheel{0.045, 0}, Wheel{0.06, 0}, Wheel{0.09, 0},
          Wheel{1.0 / 37, 0.03}, Wheel{1.0 / 37, 0.05}, Wheel{1.0 / 37, 0.08}}) {
        std::vector<std::int32_t> spins = hotWheel(11, 3000, 26, wheel.hotNumber);
        std::mt19937_64 e(12);
        for (std::int32_t& n : spins)
            if (std::bernoulli_distribution(wheel.hotArc)(e))
                n = WheelOrder[std::uniform_int_distribution<std::size_t>(10, 14)(e)];
        SequentialTests tests;
        std::int64_t number = 0, sector = 0;
        Tally t;
        for (std::int32_t n : spins) {
            tests.add(n);
            ++t.counts[static_cast<std::size_t>(n)];
            ++t.spins;
            if (number == 0 && bayesView(t).logBayesFactor >= std::log(AlarmLevel))
                number = t.spins;
            if (sector == 0 && sectorLogE(t.counts, t.spins) >= std::log(AlarmLevel))
                sector = t.spins;
        }
        const SequentialView v = tests.view();
        EXPECT_EQ(v[Question::Number].firstAlarm, number) << wheel.hotNumber << " " << wheel.hotArc;
        EXPECT_EQ(v[Question::Sector].firstAlarm, sector) << wheel.hotNumber << " " << wheel.hotArc;
        if (wheel.hotNumber >= 0.06) {
            EXPECT_GT(number, 0) << wheel.hotNumber;
        }
        sectorAlarms += sector > 0 ? 1 : 0;
    }
    EXPECT_GE(sectorAlarms, 2);
}

TEST(Sequential, AFairWheelReadAfterEverySpinAlarmsAtMostFivePercentOfTheTime) {
    int anyAlarm = 0, singleLook = 0;
    for (int s = 0; s < FairSessions; ++s) {
        engine::FairWheel wheel(2026, static_cast<std::uint64_t>(s));
        SequentialTests tests;
        Tally t;
        bool looked = false;
        for (std::int64_t k = 0; k < FairSpins; ++k) {
            const std::int32_t n = wheel.spin();
            tests.add(n);
            ++t.counts[static_cast<std::size_t>(n)];
            ++t.spins;
            // The hottest number's p-value, corrected for the 37 numbers, read after every spin.
            if (!looked && t.spins >= MinSpinsForNumbers)
                looked = numbersTest(t).hottestHolm < 0.05;
        }
        const SequentialView v = tests.view();
        bool alarm = false;
        for (const SequentialVerdict& x : v.verdicts) alarm = alarm || x.firstAlarm > 0;
        anyAlarm += alarm ? 1 : 0;
        singleLook += looked ? 1 : 0;
    }
    const double share = static_cast<double>(anyAlarm) / FairSessions;
    const double error = std::sqrt(0.05 * 0.95 / FairSessions);
    EXPECT_LE(share, 0.05 + 3 * error) << anyAlarm << " of " << FairSessions;
    // The single-look p-value read after every spin falls below 5 % far more often.
    EXPECT_GT(static_cast<double>(singleLook) / FairSessions, 0.3)
        << singleLook << " of " << FairSessions;
}

TEST(Sequential, MostSessionsAtAWheelWithANumberAtOneIn30Alarm) {
    int number = 0;
    for (int s = 0; s < HotSessions; ++s) {
        const std::vector<std::int32_t> spins =
            hotWheel(500 + static_cast<std::uint64_t>(s), HotSpins, s % 37, 1.0 / 30);
        const SequentialView v = sequentialView({spins});
        number += v[Question::Number].firstAlarm > 0 ? 1 : 0;
    }
    EXPECT_GE(number, HotSessions * 7 / 10) << number << " of " << HotSessions;
}

}  // namespace zandolor::analyse
