// After a hit, and on the spin after a seven-number bet, the distinct-run history is cut back
// to its five latest results; a hit also offers the balance as the new fictitious-loss threshold.
#include <algorithm>

#include "core/MainWindow.h"

namespace zandolor {

void TForm1::Button37Click() {
    if (st.Gewinn == 36) Button26Click();
    if (st.Gewinn == 36) Form11.Edit1 = DecimalText(st.SaldoNeu).str();
    if (ui.ticked(El::CheckBox2) && st.Gewinn == 36) ws.showModal(Dialog::TForm11);
}

void TForm1::Button36Click() {
    if (st.Satzsignal8 == 1) Button26Click();
}

void TForm1::Button26Click() {
    std::fill(st.Permanenz.begin() + 5, st.Permanenz.begin() + 27, KeineZahl);
    ws.requestFocus(FocusTarget::MainEdit1);
}

}  // namespace zandolor
