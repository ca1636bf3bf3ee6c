// Stake and bet list of the coming spin, and the fictitious-loss gate.
#include "core/Glossary.h"
#include "core/MainWindow.h"

namespace zandolor {

namespace {

// Writes the bet list from the grid: n for a visible cell, else KeineZahl; branch-free. Returns
// the number of bets.
std::int32_t writeBetList(MainWindowLogic& f) {
    std::int32_t bets = 0;
    for (int n = 0; n < NumberCount; ++n) {
        const bool bet = f.cellVisible(n);
        bets += static_cast<std::int32_t>(bet);
        f.state.Satzliste[static_cast<std::size_t>(n)] =
            KeineZahl + static_cast<std::int32_t>(bet) * (n - KeineZahl);
    }
    return bets;
}

}  // namespace

void MainWindowLogic::countStake() {
    state.EinsatzCoup = writeBetList(*this);
    window.setText(StakeShown, DecimalText(state.EinsatzCoup));
}

void MainWindowLogic::writeBets() {
    writeBetList(*this);
    // While the balance is above the threshold the bets stay hidden, yet still count.
    if (state.SaldoNeu > state.FiktivEndsaldo) hideAllCells();
}

}  // namespace zandolor
