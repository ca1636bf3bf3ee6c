// The session keeper after a crash and at quit: every unfinished session of the sessions folder
// is offered, the newest first, and lines that cannot be written at quit may be saved elsewhere.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "base/SafeFiles.h"
#include "session/UnfinishedSessions.h"
#include "ui/common/QtText.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::ui {

namespace {

using session::Clock;
using session::SessionRecorder;

}  // namespace

// Offers the unfinished sessions that no running program holds, the newest first: "Ja"
// continues one and ends the offers, "Nein" marks it as not continued and offers the next,
// "Später fragen" ends the offers until the next start. A file that is no session of this
// program, or cannot be read, is told once.
void SessionKeeper::offerRestore() {
    const std::filesystem::path folder = session::sessionsFolder();
    session::UnfinishedSessions sessions(folder);
    bool first = true;
    while (std::optional<session::FolderEntry> entry = sessions.next()) {
        const QString file = qPath(entry->file);
        if (!entry->session) {
            tellOnce(entry->file, QString("Die Datei „%1“ im Ordner der Sitzungen wird nicht "
                                          "angeboten und bleibt unverändert: %2.")
                                      .arg(file, qText(entry->reason)));
            continue;
        }
        session::LoadError error;
        SessionRecorder::Loaded loaded =
            SessionRecorder::load(std::move(*entry->session), folder, error);
        if (!loaded.recorder) {
            tellOnce(entry->file, loadErrorText(file, error));
            continue;
        }
        const BoxAnswer answer = offer(loaded, entry->file, first);
        first = false;
        if (answer == BoxAnswer::Later) return;
        if (answer == BoxAnswer::Yes) {
            if (takeOver(std::move(loaded))) return;
            continue;  // could not be recorded: the next one is offered
        }
        if (!loaded.recorder->markNotContinued(Clock::now()).empty())
            session::rememberTold(entry->file);  // cannot be marked: not offered again all the same
    }
}

BoxAnswer SessionKeeper::offer(SessionRecorder::Loaded& loaded, const std::filesystem::path& file,
                               bool first) {
    const QDateTime last = QFileInfo(qPath(file)).lastModified();
    const auto& state = loaded.play->logic().state;
    return ask(QString("%1 wurde nicht beendet (%2 Coups, Saldo %3, zuletzt am %4 um %5). "
                       "Fortsetzen?")
                   .arg(first ? "Die letzte Sitzung" : "Eine frühere Sitzung")
                   .arg(state.CoupZaehler)
                   .arg(state.SaldoNeu)
                   .arg(last.toString("dd.MM.yyyy"), last.toString("HH:mm")));
}

void SessionKeeper::tellOnce(const std::filesystem::path& file, const QString& text) {
    message(text);
    session::rememberTold(file);
}

void SessionKeeper::ending() {
    if (!recorder_ || ended_) return;
    ended_ = true;
    const std::string why = recorder_->end(Clock::now());  // every pending line tried again
    if (!why.empty()) saveElsewhere(why);
}

// Lines that could not be written even at quit: the player is told how much is not saved and
// may save the whole session into another file, to open it later with "Sitzung öffnen …".
void SessionKeeper::saveElsewhere(const std::string& why) {
    const SessionRecorder::Unsaved unsaved = recorder_->unsaved();
    const QString question =
        QString(
            "Die letzten %1 Aktionen dieser Sitzung (darunter %2 Coups) sind nicht "
            "gespeichert: %3.\nDie Sitzung vor dem Beenden in einer anderen Datei "
            "speichern?")
            .arg(unsaved.actions)
            .arg(unsaved.spins)
            .arg(qText(why));
    while (ask(question) == BoxAnswer::Yes) {
        const QString target =
            chooseFile(true, QDir(QDir::homePath()).filePath(qPath(recorder_->file().filename())),
                       "Sitzungen (*.session);;Alle Dateien (*)");
        if (target.isEmpty()) continue;
        const std::string failure =
            base::replaceFile(target.toStdString(), recorder_->wholeText(true));
        if (failure.empty()) {
            message(QString("Die Sitzung ist in „%1“ gespeichert. Mit „Sitzung öffnen …“ geht "
                            "es später darin weiter.")
                        .arg(target));
            return;
        }
        message(QString("Die Sitzung kann nicht nach „%1“ geschrieben werden: %2.")
                    .arg(target, qText(failure)));
    }
}

}  // namespace zandolor::ui
