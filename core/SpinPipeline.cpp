// The "OK" command: records one spin result and advances the play by one spin.
#include "core/Int32.h"
#include "core/IntegerConversion.h"
#include "core/MainWindow.h"

namespace zandolor {

void MainWindowLogic::Button1Click() {
    try {
        Button15Click();
        Button13Click();
        Button16Click();
        Button17Click();
        Button18Click();
    } catch (const EConvertError& e) {
        // The entry is not a number: the command ends here, the first four steps stay done.
        windowSystem.showError(e.boxText());
        return;
    }
    Button24Click();
    Button19Click();
    Button20Click();
    Button37Click();
    Button36Click();
    Button8Click();
    Button11Click();
    Button35Click();
    Button7Click();
    Button14Click();
    Button23Click();
}

void MainWindowLogic::Button15Click() {
    state.Gewinn = 0;
}

void MainWindowLogic::Button13Click() {
    for (int k = 1; k <= 7; ++k) window.setText(siebenerSlot(k), "--");
    hideAllCells();
}

void MainWindowLogic::Button16Click() {
    state.CoupZaehler = wrapAdd(state.CoupZaehler, 1);
    window.setText(El::Label99, DecimalText(state.CoupZaehler));
}

void MainWindowLogic::Button17Click() {
    windowSystem.requestFocus(FocusTarget::EntryField);
}

void MainWindowLogic::Button18Click() {
    const std::int32_t v = StrToInt(window.text(El::Edit1));
    state.Permanenz[0] = v;
    state.PermanenzAnzeige[0] = v;
    state.PermanenzRestanten[0] = v;
    state.PermanenzFavoriten[0] = v;
}

void MainWindowLogic::Button23Click() {
    window.setText(El::Edit1, "");
}

void MainWindowLogic::hideAllCells() {
    for (int n = 0; n < NumberCount; ++n) window.setVisible(cellElement(n), false);
}

}  // namespace zandolor
