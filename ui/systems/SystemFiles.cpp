// The files of the window "Eigene Systeme": a system copied, deleted after a question, imported
// from a system file and exported to one.
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "lib/systems/SystemReader.h"
#include "ui/common/ErrorBox.h"
#include "ui/systems/SystemsWindow.h"

namespace zandolor::ui {

namespace {

std::function<QStringList(bool)> chooser;
std::function<bool()> deleteAnswer;

// The name of a copy, within the 80 characters of a name.
std::string copyName(const std::string& name) {
    // The prefix takes 10 characters, so a name longer than 70 loses its end: one of 75 becomes 85
    // and is cut by 5.
    QString copy = "Kopie von " + QString::fromStdString(name);
    if (copy.size() > 80) copy.truncate(80);
    return copy.toStdString();
}

}  // namespace

void SystemsWindow::setFileChooser(std::function<QStringList(bool)> c) {
    chooser = std::move(c);
}

void SystemsWindow::setDeleteAnswer(std::function<bool()> answer) {
    deleteAnswer = std::move(answer);
}

// Works on its own copy of the system, because selected() points into contents_, which refresh()
// replaces; s must not be used after that call. The list is read again after a failure too.
void SystemsWindow::copySelected() {
    const systems::StoredSystem* s = selected();
    if (s == nullptr) return;
    systems::System copy = s->system;
    copy.name = copyName(copy.name);
    try {
        systems::saveToStore(folder_, copy);
        message_->setText("Kopiert als „" + QString::fromStdString(copy.name) + "“.");
    } catch (const systems::SystemFault& e) {
        ErrorBox::show(this, QString::fromUtf8(e.what()));
    }
    refresh();
}

void SystemsWindow::deleteSelected() {
    const systems::StoredSystem* s = selected();
    if (s == nullptr) return;
    const QString name = QString::fromStdString(s->system.name);
    bool yes = false;
    if (deleteAnswer) {
        yes = deleteAnswer();
    } else {
        QMessageBox ask(QMessageBox::Question, "System löschen",
                        "Das System „" + name + "“ löschen? Seine Datei wird entfernt.",
                        QMessageBox::NoButton, this);
        QPushButton* del = ask.addButton("Löschen", QMessageBox::DestructiveRole);
        QPushButton* keep = ask.addButton("Behalten", QMessageBox::RejectRole);
        // "Behalten" is the default, so Enter keeps the system, and Escape picks it as the reject
        // button. Only a click on "Löschen" counts as yes.
        ask.setDefaultButton(keep);
        ask.exec();
        yes = ask.clickedButton() == del;
    }
    if (!yes) return;
    try {
        systems::removeFromStore(s->file);
        message_->setText("„" + name + "“ ist gelöscht.");
    } catch (const systems::SystemFault& e) {
        ErrorBox::show(this, QString::fromUtf8(e.what()));
    }
    refresh();
}

// Each file has its own try, so a refused one does not stop those after it; a fault in reading and
// one in saving both land in refused. A cancelled dialog gives an empty list, and then only the
// refresh happens.
void SystemsWindow::importFiles() {
    const QStringList files =
        chooser ? chooser(false)
                : QFileDialog::getOpenFileNames(this, "Systeme importieren", QString(),
                                                "Systemdateien (*.json);;Alle Dateien (*)");
    QStringList refused, taken;
    for (const QString& f : files) {
        try {
            const systems::System s = systems::readSystemFile(f.toStdString());
            systems::saveToStore(folder_, s);
            taken << QString::fromStdString(s.name);
        } catch (const systems::SystemFault& e) {
            refused << QString::fromUtf8(e.what());
        }
    }
    // Comes before the message, since refresh() writes its own hint into message_ when there are
    // no systems.
    refresh();
    if (!taken.isEmpty()) message_->setText("Importiert: " + taken.join(", ") + ".");
    if (!refused.isEmpty()) ErrorBox::show(this, "Nicht importiert:\n" + refused.join('\n'));
}

void SystemsWindow::exportSelected() {
    const systems::StoredSystem* s = selected();
    if (s == nullptr) return;
    const QString suggested = QString::fromStdString(s->file.filename().string());
    const QStringList chosen =
        chooser ? chooser(true)
                : QStringList{QFileDialog::getSaveFileName(this, "System exportieren", suggested,
                                                           "Systemdateien (*.json)")};
    // A chooser can give no entry at all, while a cancelled save dialog gives one empty string;
    // both end the export quietly.
    if (chosen.isEmpty() || chosen.front().isEmpty()) return;
    try {
        // Here the chosen path names the target, so the folder is left empty. The player's own
        // file and contents_ stay as they are, and no refresh() follows.
        systems::saveToStore({}, s->system, chosen.front().toStdString());
        message_->setText("Exportiert nach „" + chosen.front() + "“.");
    } catch (const systems::SystemFault& e) {
        ErrorBox::show(this, QString::fromUtf8(e.what()));
    }
}

}  // namespace zandolor::ui
