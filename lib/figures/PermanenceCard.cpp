/*
 * Lays a list of spins out on pages of columns and rows, and words the caption of a page.
 * cardShapeFor() turns a drawing area into a shape, layOutCard() fills pages of that shape, and
 * pageCaption() reads the coup range stored in a page.
 */
#include "lib/figures/PermanenceCard.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace zandolor::figures {

// Zero and numbers off the wheel are sorted out first, so isRed() is asked only about 1 to 36.
CardSide cardSide(std::int32_t spin) {
    if (spin == 0) return CardSide::Zero;
    if (spin < 0 || spin > 36) return CardSide::Outside;
    return isRed(spin) ? CardSide::Red : CardSide::Black;
}

std::vector<CardPage> layOutCard(const std::vector<std::int32_t>& spins,
                                 const std::vector<std::int32_t>* balances, CardShape shape) {
    // Clamped to 1, because both counts serve as divisors below.
    const auto rows = static_cast<std::size_t>(std::max(shape.rows, 1));
    const auto columns = static_cast<std::size_t>(std::max(shape.columns, 1));
    const std::size_t perPage = rows * columns;
    std::vector<CardPage> pages;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        // perPage is a multiple of rows, so each new page also opens a column before a coup is
        // stored. With 40 rows and 4 columns, i = 160 begins page 2 with coup 161.
        if (i % perPage == 0) {
            pages.emplace_back();
            pages.back().number = static_cast<int>(pages.size());
            pages.back().firstCoup = static_cast<std::int64_t>(i) + 1;
        }
        CardPage& page = pages.back();
        if (i % rows == 0) page.columns.emplace_back();
        CardCoup coup;
        coup.coup = static_cast<std::int64_t>(i) + 1;
        coup.spin = spins[i];
        coup.side = cardSide(spins[i]);
        // A list of balances shorter than the spins leaves the remaining coups without one.
        if (balances != nullptr && i < balances->size()) coup.balance = (*balances)[i];
        page.columns.back().coups.push_back(coup);
        page.lastCoup = coup.coup;
    }
    if (pages.empty()) pages.emplace_back();
    return pages;
}

CardShape cardShapeFor(double width, double height, double rowHeight, double columnWidth) {
    const auto fit = [](double room, double step) {
        // Written as negations so that NaN also ends in 1. The cap below keeps the quotient within
        // the range of int before the cast.
        if (!(step > 0) || !(room > step)) return 1;
        return static_cast<int>(std::min(std::floor(room / step), 1.0e6));
    };
    return {fit(height, rowHeight), fit(width, columnWidth)};
}

std::string pageCaption(const CardPage& page, std::size_t pageCount) {
    std::string text =
        "Seite " + std::to_string(page.number) + " von " + std::to_string(pageCount) + " · ";
    if (page.firstCoup == 0) return text + "noch keine Coups";
    return text + "Coups " + std::to_string(page.firstCoup) + " bis " +
           std::to_string(page.lastCoup);
}

}  // namespace zandolor::figures
