// Commands of the main window that only the window system can carry out: stay-on-top, focus
// and the menu's dialogs.
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::stayOnTop() {
    windowSystem.setStayOnTop(true);
}

void MainWindowLogic::normalBand() {
    windowSystem.setStayOnTop(false);
}

void MainWindowLogic::focusEntry() {
    windowSystem.requestFocus(FocusTarget::MainEntry);
}

void MainWindowLogic::openStartingBalance() {
    windowSystem.showModal(Dialog::StartingBalance);
}

void MainWindowLogic::openFictitiousLoss() {
    windowSystem.showModal(Dialog::FictitiousLoss);
}

void MainWindowLogic::openQuit() {
    windowSystem.showModal(Dialog::Quit);
}

void MainWindowLogic::openAbout() {
    windowSystem.showModal(Dialog::About);
}

}  // namespace zandolor
