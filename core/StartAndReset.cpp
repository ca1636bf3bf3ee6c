// Program state at start, the start sequence, "Reset" and the two dialogs with a field.
#include "core/IntegerConversion.h"
#include "core/MainWindow.h"

namespace zandolor {

TForm1::TForm1(WindowSystem& windowSystem) : ws(windowSystem) {}

void TForm1::FormActivate() {
    if (started_) return;  // the main window's later activations do not start it again
    started_ = true;
    Form11.Button1Click();
    Button2Click();
    ui.setText(El::Label80, ws.shortDateToday());
    fillKeineZahl(st.PermanenzAnzeige);
    fillKeineZahl(st.Permanenz);
    fillKeineZahl(st.PermanenzFavoriten);
    fillKeineZahl(st.PermanenzRestanten);
    st.RestantenGefallen.fill(0);
    hideAllCells();
    st.Satzliste.fill(KeineZahl);
    st.CoupZaehler = 0;
    st.EinsatzCoup = 0;
    try {
        st.Anfangssaldo = StrToInt(Form2.Edit1);
    } catch (const EConvertError& e) {
        // Only reachable when the field was edited before the first activation.
        ws.showError(e.boxText());
        return;
    }
    ui.setText(El::Label30, Form2.Edit1);
    st.SaldoNeu = st.Anfangssaldo;
}

void TForm1::Button4Click() {
    ui.setText(El::Label30, DecimalText(st.Anfangssaldo));
    fillKeineZahl(st.Permanenz);
    hideAllCells();
    st.Satzliste.fill(KeineZahl);
    st.EinsatzCoup = 0;
    ws.requestFocus(FocusTarget::MainEdit1);
}

void TForm2::FormActivate() {
    main_.ws.requestFocus(FocusTarget::Form2Edit1);
}

void TForm2::Button1Click() {
    try {
        const std::int32_t v = StrToInt(Edit1);
        main_.st.Anfangssaldo = v;
        main_.st.SaldoNeu = v;
        main_.ui.setText(El::Label30, Edit1);
        main_.ws.closeDialog(Dialog::TForm2);
    } catch (const EConvertError& e) {
        main_.ws.showError(e.boxText());
    }
}

void TForm11::Button1Click() {
    try {
        main_.st.FiktivEndsaldo = StrToInt(Edit1);
        main_.ws.closeDialog(Dialog::TForm11);
        main_.ws.requestFocus(FocusTarget::MainEdit1);
    } catch (const EConvertError& e) {
        main_.ws.showError(e.boxText());
    }
}

}  // namespace zandolor
