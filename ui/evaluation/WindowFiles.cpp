// The files of the window "Permanenzen auswerten": those the player adds, the session's
// permanence written for it, and the report saved.
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "base/SafeFiles.h"
#include "ui/common/ErrorBox.h"
#include "ui/evaluation/EvaluationWindow.h"
#include "ui/evaluation/FileList.h"
#include "ui/evaluation/Runner.h"
#include "ui/evaluation/Texts.h"
#include "ui/evaluation/report/ReportFile.h"

namespace zandolor::ui {

namespace {

// When set, it stands in for both file dialogs: called with false to add files, with true to save.
// An empty list counts as cancelled. Being at namespace scope, it is shared by all windows.
std::function<QStringList(bool)> chooser;

// The folder the player last took files from, where the file dialogs open.
QString lastFolder() {
    const QString kept = QSettings("zandolor", "zandolor").value("Auswertung/folder").toString();
    // A folder deleted since, or none kept yet, falls back to the home folder.
    return !kept.isEmpty() && QDir(kept).exists() ? kept : QDir::homePath();
}

void keepFolder(const QString& file) {
    QSettings("zandolor", "zandolor").setValue("Auswertung/folder", QFileInfo(file).absolutePath());
}

// The paths of local files among dropped URLs; empty when anything else is among them.
QStringList localFiles(const QMimeData& data) {
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        // One URL that is not a local file empties the whole list, so a mixed drop is refused
        // rather than taken in part.
        if (!url.isLocalFile()) return {};
        paths << url.toLocalFile();
    }
    return paths;
}

}  // namespace

void EvaluationWindow::setFileChooser(std::function<QStringList(bool save)> c) {
    chooser = std::move(c);
}

void EvaluationWindow::addFiles() {
    const QStringList chosen = chooser ? chooser(false)
                                       : QFileDialog::getOpenFileNames(
                                             this, "Permanenzen hinzufügen", lastFolder(),
                                             "Permanenzen (*.txt *.csv *.tsv);;Alle Dateien (*)");
    if (chosen.isEmpty()) return;
    // Only the first file's folder is kept; dropped files do not change it, as dropEvent() skips
    // this step.
    keepFolder(chosen.front());
    files_->add(chosen);
}

void EvaluationWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (!runner_->running() && e->mimeData() && !localFiles(*e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void EvaluationWindow::dropEvent(QDropEvent* e) {
    const QStringList paths = e->mimeData() ? localFiles(*e->mimeData()) : QStringList();
    // Checked again because a run may have started since the drag entered the window.
    if (runner_->running() || paths.isEmpty()) return;
    e->acceptProposedAction();
    files_->add(paths);
}

// Writes the spins one per line, so 12, 0 and 5 become three lines, and returns the path. On
// failure the path is empty and `error` holds the message; on success `error` is left as it was.
QString EvaluationWindow::madeFile(const std::vector<std::int32_t>& spins, QString& error) {
    if (!made_.isValid()) {
        error = "Der Ordner für die Permanenz der Sitzung lässt sich nicht anlegen.";
        return {};
    }
    // Milliseconds in the name give sessions evaluated one after the other separate files, so an
    // earlier one that is still listed is not overwritten.
    QString path =
        made_.filePath(QString("Sitzung-%1.txt")
                           .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss-zzz")));
    std::string text;
    for (std::int32_t n : spins) (text += std::to_string(n)) += '\n';
    if (const std::string why = base::replaceFile(path.toStdString(), text); !why.empty()) {
        error = QString("Die Permanenz der Sitzung lässt sich nicht schreiben: %1.")
                    .arg(QString::fromStdString(why));
        return {};
    }
    return path;
}

void EvaluationWindow::evaluateSession() {
    const std::vector<std::int32_t> spins =
        sessionSpins_ ? sessionSpins_() : std::vector<std::int32_t>{};
    if (spins.empty()) {
        tell("Die laufende Sitzung hat noch keinen Coup, der sich auswerten ließe.", true);
        return;
    }
    QString error;
    const QString path = madeFile(spins, error);
    if (path.isEmpty()) {
        tell(error, true);
        return;
    }
    // Set only once the file is written, so neither early return turns it on, and before
    // addMade(), so it already holds when the list takes the file.
    runWhenRead_ = true;
    files_->addMade(path, QString("Diese Sitzung (%1 %2)")
                              .arg(groupedCount(static_cast<std::int64_t>(spins.size())),
                                   spins.size() == 1 ? "Coup" : "Coups"));
}

// A file read otherwise by the run than by its preview: nothing of the run is shown, and the
// player is offered to read the file again (then to start the run again).
void EvaluationWindow::offerToReread(const QString& path) {
    QString name;
    // The name shown is looked up by path; if the file has left the list meanwhile, nothing is
    // said or asked.
    for (int i = 0; i < files_->count() && name.isEmpty(); ++i)
        if (files_->file(i).path == path) name = files_->file(i).shown;
    if (name.isEmpty()) return;
    tell(QString("„%1“ hat sich seit der Vorschau geändert; die Auswertung wurde verworfen.")
             .arg(name),
         true);
    auto* box = new QMessageBox(
        QMessageBox::Question, applicationTitle(),
        QString("„%1“ hat sich seit der Vorschau geändert; neu einlesen?").arg(name),
        QMessageBox::NoButton, this);
    box->setObjectName("NeuEinlesen");
    box->setTextFormat(Qt::PlainText);
    // open() returns at once, so the box must outlive this call and deletes itself when closed.
    // For the same reason the lambda below holds copies of path and name.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = box->addButton("Neu einlesen", QMessageBox::AcceptRole);
    QPushButton* no = box->addButton("Nicht jetzt", QMessageBox::RejectRole);
    yes->setObjectName("NeuEinlesenJa");
    no->setObjectName("NeuEinlesenNein");
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    connect(yes, &QPushButton::clicked, this, [this, path, name] {
        // Looked up again, since the list may have changed while the question was open and an
        // index kept from before could name another file.
        for (int i = 0; i < files_->count(); ++i)
            if (files_->file(i).path == path) files_->reread(i);
        tell(
            QString("„%1“ wird neu eingelesen; danach kann die Auswertung neu starten.").arg(name));
    });
    box->open();
}

void EvaluationWindow::saveReport() {
    // This shared pointer keeps the evaluation alive while the dialog runs its event loop, even if
    // the runner gets a new result.
    const std::shared_ptr<const evaluation::Evaluation> result = runner_->result();
    if (!result) return;
    QString target;
    if (chooser) {
        const QStringList chosen = chooser(true);
        target = chosen.isEmpty() ? QString() : chosen.front();
    } else {
        target = QFileDialog::getSaveFileName(this, "Bericht speichern",
                                              QDir::home().filePath("Auswertung.pdf"),
                                              "PDF-Dokument (*.pdf);;HTML-Seite (*.html)");
    }
    if (target.isEmpty()) return;
    target = reportFileName(target);
    // Both the files in shownFiles_ and those listed now count as inputs, so the report cannot
    // replace either.
    const QString why =
        saveEvaluationReport(target, *result, *shownCover_, shownFiles_ + files_->paths());
    if (!why.isEmpty())
        tell(why, true);
    else
        tell(QString("Der Bericht ist gespeichert: „%1“.").arg(target));
}

}  // namespace zandolor::ui
