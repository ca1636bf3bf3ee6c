/*
 * Checks the chance of a long absence, the table of betting groups and the running absence counts
 * kept for those groups. The chance is compared with a brute-force enumeration for short sessions,
 * and the object that carries its state from call to call with the stateless function. The absence
 * counts are fed a growing list of spins, then a shortened one, and must agree with an object that
 * saw just the final list. Rows of the counts and entries of the group table share one index.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "lib/engine/FairWheel.h"
#include "lib/systems/Groups.h"

namespace zandolor::systems {
namespace {

// Every sequence of hits and misses of `spins` coups, weighted by its chance: the share of those
// with a run of at least `length` misses.
double enumerated(std::int32_t count, std::int64_t length, std::int64_t spins) {
    const double hit = count / 37.0;
    double p = 0;
    // Bit i of seq says whether coup i hits, so 14 spins mean 16384 sequences; spins must stay
    // below 32 for the shift to be defined.
    for (std::uint32_t seq = 0; seq < (1U << spins); ++seq) {
        std::int64_t run = 0, longest = 0;
        double weight = 1;
        for (std::int64_t i = 0; i < spins; ++i) {
            const bool h = ((seq >> i) & 1U) != 0;
            // Coups are independent, so the weight of a sequence is the product of its coups'
            // chances.
            weight *= h ? hit : 1 - hit;
            run = h ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        if (longest >= length) p += weight;
    }
    return p;
}

TEST(AbsenceChance, EqualsTheEnumerationOfEveryShortSession) {
    // Lengths run from 0, which even an empty session reaches (chance 1), to spins + 1, which no
    // session can reach (chance 0).
    for (const std::int32_t count : {1, 3, 12, 18, 24})
        for (std::int64_t spins = 0; spins <= 14; ++spins)
            for (std::int64_t length = 0; length <= spins + 1; ++length)
                EXPECT_NEAR(absenceChance(count, length, spins), enumerated(count, length, spins),
                            1e-12)
                    << count << " Zahlen, " << length << " von " << spins;
}

TEST(AbsenceChance, CarriedOnCoupByCoupAndBackEqualsTheChanceComputedAnew) {
    AbsenceChances carried;
    // The order matters: single steps, long jumps, and falls from 401 to 37 and from 5001 to 12,
    // where carried state cannot simply be extended.
    const std::vector<std::int64_t> spins = {0, 1, 9, 10, 11, 400, 401, 37, 5000, 5001, 12};
    for (const std::int64_t n : spins)
        for (const std::int64_t length : {1, 10, 60}) {
            EXPECT_DOUBLE_EQ(carried.chance(1, length, n), absenceChance(1, length, n));
            EXPECT_DOUBLE_EQ(carried.chance(18, length, n), absenceChance(18, length, n));
        }
    // A number absent 111 coups somewhere in 1000: far more likely than at one given moment.
    EXPECT_GT(absenceChance(1, 111, 1000), 10 * std::pow(36.0 / 37.0, 111));
    // (36/37)^111 is about 0.048, so with the check above the chance must lie between about 0.48
    // and 1.
    EXPECT_LT(absenceChance(1, 111, 1000), 1.0);
}

TEST(BettingGroups, EveryGroupOfTheLayoutOnceWithItsNumbers) {
    const auto& g = bettingGroups();
    ASSERT_EQ(g.size(), 82U);
    std::vector<int> perKind(GroupKindCount, 0);
    for (const BettingGroup& x : g) {
        ++perKind[static_cast<std::size_t>(x.kind)];
        EXPECT_EQ(x.count, std::popcount(x.numbers)) << x.name;
    }
    // The seven counts add up to the 82 groups demanded above.
    EXPECT_EQ(perKind, (std::vector<int>{6, 6, 6, 12, 11, 4, 37}));
    const auto named = [&](const std::string& name) {
        for (const BettingGroup& x : g)
            if (x.name == name) return x;
        // Not fatal: the test goes on with an empty group, and the caller's own check then fails
        // too.
        ADD_FAILURE() << name;
        return BettingGroup{};
    };
    EXPECT_EQ(named("Voisins du Zéro").count, 17);
    EXPECT_EQ(named("Tiers du Cylindre").count, 12);
    EXPECT_EQ(named("Orphelins").count, 8);
    EXPECT_EQ(named("Zero-Spiel").count, 7);
    EXPECT_EQ(named("1. und 3. Dutzend").count, 24);
    // Bit n of the mask stands for number n: six set bits moved up by 31 are the numbers 31 to 36.
    EXPECT_EQ(named("Sechserreihe 31–36").numbers, 0x3FULL << 31);
    EXPECT_EQ(named("Rot").count, 18);
}

TEST(GroupAbsences, CountTheCurrentAndLongestAbsenceOfEachGroupAndFollowAnUndo) {
    const auto& g = bettingGroups();
    const auto at = [&](const GroupAbsences& a, const std::string& name) {
        for (std::size_t i = 0; i < g.size(); ++i)
            if (g[i].name == name) return a.rows()[i];
        ADD_FAILURE() << name;
        return GroupAbsence{};
    };
    GroupAbsences a;
    const std::vector<std::int32_t> spins = {1, 2, 4, 6, 3};  // red, black, black, black, red
    std::vector<std::int32_t> shown;
    for (std::int32_t n : spins) {
        shown.push_back(n);
        // follow gets the whole list so far each time, not just the new spin; that is how it can
        // notice an undo.
        a.follow(shown);
    }
    EXPECT_EQ(at(a, "Rot").current, 0);
    EXPECT_EQ(at(a, "Rot").longest, 3);
    EXPECT_DOUBLE_EQ(at(a, "Rot").chance, absenceChance(18, 3, 5));
    EXPECT_EQ(at(a, "Zahl 0").current, 5);
    EXPECT_EQ(at(a, "Zahl 0").longest, 5);
    // Zero missed all five coups, and a run of 5 in 5 spins has just that one way to happen.
    EXPECT_DOUBLE_EQ(at(a, "Zahl 0").chance, std::pow(36.0 / 37.0, 5));
    EXPECT_EQ(at(a, "2. Dutzend").longest, 5);
    shown.pop_back();  // undo the 3
    a.follow(shown);
    // Without the 3 the list ends in 2, 4, 6, so the absence that the 3 had ended must come back.
    EXPECT_EQ(at(a, "Rot").current, 3);
    GroupAbsences fresh;
    // Sees the four spins in a single call, without the detour over the fifth.
    fresh.follow(shown);
    for (std::size_t i = 0; i < g.size(); ++i) {
        EXPECT_EQ(a.rows()[i].current, fresh.rows()[i].current) << g[i].name;
        EXPECT_EQ(a.rows()[i].longest, fresh.rows()[i].longest) << g[i].name;
        EXPECT_DOUBLE_EQ(a.rows()[i].chance, fresh.rows()[i].chance) << g[i].name;
    }
}

}  // namespace
}  // namespace zandolor::systems
