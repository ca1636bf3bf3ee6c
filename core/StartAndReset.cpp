// Program state at start, the start sequence, "Reset" and the two dialogs with a field.
#include "core/Glossary.h"
#include "core/IntegerConversion.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

MainWindowLogic::MainWindowLogic(WindowSystem& system) : windowSystem(system) {}

// The reference windowSystem is not copied, so this object goes on talking to the window system it
// was built with.
void MainWindowLogic::copyPlayFrom(const MainWindowLogic& other) {
    state = other.state;
    window = other.window;
    startingBalanceDialog.field = other.startingBalanceDialog.field;
    fictitiousLossDialog.field = other.fictitiousLossDialog.field;
    started_ = other.started_;
}

void MainWindowLogic::start() {
    if (started_) return;  // the main window's later activations do not start it again
    started_ = true;
    // Takes the fictitious loss from its dialog's field before any bets can be shown; an entry
    // that is no number shows the error box, leaves FiktivEndsaldo as it was, and the start goes
    // on.
    fictitiousLossDialog.confirm();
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
        // Comes last, so that a failed conversion leaves histories, grid and counters already set
        // up; SaldoNeu and the label then wait for the dialog's own confirm.
        state.Anfangssaldo = StrToInt(startingBalanceDialog.field);
    } catch (const EConvertError& e) {
        // Only reachable when the field was edited before the first activation.
        windowSystem.showError(e.boxText());
        return;
    }
    window.setText(StartingBalanceShown, startingBalanceDialog.field);
    state.SaldoNeu = state.Anfangssaldo;
}

// Clears the bets but not the account: CoupZaehler, Gesamteinsatz and SaldoNeu keep their values,
// and of the four histories only Permanenz is refilled.
void MainWindowLogic::reset() {
    window.setText(StartingBalanceShown, DecimalText(state.Anfangssaldo));
    fillKeineZahl(state.Permanenz);
    hideAllCells();
    // List and EinsatzCoup go together, as the stake must equal the number of bets listed; an old
    // bet left here could still win in settleWin.
    state.Satzliste.fill(KeineZahl);
    state.MarkedBy = {};
    state.EinsatzCoup = 0;
    windowSystem.requestFocus(FocusTarget::MainEntry);
}

void StartingBalanceLogic::activate() {
    main_.windowSystem.requestFocus(FocusTarget::StartingBalanceField);
}

void StartingBalanceLogic::confirm() {
    try {
        // Converted before anything is assigned: a bad entry changes no balance and leaves the
        // dialog open.
        const std::int32_t v = StrToInt(field);
        main_.state.Anfangssaldo = v;
        main_.state.SaldoNeu = v;
        main_.window.setText(StartingBalanceShown, field);
        main_.windowSystem.closeDialog(Dialog::StartingBalance);
    } catch (const EConvertError& e) {
        main_.windowSystem.showError(e.boxText());
    }
}

void FictitiousLossLogic::confirm() {
    try {
        main_.state.FiktivEndsaldo = StrToInt(field);
        main_.windowSystem.closeDialog(Dialog::FictitiousLoss);
        main_.windowSystem.requestFocus(FocusTarget::MainEntry);
    } catch (const EConvertError& e) {
        main_.windowSystem.showError(e.boxText());
    }
}

}  // namespace zandolor
