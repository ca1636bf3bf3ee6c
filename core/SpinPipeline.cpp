// The "OK" command: records one spin result and advances the play by one spin.
#include "core/Glossary.h"
#include "core/Int32.h"
#include "core/IntegerConversion.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

// One line per phase; the steps run in this order.
void MainWindowLogic::spin() {
    try {
        clearWin(), clearBets();          // clear the last win, the seven slots and the grid
        countSpin(), keepFocusInEntry();  // count the spin
        readEntry();                      // read the entry into the histories' first places
    } catch (const EConvertError& e) {
        // The entry is not a number: the command ends here, the first four steps stay done.
        windowSystem.showError(e.boxText());
        return;
    }
    settleWin(), addStakeToTotal(), computeBalance();  // settle win, running stake, balance
    applyAfterHitRules(), stopAfterEightNumbers();     // after-hit rules cut the distinct run
    shiftHistories(), showPermanenceColumn();          // histories
    playChosenGames();                                 // games: each ticked one writes its bets
    countStake(), writeBets();                         // stake and bet list
    clearEntry();                                      // clear the entry for the next result
}

void MainWindowLogic::clearWin() {
    state.Gewinn = 0;
}

void MainWindowLogic::clearBets() {
    for (int k = 1; k <= 7; ++k) window.setDashes(siebenerSlot(k));
    hideAllCells();
}

void MainWindowLogic::countSpin() {
    state.CoupZaehler = wrapAdd(state.CoupZaehler, 1);
    window.setNumber(SpinCounter, state.CoupZaehler);
}

void MainWindowLogic::keepFocusInEntry() {
    windowSystem.requestFocus(FocusTarget::MainEntry);
}

void MainWindowLogic::readEntry() {
    const std::int32_t v = StrToInt(window.text(EntryField));
    state.Permanenz.set(0, v);
    state.PermanenzAnzeige.set(0, v);
    state.PermanenzRestanten.set(0, v);
    state.PermanenzFavoriten.set(0, v);
}

void MainWindowLogic::clearEntry() {
    window.setText(EntryField, "");
}

}  // namespace zandolor
