// After a hit, and on the spin after a seven-number bet, the distinct-run history is cut back
// to its five latest results; a hit also offers the balance as the new fictitious-loss threshold.
#include "core/Glossary.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::applyAfterHitRules() {
    if (state.Gewinn == 36) cutDistinctRunToFive();
    if (state.Gewinn == 36) fictitiousLossDialog.field.assign(DecimalText(state.SaldoNeu).view());
    if (window.ticked(WaitForFictitiousLossBox) && state.Gewinn == 36)
        windowSystem.showModal(Dialog::FictitiousLoss);
}

void MainWindowLogic::stopAfterEightNumbers() {
    if (state.Satzsignal8 == 1) cutDistinctRunToFive();
}

void MainWindowLogic::cutDistinctRunToFive() {
    state.Permanenz.fill(5, 26, KeineZahl);
    windowSystem.requestFocus(FocusTarget::MainEntry);
}

}  // namespace zandolor
