// Sleepers game, second step: the side column and the bets on the sleepers.
#include "MainWindow.h"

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
    for (int n = 0; n < NumberCount; ++n)
        if (ui[restantenLabel(n)].text == "0") showCell(n);
}

}  // namespace zandolor
