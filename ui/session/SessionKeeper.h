#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/DialogLogic.h"
#include "core/MainWindowLogic.h"
#include "core/PlayerAction.h"
#include "core/PlayerInput.h"
#include "session/SessionRecorder.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace zandolor::ui {

// How the player answered one of the keeper's questions: "Ja", "Nein", or "Später fragen"
// (also the close box and Escape).
enum class BoxAnswer { Yes, No, Later };

// What the session keeper needs of the main window.
struct SessionHost {
    QWidget* window = nullptr;            // the parent of the boxes the keeper shows
    std::function<PlayerInput&()> input;  // the play the window shows, through its front door
    std::function<void()> render;         // draws the play onto the window
    QLineEdit* entry = nullptr;           // the entry field, which keeps the focus
    std::function<void()> recorded;       // a line has been recorded (may be empty)
};

// Keeps the window's session on the disk and lets the player go back in it: it records every
// action into the session file as the player acts (SessionRecorder), offers an unfinished
// earlier session after the start sequence, and adds to the menu "Datei", after a separator,
// "Rückgängig", "Wiederholen", "Sitzung öffnen …" (the list of the sessions folder with each
// session's coups, balance and time, SessionList) and "Permanenz exportieren …". Undo, redo
// and opening a session rebuild the play without showing any box, and the window shows the
// rebuilt play at once.
class SessionKeeper : public QObject {
    Q_OBJECT

  public:
    SessionKeeper(SessionHost host, QMenu* fileMenu);
    ~SessionKeeper() override;

    // The start sequence has run: the session begins, and an unfinished earlier session is
    // offered as soon as the event loop runs.
    void started();
    // The player has done `action` (no dialog's action); the entry field held `entryBefore`.
    void actionDone(const PlayerAction& action, const std::string& entryBefore);
    // The dialog with a field `d` opens, from the menu (`byMenu`) or from the after-hit rules.
    void dialogOpening(Dialog d, bool byMenu);
    // ... and has been closed, by its "OK" (`accepted`) or by its close box.
    void dialogClosed(Dialog d, bool accepted);
    // The program ends through its own quit paths. Lines that cannot be written even now are
    // told, and the player may save the session elsewhere before the program ends.
    void ending();

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    // The session's lines; nullptr before the session begins.
    const UndoLog* log() const { return recorder_ ? &recorder_->log() : nullptr; }
    // The session file; empty while nothing has been written.
    QString sessionFile() const;
    // Bytes of the session file that are on the disk (for the test seam).
    std::uintmax_t bytesOnDisk() const;

    // Tests answer the keeper's boxes here: the function gets each box's text and returns the
    // answer (a message box's result is not used). An empty function: the real boxes.
    static void setBoxAnswer(std::function<BoxAnswer(const QString& text)> answer);
    // Tests choose the file of "Sitzung öffnen …", "Permanenz exportieren …" and of a session
    // saved elsewhere at quit here instead of the list of sessions and the file dialog (`save`
    // for the last two); an empty text cancels.
    static void setFileChooser(std::function<QString(bool save)> chooser);

  public Q_SLOTS:
    void undo();
    void redo();
    void offerRestore();
    void openSession();
    void exportPermanence();

  private:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void createEntries(QMenu* fileMenu);
    void written();
    void show(std::unique_ptr<session::RebuiltPlay> rebuilt);
    bool takeOver(session::SessionRecorder::Loaded loaded);
    void tellOnce(const std::filesystem::path& file, const QString& text);
    BoxAnswer offer(session::SessionRecorder::Loaded& loaded, const std::filesystem::path& file,
                    bool first);
    void saveElsewhere(const std::string& why);
    bool isSessionFile(const QString& file) const;
    void message(const QString& text) const;
    BoxAnswer ask(const QString& question) const;
    QString chooseFile(bool save, const QString& suggestion, const QString& filter = {}) const;
    QString chooseSession() const;
    QString loadErrorText(const QString& file, const session::LoadError& e) const;
    const MainWindowLogic& play() const { return std::as_const(host_.input()).logic(); }

    SessionHost host_;
    std::unique_ptr<session::SessionRecorder> recorder_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* export_ = nullptr;
    bool failureShown_ = false;
    bool ended_ = false;
    // The dialog with a field that is open, and its field's text when it opened.
    struct OpenDialog {
        Dialog dialog = Dialog::StartingBalance;
        bool byMenu = true;
        std::string atOpen;
    } open_;
};

}  // namespace zandolor::ui
