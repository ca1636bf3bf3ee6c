#pragma once

// The evening's permanence as a casino's tracking card: which coup stands in which column and
// row of which page, and on which side of its column. The window "Permanenzkarte" and its
// printout draw these pages; the layout itself knows no paper and no screen, only how many rows
// a column and how many columns a page holds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandolor::figures {

// Where a coup's number stands in its column, as German casinos' cards write them: a red number
// in the left part, a black one in the right, the zero in the middle; a spin the wheel does not
// have (outside 0 to 36, which the main window takes all the same) in the middle, marked.
enum class CardSide { Red, Zero, Black, Outside };
CardSide cardSide(std::int32_t spin);

struct CardCoup {
    std::int64_t coup = 0;  // from 1
    std::int32_t spin = 0;
    CardSide side = CardSide::Zero;
    std::optional<std::int32_t> balance;  // "Saldo Neu" after the coup, when the card shows it
};

// One column of the card, its coups from the top row down.
struct CardColumn {
    std::vector<CardCoup> coups;
};

struct CardPage {
    int number = 1;              // from 1
    std::int64_t firstCoup = 0;  // 0 on the empty card of an evening without coups
    std::int64_t lastCoup = 0;
    std::vector<CardColumn> columns;
};

// How many rows a column and how many columns a page hold (each at least 1).
struct CardShape {
    int rows = 40;
    int columns = 4;
};

// The pages of the card: the coups fill a column from the top, the columns of a page from the
// left, and a full page begins the next. `balances` (one per spin, or nullptr for a card without
// the balance) gives each coup its balance. An evening without coups is one empty page.
std::vector<CardPage> layOutCard(const std::vector<std::int32_t>& spins,
                                 const std::vector<std::int32_t>* balances, CardShape shape);

// The shape that fits `width` × `height` with rows of `rowHeight` and columns of `columnWidth`
// (any unit), at least one row and one column.
CardShape cardShapeFor(double width, double height, double rowHeight, double columnWidth);

// "Seite 2 von 3 · Coups 161 bis 320" (an empty card: "Seite 1 von 1 · noch keine Coups").
std::string pageCaption(const CardPage& page, std::size_t pageCount);

}  // namespace zandolor::figures
