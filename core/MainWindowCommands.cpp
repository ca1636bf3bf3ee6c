// Commands of the main window that only the window system can carry out: stay-on-top, focus
// and the menu's dialogs.
#include "core/MainWindow.h"

namespace zandolor {

void MainWindowLogic::Button2Click() {
    windowSystem.setStayOnTop(true);
}

void MainWindowLogic::Button3Click() {
    windowSystem.setStayOnTop(false);
}

void MainWindowLogic::Panel4Click() {
    windowSystem.requestFocus(FocusTarget::EntryField);
}

void MainWindowLogic::Anfangssaldoeingeben1Click() {
    windowSystem.showModal(Dialog::StartingBalance);
}

void MainWindowLogic::N2Sp1Click() {
    windowSystem.showModal(Dialog::FictitiousLoss);
}

void MainWindowLogic::Beenden1Click() {
    windowSystem.showModal(Dialog::Quit);
}

void MainWindowLogic::Info2Click() {
    windowSystem.showModal(Dialog::About);
}

}  // namespace zandolor
