// The session keeper's boxes and files: the question after a crash, "Sitzung öffnen …" and
// "Permanenz exportieren …".
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include "ui/ErrorBox.h"
#include "ui/SessionKeeper.h"

namespace zandolor::ui {

namespace {

using session::Clock;
using session::SessionRecorder;

// One function shared by all keepers, created on first use. While it is empty, real message boxes
// are shown.
std::function<bool(const QString&)>& boxAnswer() {
    static std::function<bool(const QString&)> answer;
    return answer;
}

std::function<QString(bool)>& fileChooser() {
    static std::function<QString(bool)> chooser;
    return chooser;
}

QString qPath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

}  // namespace

void SessionKeeper::setBoxAnswer(std::function<bool(const QString&)> answer) {
    boxAnswer() = std::move(answer);
}

void SessionKeeper::setFileChooser(std::function<QString(bool)> chooser) {
    fileChooser() = std::move(chooser);
}

void SessionKeeper::message(const QString& text) const {
    // A set answer function receives the text in place of a box; its return value has no meaning
    // for a plain message.
    if (boxAnswer()) {
        boxAnswer()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, host_.window);
    box.setObjectName("SessionMessage");
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool SessionKeeper::ask(const QString& question) const {
    // The answer function decides here, true standing for "Ja".
    if (boxAnswer()) return boxAnswer()(question);
    QMessageBox box(QMessageBox::Question, applicationTitle(), question, QMessageBox::NoButton,
                    host_.window);
    box.setObjectName("RestoreQuestion");
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton("Ja", QMessageBox::YesRole);
    box.addButton("Nein", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // Compares with the "Ja" button itself, so closing the box without choosing it counts as a no.
    return box.clickedButton() == yes;
}

QString SessionKeeper::chooseFile(bool save, const QString& suggestion) const {
    // The chooser is told only whether a file is to be saved; the suggestion is not passed on. An
    // empty result means cancelled, as with the Qt dialogs, and the callers then stop.
    if (fileChooser()) return fileChooser()(save);
    if (save)
        return QFileDialog::getSaveFileName(host_.window, "Permanenz exportieren", suggestion,
                                            "Textdateien (*.txt);;Alle Dateien (*)");
    return QFileDialog::getOpenFileName(host_.window, "Sitzung öffnen", suggestion,
                                        "Sitzungen (*.session);;Alle Dateien (*)");
}

void SessionKeeper::offerRestore() {
    const std::optional<std::filesystem::path> file =
        session::unfinishedSession(session::sessionsFolder());
    if (!file) return;
    session::LoadError error;
    SessionRecorder::Loaded loaded = SessionRecorder::load(*file, error);
    // A missing recorder marks a failed load, with the reason in `error`. The file is then only
    // reported, neither declined nor taken over.
    if (!loaded.recorder) {
        message(loadErrorText(qPath(*file), error));
        return;
    }
    const QDateTime last = QFileInfo(qPath(*file)).lastModified();
    const QString question =
        QString(
            "Die letzte Sitzung wurde nicht beendet (%1 Coups, zuletzt am %2 um %3). "
            "Fortsetzen?")
            .arg(loaded.play->logic().state.CoupZaehler)
            .arg(last.toString("dd.MM.yyyy"), last.toString("HH:mm"));
    if (ask(question)) {
        takeOver(std::move(loaded));
        return;
    }
    // Reached only after the question was answered with no; a file that failed to load has already
    // returned above.
    SessionRecorder::decline(*file, Clock::now());
}

void SessionKeeper::openSession() {
    const QString file = chooseFile(false, qPath(session::sessionsFolder()));
    if (file.isEmpty()) return;
    const std::filesystem::path path = file.toStdString();
    // Tested before inUse, whose message speaks of another running program and would not fit the
    // window's own file.
    if (recorder_ && path == recorder_->file()) return;  // the session being played
    if (session::inUse(path)) {
        message(QString("Die Sitzung „%1“ wird gerade von einem anderen laufenden Zandolor "
                        "aufgezeichnet.")
                    .arg(file));
        return;
    }
    session::LoadError error;
    // Loading comes before anything is done to the current session, so a file that cannot be
    // loaded leaves it running.
    SessionRecorder::Loaded loaded = SessionRecorder::load(path, error);
    if (!loaded.recorder) {
        message(loadErrorText(file, error));
        return;
    }
    takeOver(std::move(loaded));
}

// Goes on with a loaded session in the window: the session played so far ends, the window
// shows the loaded one and records into its file.
void SessionKeeper::takeOver(SessionRecorder::Loaded loaded) {
    // The old recorder must be ended while recorder_ still refers to it; the next line replaces
    // it. The new file is claimed before the window shows the loaded play.
    if (recorder_) recorder_->end(Clock::now());
    recorder_ = std::move(loaded.recorder);
    recorder_->claimFile();
    show(std::move(loaded.play));
    // Still readable after the moves above, which took only the recorder and the play out of
    // `loaded`. The notice comes last, when the session has already been taken over.
    if (loaded.cutLine)
        message(
            "Die letzte Zeile der Sitzung war unvollständig (das Programm wurde beim "
            "Schreiben beendet) und wurde verworfen; alle Zeilen davor sind übernommen.");
}

void SessionKeeper::exportPermanence() {
    if (!recorder_) return;
    const std::vector<std::int32_t> spins = session::acceptedSpins(recorder_->log().inEffect());
    // A recorder without a file has no stem to offer, so the current time names the export. A file
    // called abc.session suggests abc-permanenz.txt in the home folder.
    const QString stem = recorder_->file().empty()
                             ? QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss")
                             : qPath(recorder_->file().stem());
    const QString target =
        chooseFile(true, QDir(QDir::homePath()).filePath(stem + "-permanenz.txt"));
    if (target.isEmpty()) return;
    QByteArray text;
    // One number per line, each with a line end; without accepted spins the file is written empty.
    for (std::int32_t n : spins) text += QByteArray::number(n) + '\n';
    QSaveFile out(target);  // a temporary file renamed over the target when complete
    // The steps run left to right and stop at the first failure. A short write counts as one, so
    // commit is not reached and an existing target keeps its old content.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        message(QString("Die Permanenz kann nicht nach „%1“ geschrieben werden: %2.")
                    .arg(target, out.errorString()));
    }
}

}  // namespace zandolor::ui
