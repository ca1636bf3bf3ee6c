// The permanence column: the twelve latest results, newest on top, in the colour of their pocket.
#include "MainWindow.h"

namespace zandolor {

void TForm1::Button11Click() {
    for (int k = 12; k >= 1; --k) {
        const std::int32_t v = st.PermanenzAnzeige[static_cast<std::size_t>(k)];
        const El slot = columnSlot(k);
        if (v >= KeineZahl) {
            ui.setText(slot, "--");
        } else {
            ui.setText(slot, DecimalText(v));
        }
        // The colour follows the text just set: red numbers red, zero lime, all else black.
        ui.setColour(slot, v == 0 ? Lime : isRed(v) ? Red : Black);
    }
}

}  // namespace zandolor
