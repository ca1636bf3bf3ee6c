// The "OK" command: records one spin result and advances the play by one spin.
#include "core/Int32.h"
#include "core/IntegerConversion.h"
#include "core/MainWindow.h"

namespace zandolor {

void TForm1::Button1Click() {
    try {
        Button15Click();
        Button13Click();
        Button16Click();
        Button17Click();
        Button18Click();
    } catch (const EConvertError& e) {
        // The entry is not a number: the command ends here, the first four steps stay done.
        ws.showError(e.boxText());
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

void TForm1::Button15Click() {
    st.Gewinn = 0;
}

void TForm1::Button13Click() {
    for (int k = 1; k <= 7; ++k) ui.setText(siebenerSlot(k), "--");
    hideAllCells();
}

void TForm1::Button16Click() {
    st.CoupZaehler = wrapAdd(st.CoupZaehler, 1);
    ui.setText(El::Label99, DecimalText(st.CoupZaehler));
}

void TForm1::Button17Click() {
    ws.requestFocus(FocusTarget::MainEdit1);
}

void TForm1::Button18Click() {
    const std::int32_t v = StrToInt(ui.text(El::Edit1));
    st.Permanenz[0] = v;
    st.PermanenzAnzeige[0] = v;
    st.PermanenzRestanten[0] = v;
    st.PermanenzFavoriten[0] = v;
}

void TForm1::Button23Click() {
    ui.setText(El::Edit1, "");
}

void TForm1::hideAllCells() {
    for (int n = 0; n < NumberCount; ++n) ui.setVisible(cellElement(n), false);
}

}  // namespace zandolor
