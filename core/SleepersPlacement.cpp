// Sleepers game, second step: the side column and the bets on the sleepers.
#include "core/MainWindow.h"

namespace zandolor {

void MainWindowLogic::betSleepers() {
    for (int n = 0; n < NumberCount; ++n) {
        const El label = restantenLabel(n);
        if (state.RestantenSumme >= 31) {
            window.setText(label, "--");
        } else {
            window.setText(label,
                           DecimalText(state.RestantenGefallen[static_cast<std::size_t>(n)]));
        }
    }
    // Which labels read "0" follows the spins: the cells are shown without a branch on it.
    for (int n = 0; n < NumberCount; ++n) {
        Element& cell = window[cellElement(n)];
        cell.visible = cell.visible | (window[restantenLabel(n)].text == "0");
    }
}

}  // namespace zandolor
