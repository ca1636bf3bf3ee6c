// The permanence column: the twelve latest results, newest on top, in the colour of their pocket.
#include "core/History.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

namespace {

// The colour of each number in the column, and black for every other value (at countSlot):
// looked up, branch-free.
constexpr std::array<FontColour, NumberCount + 1> PocketColour = [] {
    std::array<FontColour, NumberCount + 1> c{};
    for (int n = 0; n < NumberCount; ++n)
        c[static_cast<std::size_t>(n)] = n == 0 ? Lime : isRed(n) ? Red : Black;
    c[NumberCount] = Black;
    return c;
}();

}  // namespace

void MainWindowLogic::showPermanenceColumn() {
    for (int k = 12; k >= 1; --k) {
        const std::int32_t v = state.PermanenzAnzeige[static_cast<std::size_t>(k)];
        const El slot = columnSlot(k);
        // KeineZahl and above show "--", every other value its decimal text.
        window.setNumberBelow(slot, v, KeineZahl);
        // The colour follows the text just set: red numbers red, zero lime, all else black.
        window.setColour(slot, PocketColour[countSlot(v)]);
    }
}

}  // namespace zandolor
