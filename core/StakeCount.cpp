// Stake and bet list of the coming spin, and the fictitious-loss gate.
#include "core/Glossary.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

// The bet list is written from the grid: n for a visible cell, else KeineZahl.
void MainWindowLogic::countStake() {
    state.Satzliste.assign(window.cells());
    state.EinsatzCoup = countBits(window.cells());
    window.setNumber(StakeShown, state.EinsatzCoup);
}

void MainWindowLogic::writeBets() {
    state.Satzliste.assign(window.cells());
    // While the balance is above the threshold the bets stay hidden, yet still count.
    if (state.SaldoNeu > state.FiktivEndsaldo) hideAllCells();
}

}  // namespace zandolor
