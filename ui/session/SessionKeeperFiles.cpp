// The session keeper's boxes and files: the question after a crash, "Sitzung öffnen …" and
// "Permanenz exportieren …".
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "base/SafeFiles.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/QtText.h"
#include "ui/session/SessionKeeper.h"
#include "ui/session/SessionList.h"

namespace zandolor::ui {

namespace {

using session::Clock;
using session::SessionRecorder;

// One function for the whole program, shared by all keepers. The setter assigns through the
// returned reference; while it is empty it tests as false and the real boxes are shown.
std::function<BoxAnswer(const QString&)>& boxAnswer() {
    static std::function<BoxAnswer(const QString&)> answer;
    return answer;
}

std::function<QString(bool)>& fileChooser() {
    static std::function<QString(bool)> chooser;
    return chooser;
}

}  // namespace

void SessionKeeper::setBoxAnswer(std::function<BoxAnswer(const QString&)> answer) {
    boxAnswer() = std::move(answer);
}

void SessionKeeper::setFileChooser(std::function<QString(bool)> chooser) {
    fileChooser() = std::move(chooser);
}

void SessionKeeper::message(const QString& text) const {
    if (boxAnswer()) {
        boxAnswer()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, host_.window);
    box.setObjectName("SessionMessage");
    // The texts carry file names and system messages; as plain text, a name containing something
    // like a tag is shown letter by letter and not interpreted.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// "Ja", "Nein" and "Später fragen"; the close box and Escape are "Später fragen".
BoxAnswer SessionKeeper::ask(const QString& question) const {
    if (boxAnswer()) return boxAnswer()(question);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    host_.window);
    box.setObjectName("RestoreQuestion");
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton("Ja", QMessageBox::YesRole);
    QPushButton* no = box.addButton("Nein", QMessageBox::NoRole);
    QPushButton* later = box.addButton("Später fragen", QMessageBox::RejectRole);
    yes->setObjectName("Ja");
    no->setObjectName("Nein");
    later->setObjectName("SpaeterFragen");
    // Enter answers "Ja".
    box.setDefaultButton(yes);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == yes) return BoxAnswer::Yes;
    // Whatever is neither "Ja" nor "Nein" counts as Later, so a box closed without a choice is not
    // taken for a "Nein".
    return box.clickedButton() == no ? BoxAnswer::No : BoxAnswer::Later;
}

// An empty filter doubles as the mark of the export: it selects the title and the text file types,
// while a caller that saves a session passes a filter of its own. An empty result means that the
// player cancelled.
QString SessionKeeper::chooseFile(bool save, const QString& suggestion,
                                  const QString& filter) const {
    if (fileChooser()) return fileChooser()(save);
    if (save)
        return QFileDialog::getSaveFileName(
            host_.window, filter.isEmpty() ? "Permanenz exportieren" : "Sitzung speichern",
            suggestion, filter.isEmpty() ? "Textdateien (*.txt);;Alle Dateien (*)" : filter);
    return QFileDialog::getOpenFileName(host_.window, "Sitzung öffnen", suggestion,
                                        "Sitzungen (*.session);;Alle Dateien (*)");
}

// The sessions of the sessions folder with their coups, balance and time, or any other file.
QString SessionKeeper::chooseSession() const {
    const std::filesystem::path folder = session::sessionsFolder();
    // Asked before the list is built, so that a test never meets the dialog.
    if (fileChooser()) return fileChooser()(false);
    // The lambda holds `folder` by reference, which is sound because the list is run and destroyed
    // within this method.
    SessionList list(
        folder, sessionFile(), [this, &folder] { return chooseFile(false, qPath(folder)); },
        host_.window);
    list.exec();
    return list.chosen();
}

void SessionKeeper::openSession() {
    const QString file = chooseSession();
    if (file.isEmpty()) return;
    const std::filesystem::path path = file.toStdString();
    // Comes before loading: picking the session that is already being played changes nothing.
    if (isSessionFile(file)) return;  // the session being played
    session::LoadError error;
    SessionRecorder::Loaded loaded = SessionRecorder::load(path, session::sessionsFolder(), error);
    // A missing recorder is the sign of a failed load, and `error` then holds the reason. The
    // session in the window has not been touched so far.
    if (!loaded.recorder) {
        message(loadErrorText(file, error));
        return;
    }
    // The result is not needed here, as takeOver() tells the player itself when it fails.
    takeOver(std::move(loaded));
}

