// Settles the spin just entered against the bets of the last complete spin.
#include "core/Int32.h"
#include "core/MainWindow.h"

namespace zandolor {

void TForm1::Button24Click() {
    const std::int32_t r = st.Permanenz[0];
    for (std::int32_t bet : st.Satzliste)
        if (bet == r && bet < KeineZahl) st.Gewinn = 36;
    if (st.CoupZaehler < 2) st.Gewinn = 0;  // no win on the first spin after the start
    ui.setText(El::Label39, DecimalText(st.Gewinn));
}

void TForm1::Button19Click() {
    st.Gesamteinsatz = wrapSub(wrapAdd(st.Gesamteinsatz, st.EinsatzCoup), st.Gewinn);
}

void TForm1::Button20Click() {
    st.SaldoNeu = wrapSub(st.Anfangssaldo, st.Gesamteinsatz);
    ui.setText(El::Label36, DecimalText(st.SaldoNeu));
}

}  // namespace zandolor
