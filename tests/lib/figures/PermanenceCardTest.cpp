/*
 * Lays out short lists of spins as score cards and compares pages, columns, coup numbers and
 * captions with values worked out by hand. Most cases share one input of seven spins and a shape
 * of three rows by two columns, so six coups fill a page and the seventh opens another. The side
 * of the card a number stands on and the shape that fits a given room are checked apart from the
 * layout, each from a table of cases.
 */
#include <gtest/gtest.h>

#include "lib/figures/PermanenceCard.h"

namespace zandolor::figures {

namespace {

// Seven coups worked by hand on a card of three rows and two columns per page: 32 red, 15
// black, the zero, 19 red, 4 black, 37 outside the wheel (the main window takes it), 26 black.
const std::vector<std::int32_t> kSpins = {32, 15, 0, 19, 4, 37, 26};
// Runs parallel to kSpins, one balance per coup: 134 belongs to the zero at coup 3, -5 to the 37
// at coup 6.
const std::vector<std::int32_t> kBalances = {100, 98, 134, 132, 130, -5, -7};

std::vector<std::int32_t> spinsOf(const CardColumn& column) {
    std::vector<std::int32_t> spins;
    for (const CardCoup& c : column.coups) spins.push_back(c.spin);
    return spins;
}

}  // namespace

// The colour rule flips between odd and even along the wheel numbers, so the cases sit at the
// turns: 10 and 11 are both black, 19 is red and 28 black. INT32_MIN has no positive counterpart
// in 32 bits.
TEST(PermanenceCard, RedStandsLeftBlackRightZeroAndOutsideInTheMiddle) {
    const struct {
        std::int32_t spin;
        CardSide side;
    } cases[] = {{1, CardSide::Red},      {2, CardSide::Black},          {10, CardSide::Black},
                 {11, CardSide::Black},   {19, CardSide::Red},           {28, CardSide::Black},
                 {36, CardSide::Red},     {0, CardSide::Zero},           {37, CardSide::Outside},
                 {-1, CardSide::Outside}, {INT32_MIN, CardSide::Outside}};
    for (const auto& c : cases) EXPECT_EQ(cardSide(c.spin), c.side) << c.spin;
}

TEST(PermanenceCard, CoupsFillColumnsFromTheTopAndAFullPageBeginsTheNext) {
    const std::vector<CardPage> pages = layOutCard(kSpins, nullptr, {3, 2});
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].columns.size(), 2u);
    EXPECT_EQ(spinsOf(pages[0].columns[0]), (std::vector<std::int32_t>{32, 15, 0}));
    EXPECT_EQ(spinsOf(pages[0].columns[1]), (std::vector<std::int32_t>{19, 4, 37}));
    ASSERT_EQ(pages[1].columns.size(), 1u);
    EXPECT_EQ(spinsOf(pages[1].columns[0]), (std::vector<std::int32_t>{26}));
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_EQ(pages[1].number, 2);
    EXPECT_EQ(pages[0].firstCoup, 1);
    EXPECT_EQ(pages[0].lastCoup, 6);
    EXPECT_EQ(pages[1].firstCoup, 7);
    EXPECT_EQ(pages[1].lastCoup, 7);
    // Coups are counted from 1 and run on over columns and pages, so the first coup of page 2 is
    // 7, not 1.
    const CardCoup& zero = pages[0].columns[0].coups[2];
    EXPECT_EQ(zero.coup, 3);
    EXPECT_EQ(zero.side, CardSide::Zero);
    EXPECT_EQ(pages[0].columns[1].coups[2].side, CardSide::Outside);
    EXPECT_EQ(pages[1].columns[0].coups[0].coup, 7);
    EXPECT_EQ(pageCaption(pages[0], pages.size()), "Seite 1 von 2 · Coups 1 bis 6");
    EXPECT_EQ(pageCaption(pages[1], pages.size()), "Seite 2 von 2 · Coups 7 bis 7");
}

TEST(PermanenceCard, TheBalanceStandsBesideEachCoupOnlyWhenAskedFor) {
    const std::vector<CardPage> with = layOutCard(kSpins, &kBalances, {3, 2});
    EXPECT_EQ(with[0].columns[0].coups[2].balance, 134);
    EXPECT_EQ(with[0].columns[1].coups[2].balance, -5);
    EXPECT_EQ(with[1].columns[0].coups[0].balance, -7);
    for (const CardPage& page : layOutCard(kSpins, nullptr, {3, 2}))
        for (const CardColumn& column : page.columns)
            for (const CardCoup& coup : column.coups) EXPECT_FALSE(coup.balance) << coup.coup;
}

TEST(PermanenceCard, AnEveningWithoutCoupsIsOneEmptyPageAndAnExactlyFullPageNoSecond) {
    const std::vector<CardPage> empty = layOutCard({}, nullptr, {3, 2});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].columns.empty());
    EXPECT_EQ(pageCaption(empty[0], 1), "Seite 1 von 1 · noch keine Coups");
    // Six coups fill three rows by two columns exactly; a new page begins only when a further coup
    // needs it.
    const std::vector<CardPage> full = layOutCard({1, 2, 3, 4, 5, 6}, nullptr, {3, 2});
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].lastCoup, 6);
}

// Sizes are divided and rounded down: 610 / 20 gives 30 rows, 400 / 100 gives 4 columns. A
// quotient below one, or a row or column size of zero or less, gives 1. In the last case the
// quotient overflows a double to infinity, which no int can hold, so the result is capped at
// 1,000,000.
TEST(PermanenceCard, TheShapeFitsTheRoomAndNeverDropsBelowOneRowAndColumn) {
    const struct {
        double width, height, row, column;
        int rows, columns;
    } cases[] = {{400, 610, 20, 100, 30, 4},
                 {99, 19, 20, 100, 1, 1},
                 {400, 600, 0, -1, 1, 1},
                 {1e300, 1e300, 1e-300, 1e-300, 1000000, 1000000}};
    for (const auto& c : cases) {
        const CardShape s = cardShapeFor(c.width, c.height, c.row, c.column);
        EXPECT_EQ(s.rows, c.rows) << c.width << " " << c.height;
        EXPECT_EQ(s.columns, c.columns) << c.width << " " << c.height;
    }
    // A shape asked with no rows still lays out every coup.
    EXPECT_EQ(layOutCard(kSpins, nullptr, {0, 0}).size(), kSpins.size());
}

}  // namespace zandolor::figures