// Goes on with a loaded session in the window. Its file is taken first (in place, or the new
// file written): only when the loaded session can be recorded does the session played so far
// end and the window show the loaded one.
bool SessionKeeper::takeOver(SessionRecorder::Loaded loaded) {
    // An empty text means success. On failure the loaded session is dropped on return, and
    // recorder_ still belongs to the current one.
    if (const std::string why = loaded.recorder->claimFile(); !why.empty()) {
        message(QString("Die Sitzung kann nicht fortgesetzt werden, weil sie nicht gespeichert "
                        "werden kann: %1. Die laufende Sitzung geht unverändert weiter.")
                    .arg(qText(why)));
        return false;
    }
    if (recorder_) {
        // Has to run before the assignment below destroys the old recorder. A failure here is told
        // but does not stop the change, since the new file is already taken.
        if (const std::string why = recorder_->end(Clock::now()); !why.empty())
            message(QString("Die bisherige Sitzung konnte nicht vollständig gespeichert werden: "
                            "%1.")
                        .arg(qText(why)));
    }
    // Replaced before show(), whose call of written() reads the undo state and the failure from
    // recorder_. Only the recorder and the play are moved out of `loaded`; its other fields are
    // still read below.
    recorder_ = std::move(loaded.recorder);
    show(std::move(loaded.play));
    if (loaded.cutLine)
        message(
            "Die letzte Zeile der Sitzung war unvollständig (das Programm wurde beim "
            "Schreiben beendet) und wurde verworfen; alle Zeilen davor sind übernommen.");
    if (!loaded.inPlace)
        message(QString("Die Sitzung wird in der neuen Datei „%1“ fortgesetzt, denn %2. Die "
                        "geöffnete Datei bleibt unverändert.")
                    .arg(qPath(recorder_->file()), qText(loaded.notInPlace)));
    return true;
}

// Whether `file` is the file the session is recorded into, by its device and inode.
bool SessionKeeper::isSessionFile(const QString& file) const {
    // Without an open file there is nothing to compare with, so no file matches.
    if (!recorder_ || recorder_->descriptor() < 0) return false;
    // Comparing identities instead of paths also recognises the file under another spelling of its
    // path or through a hard link. The test of `target` keeps two empty ids from counting as
    // equal.
    const auto target = base::fileIdAt(file.toStdString());
    return target && target == base::fileIdOf(recorder_->descriptor());
}

void SessionKeeper::exportPermanence() {
    if (!recorder_) return;
    // Taken before the file dialog opens, so the export holds the spins of the moment the player
    // asked for it.
    const std::vector<std::int32_t> spins = session::acceptedSpins(recorder_->log().inEffect());
    // A session recorded in "abend.session" suggests "abend-permanenz.txt" in the home folder;
    // without a file yet, the current date and time take the place of "abend".
    const QString stem = recorder_->file().empty()
                             ? QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss")
                             : qPath(recorder_->file().stem());
    const QString target =
        chooseFile(true, QDir(QDir::homePath()).filePath(stem + "-permanenz.txt"));
    if (target.isEmpty()) return;
    // Tested before anything is written, because replaceFile() would put the list of numbers in
    // the place of a session. The first test covers this window's session, the second one in use
    // elsewhere.
    if (isSessionFile(target) || session::inUse(target.toStdString())) {
        message(QString("„%1“ ist die Datei einer laufenden Sitzung; die Permanenz wird nicht "
                        "dorthin geschrieben. Bitte eine andere Datei wählen.")
                    .arg(target));
        return;
    }
    std::string text;
    // One number per line: 17, 0 and 32 give three lines, each ended by a line feed. No spins give
    // an empty text, which is still written.
    for (std::int32_t n : spins) (text += std::to_string(n)) += '\n';
    if (const std::string why = base::replaceFile(target.toStdString(), text); !why.empty())
        message(QString("Die Permanenz kann nicht nach „%1“ geschrieben werden: %2. Eine "
                        "frühere Datei dieses Namens bleibt unverändert.")
                    .arg(target, qText(why)));
}

}  // namespace zandolor::ui
