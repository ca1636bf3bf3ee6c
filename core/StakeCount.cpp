// Stake and bet list of the coming spin, and the fictitious-loss gate.
#include "MainWindow.h"

namespace zandolor {

namespace {

void writeBetList(TForm1& f) {
    for (int n = 0; n < NumberCount; ++n)
        f.st.Satzliste[static_cast<std::size_t>(n)] = f.cellVisible(n) ? n : KeineZahl;
}

}  // namespace

void TForm1::Button7Click() {
    std::int32_t stake = 0;
    for (int n = 0; n < NumberCount; ++n) {
        const bool bet = cellVisible(n);
        stake += bet ? 1 : 0;
        st.Satzliste[static_cast<std::size_t>(n)] = bet ? n : KeineZahl;
    }
    st.EinsatzCoup = stake;
    ui.setText(El::Label32, DecimalText(st.EinsatzCoup));
}

void TForm1::Button14Click() {
    writeBetList(*this);
    // While the balance is above the threshold the bets stay hidden, yet still count.
    if (st.SaldoNeu > st.FiktivEndsaldo) hideAllCells();
}

}  // namespace zandolor
