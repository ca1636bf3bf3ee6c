// Settles the spin just entered against the bets of the last complete spin.
#include "core/Glossary.h"
#include "core/Int32.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::settleWin() {
    // A bet on the list that equals the result and is a number (below KeineZahl) wins.
    if (state.Satzliste.wins(state.Permanenz[0])) state.Gewinn = 36;
    if (state.CoupZaehler < 2) state.Gewinn = 0;  // no win on the first spin after the start
    window.setNumber(WinShown, state.Gewinn);
}

void MainWindowLogic::addStakeToTotal() {
    state.Gesamteinsatz = wrapSub(wrapAdd(state.Gesamteinsatz, state.EinsatzCoup), state.Gewinn);
}

void MainWindowLogic::computeBalance() {
    state.SaldoNeu = wrapSub(state.Anfangssaldo, state.Gesamteinsatz);
    window.setNumber(BalanceShown, state.SaldoNeu);
}

}  // namespace zandolor
