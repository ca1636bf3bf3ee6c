// Program state at start, the start sequence, "Reset" and the two dialogs with a field.
#include "core/Glossary.h"
#include "core/IntegerConversion.h"
#include "core/MainWindow.h"

namespace zandolor {

MainWindowLogic::MainWindowLogic(WindowSystem& system) : windowSystem(system) {}

void MainWindowLogic::copyPlayFrom(const MainWindowLogic& other) {
    state = other.state;
    window = other.window;
    startingBalanceDialog.Edit1 = other.startingBalanceDialog.Edit1;
    fictitiousLossDialog.Edit1 = other.fictitiousLossDialog.Edit1;
    started_ = other.started_;
}

void MainWindowLogic::start() {
    if (started_) return;  // the main window's later activations do not start it again
    started_ = true;
    fictitiousLossDialog.Button1Click();
    stayOnTop();
    window.setText(DateLine, windowSystem.shortDateToday());
    fillKeineZahl(state.PermanenzAnzeige);
    fillKeineZahl(state.Permanenz);
    fillKeineZahl(state.PermanenzFavoriten);
    fillKeineZahl(state.PermanenzRestanten);
    state.RestantenGefallen.clear();
    hideAllCells();
    state.Satzliste.fill(KeineZahl);
    state.CoupZaehler = 0;
    state.EinsatzCoup = 0;
    try {
        state.Anfangssaldo = StrToInt(startingBalanceDialog.Edit1);
    } catch (const EConvertError& e) {
        // Only reachable when the field was edited before the first activation.
        windowSystem.showError(e.boxText());
        return;
    }
    window.setText(StartingBalanceShown, startingBalanceDialog.Edit1);
    state.SaldoNeu = state.Anfangssaldo;
}

void MainWindowLogic::reset() {
    window.setText(StartingBalanceShown, DecimalText(state.Anfangssaldo));
    fillKeineZahl(state.Permanenz);
    hideAllCells();
    state.Satzliste.fill(KeineZahl);
    state.EinsatzCoup = 0;
    windowSystem.requestFocus(FocusTarget::MainEntry);
}

void StartingBalanceDialog::FormActivate() {
    main_.windowSystem.requestFocus(FocusTarget::StartingBalanceField);
}

void StartingBalanceDialog::Button1Click() {
    try {
        const std::int32_t v = StrToInt(Edit1);
        main_.state.Anfangssaldo = v;
        main_.state.SaldoNeu = v;
        main_.window.setText(StartingBalanceShown, Edit1);
        main_.windowSystem.closeDialog(Dialog::StartingBalance);
    } catch (const EConvertError& e) {
        main_.windowSystem.showError(e.boxText());
    }
}

void FictitiousLossDialog::Button1Click() {
    try {
        main_.state.FiktivEndsaldo = StrToInt(Edit1);
        main_.windowSystem.closeDialog(Dialog::FictitiousLoss);
        main_.windowSystem.requestFocus(FocusTarget::MainEntry);
    } catch (const EConvertError& e) {
        main_.windowSystem.showError(e.boxText());
    }
}

}  // namespace zandolor
