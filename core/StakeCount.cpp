// Stake and bet list of the coming spin, and the fictitious-loss gate.
#include "core/MainWindow.h"

namespace zandolor {

namespace {

// n for a visible cell, else KeineZahl; without a branch, since which cells are visible follows
// the spins and no predictor guesses it.
std::int32_t betListEntry(int n, bool visible) {
    return KeineZahl + static_cast<std::int32_t>(visible) * (n - KeineZahl);
}

void writeBetList(TForm1& f) {
    for (int n = 0; n < NumberCount; ++n)
        f.st.Satzliste[static_cast<std::size_t>(n)] = betListEntry(n, f.cellVisible(n));
}

}  // namespace

void TForm1::Button7Click() {
    std::int32_t stake = 0;
    for (int n = 0; n < NumberCount; ++n) {
        const bool bet = cellVisible(n);
        stake += static_cast<std::int32_t>(bet);
        st.Satzliste[static_cast<std::size_t>(n)] = betListEntry(n, bet);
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
