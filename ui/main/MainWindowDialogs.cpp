// The main window's dialogs: their windows are built when they first open, while their state
// lives in the play core from the start.
#include <QLineEdit>

#include "ui/main/AboutBox.h"
#include "ui/main/FieldDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/QuitDialog.h"

namespace zandolor::ui {

template <class Kind>
Kind& MainWindow::fieldDialog(Kind*& slot, Dialog d) const {
    if (slot) return *slot;
    auto* self = const_cast<MainWindow*>(this);
    slot = new Kind(self);
    self->connectFieldDialog(slot, d);
    return *slot;
}

StartingBalanceDialog& MainWindow::startingBalanceDialog() const {
    return fieldDialog(startingBalanceDialog_, Dialog::StartingBalance);
}

QuitDialog& MainWindow::quitDialog() const {
    if (quitDialog_) return *quitDialog_;
    auto* self = const_cast<MainWindow*>(this);
    quitDialog_ = new QuitDialog(self);
    // "Beenden" closes the main window, which ends the program; the dialog then closes itself.
    connect(quitDialog_, &QuitDialog::quitRequested, self, &QWidget::close);
    return *quitDialog_;
}

AboutBox& MainWindow::aboutBox() const {
    if (!aboutBox_) aboutBox_ = new AboutBox(const_cast<MainWindow*>(this));
    return *aboutBox_;
}

FictitiousLossDialog& MainWindow::fictitiousLossDialog() const {
    return fieldDialog(fictitiousLossDialog_, Dialog::FictitiousLoss);
}

void MainWindow::connectFieldDialog(FieldDialog* dialog, Dialog d) {
    connect(dialog, &FieldDialog::edited, this,
            [this, d](const QString& text) { input_.editDialogField(d, text.toStdString()); });
    connect(dialog, &FieldDialog::okClicked, this, [this, dialog, d] {
        input_.confirmDialog(d, dialog->field()->text().toStdString());
        render();
    });
}

QDialog* MainWindow::dialog(Dialog d) const {
    switch (d) {
        case Dialog::StartingBalance:
            return &startingBalanceDialog();
        case Dialog::Quit:
            return &quitDialog();
        case Dialog::About:
            return &aboutBox();
        case Dialog::FictitiousLoss:
            return &fictitiousLossDialog();
    }
    return nullptr;
}

}  // namespace zandolor::ui
