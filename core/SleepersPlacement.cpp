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
    // The cells of the sleepers: the labels that read "0" (see MainWindowLogic on label texts).
    for (int n = 0; n < NumberCount; ++n) showCellIf(n, window[restantenLabel(n)].text == "0");
}

}  // namespace zandolor
