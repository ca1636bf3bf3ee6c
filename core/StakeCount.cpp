// Stake and bet list of the coming spin, and the fictitious-loss gate.
#include "core/Glossary.h"
#include "core/MainWindow.h"

namespace zandolor {

namespace {

// n for a visible cell, else KeineZahl; without a branch, since which cells are visible follows
// the spins and no predictor guesses it.
std::int32_t betListEntry(int n, bool visible) {
    return KeineZahl + static_cast<std::int32_t>(visible) * (n - KeineZahl);
}

void writeBetList(MainWindowLogic& f) {
    for (int n = 0; n < NumberCount; ++n)
        f.state.Satzliste[static_cast<std::size_t>(n)] = betListEntry(n, f.cellVisible(n));
}

}  // namespace

void MainWindowLogic::countStake() {
    std::int32_t stake = 0;
    for (int n = 0; n < NumberCount; ++n) {
        const bool bet = cellVisible(n);
        stake += static_cast<std::int32_t>(bet);
        state.Satzliste[static_cast<std::size_t>(n)] = betListEntry(n, bet);
    }
    state.EinsatzCoup = stake;
    window.setText(StakeShown, DecimalText(state.EinsatzCoup));
}

void MainWindowLogic::writeBets() {
    writeBetList(*this);
    // While the balance is above the threshold the bets stay hidden, yet still count.
    if (state.SaldoNeu > state.FiktivEndsaldo) hideAllCells();
}

}  // namespace zandolor
