// The permanence column: the twelve latest results, newest on top, in the colour of their pocket.
#include "core/MainWindow.h"

namespace zandolor {

namespace {

// The colour of each number in the column, looked up: branch-free.
constexpr std::array<FontColour, NumberCount> PocketColour = [] {
    std::array<FontColour, NumberCount> c{};
    for (int n = 0; n < NumberCount; ++n)
        c[static_cast<std::size_t>(n)] = n == 0 ? Lime : isRed(n) ? Red : Black;
    return c;
}();

}  // namespace

void MainWindowLogic::showPermanenceColumn() {
    for (int k = 12; k >= 1; --k) {
        const std::int32_t v = state.PermanenzAnzeige[static_cast<std::size_t>(k)];
        const El slot = columnSlot(k);
        if (v >= KeineZahl) {
            window.setDashes(slot);
        } else {
            window.setNumber(slot, v);
        }
        // The colour follows the text just set: red numbers red, zero lime, all else black.
        window.setColour(slot,
                         isTableNumber(v) ? PocketColour[static_cast<std::size_t>(v)] : Black);
    }
}

}  // namespace zandolor
