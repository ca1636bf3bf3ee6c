// Settles the spin just entered against the bets of the last complete spin.
#include "core/Glossary.h"
#include "core/Int32.h"
#include "core/MainWindow.h"

namespace zandolor {

void MainWindowLogic::settleWin() {
    const std::int32_t r = state.Permanenz[0];
    for (std::int32_t bet : state.Satzliste)
        if (bet == r && bet < KeineZahl) state.Gewinn = 36;
    if (state.CoupZaehler < 2) state.Gewinn = 0;  // no win on the first spin after the start
    window.setText(WinShown, DecimalText(state.Gewinn));
}

void MainWindowLogic::addStakeToTotal() {
    state.Gesamteinsatz = wrapSub(wrapAdd(state.Gesamteinsatz, state.EinsatzCoup), state.Gewinn);
}

void MainWindowLogic::computeBalance() {
    state.SaldoNeu = wrapSub(state.Anfangssaldo, state.Gesamteinsatz);
    window.setText(BalanceShown, DecimalText(state.SaldoNeu));
}

}  // namespace zandolor
