// Commands of the main window that only the window system can carry out: stay-on-top, focus
// and the menu's dialogs.
#include "core/MainWindow.h"

namespace zandolor {

void TForm1::Button2Click() {
    ws.setStayOnTop(true);
}

void TForm1::Button3Click() {
    ws.setStayOnTop(false);
}

void TForm1::Panel4Click() {
    ws.requestFocus(FocusTarget::MainEdit1);
}

void TForm1::Anfangssaldoeingeben1Click() {
    ws.showModal(Dialog::TForm2);
}

void TForm1::N2Sp1Click() {
    ws.showModal(Dialog::TForm11);
}

void TForm1::Beenden1Click() {
    ws.showModal(Dialog::TForm4);
}

void TForm1::Info2Click() {
    ws.showModal(Dialog::TForm10);
}

}  // namespace zandolor
