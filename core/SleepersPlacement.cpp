// Sleepers game, second step: the side column and the bets on the sleepers.
#include "core/MainWindow.h"

namespace zandolor {

void TForm1::Button40Click() {
    for (int n = 0; n < NumberCount; ++n) {
        const El label = restantenLabel(n);
        if (st.RestantenSumme >= 31) {
            ui.setText(label, "--");
        } else {
            ui.setText(label, DecimalText(st.RestantenGefallen[static_cast<std::size_t>(n)]));
        }
    }
    // Which labels read "0" follows the spins: the cells are shown without a branch on it.
    for (int n = 0; n < NumberCount; ++n) {
        Element& cell = ui[cellElement(n)];
        cell.visible = cell.visible | (ui[restantenLabel(n)].text == "0");
    }
}

}  // namespace zandolor
