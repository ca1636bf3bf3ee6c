/*
 * Turns what the player does into lines of a SessionRecorder and keeps the window in step with
 * undo and redo. The recorder exists from started() on; before that, actions, closed dialogs, undo
 * and redo have no effect here. Recording ends in written(), which refreshes the menu entries and
 * tells of a write failure. Undo and redo get a rebuilt play from the recorder, which show() hands
 * to the window before it too ends in written(). dialogOpening() has to come before
 * dialogClosed(), which compares the field with the text kept at opening.
 */
#include "ui/session/SessionKeeper.h"
#include "ui/common/QtText.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "core/IntegerConversion.h"

namespace zandolor::ui {

namespace {

using session::Clock;
using session::SessionRecorder;

const QKeySequence kUndoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedoKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

// Compares the whole combination with its modifiers: Ctrl+Shift+Z is a redo key, while Ctrl+Alt+Z
// matches none of the three.
bool isSessionKey(const QKeyEvent& e) {
    const QKeySequence pressed(e.keyCombination());
    return pressed == kUndoKey || pressed == kRedoKeys[0] || pressed == kRedoKeys[1];
}

}  // namespace

// The base class reads host.window before the body of the host is moved into host_. The window
// becomes the parent and so deletes the keeper; host.entry must not be null, since the filter is
// installed on it at once.
SessionKeeper::SessionKeeper(SessionHost host, QMenu* fileMenu)
    : QObject(host.window), host_(std::move(host)) {
    createEntries(fileMenu);
    // The entry field, which has the focus, would take Ctrl+Z and Ctrl+Y for its own undo:
    // the menu's shortcuts come first.
    host_.entry->installEventFilter(this);
}

SessionKeeper::~SessionKeeper() = default;

void SessionKeeper::createEntries(QMenu* fileMenu) {
    fileMenu->addSeparator();
    undo_ = fileMenu->addAction("Rückgängig");
    undo_->setObjectName("Rueckgaengig1");
    undo_->setShortcut(kUndoKey);
    redo_ = fileMenu->addAction("Wiederholen");
    redo_->setObjectName("Wiederholen1");
    redo_->setShortcuts({kRedoKeys[0], kRedoKeys[1]});
    fileMenu->addSeparator();
    QAction* open = fileMenu->addAction("Sitzung öffnen …");
    open->setObjectName("SitzungOeffnen1");
    export_ = fileMenu->addAction("Permanenz exportieren …");
    export_->setObjectName("PermanenzExportieren1");
    for (QAction* a : {undo_, redo_}) a->setShortcutContext(Qt::WindowShortcut);
    connect(undo_, &QAction::triggered, this, &SessionKeeper::undo);
    connect(redo_, &QAction::triggered, this, &SessionKeeper::redo);
    connect(open, &QAction::triggered, this, &SessionKeeper::openSession);
    connect(export_, &QAction::triggered, this, &SessionKeeper::exportPermanence);
    // Nothing can be undone or redone yet; from the first recorded line on, written() sets both
    // entries from the recorder.
    undo_->setEnabled(false);
    redo_->setEnabled(false);
}

bool SessionKeeper::eventFilter(QObject* watched, QEvent* e) {
    // Qt sends ShortcutOverride to the focused widget before it tries the shortcuts, and an
    // accepted one arrives there as a plain key press. Returning true keeps the event from the
    // field, which would accept it.
    if (e->type() == QEvent::ShortcutOverride && isSessionKey(*static_cast<QKeyEvent*>(e))) {
        e->ignore();  // not taken by the field: the shortcut runs
        return true;
    }
    return QObject::eventFilter(watched, e);
}

void SessionKeeper::started() {
    recorder_ = std::make_unique<SessionRecorder>(session::sessionsFolder(), Clock::now(),
                                                  play().window.text(EntryField));
    QTimer::singleShot(0, this, &SessionKeeper::offerRestore);
}

void SessionKeeper::actionDone(const PlayerAction& action, const std::string& entryBefore) {
    if (!recorder_) return;
    // The action must already be carried out when this is called, because play() is read here for
    // the entry text that follows it.
    recorder_->record(action, entryBefore, play().window.text(EntryField));
    written();
}

void SessionKeeper::dialogOpening(Dialog d, bool byMenu) {
    const MainWindowLogic& shown = play();
    // The text at opening is kept so that dialogClosed() can tell an untouched field from a typed
    // one. Any dialog other than StartingBalance is read from the field of the fictitious loss.
    open_ = {d, byMenu,
             d == Dialog::StartingBalance ? shown.startingBalanceDialog.field
                                          : shown.fictitiousLossDialog.field};
}

// What the player did in the dialog, as the line that gives the same state: "OK" on the field's
// text; the close box after typing a text that the conversion rejects gives the same as that
// text with "OK" and the error box. The close box after typing an accepted text leaves that
// text in the hidden field, which no line of the script can give; it is not recorded.
void SessionKeeper::dialogClosed(Dialog d, bool accepted) {
    if (!recorder_ || d != open_.dialog) return;
    const MainWindowLogic& shown = play();
    const std::string field = d == Dialog::StartingBalance ? shown.startingBalanceDialog.field
                                                           : shown.fictitiousLossDialog.field;
    // With "100" at opening, "abc" is changed and no number, so it counts as rejected; "250" does
    // not, and neither does a field left as it was, whatever it holds.
    const bool rejectedText = field != open_.atOpen && !tryStrToInt(field).has_value();
    if (open_.byMenu) {
        // From the menu, the close box on an untouched or a valid text records nothing.
        if (!accepted && !rejectedText) return;
        const std::string entry(shown.window.text(EntryField));
        actionDone(d == Dialog::StartingBalance ? PlayerAction::startingBalance(field)
                                                : PlayerAction::fictitiousLoss(field),
                   entry);
        return;
    }
    // After a hit, each way of closing records something, the close box too. With "500" at
    // opening: "OK" on "500" gives afterHitKeep, "OK" on "600" gives afterHitType with "600", the
    // close box on "abc" gives afterHitType with "abc", and the close box on "500" or "600" gives
    // afterHitClose.
    if (accepted)
        recorder_->recordAfterHit(field == open_.atOpen ? PlayerAction::afterHitKeep()
                                                        : PlayerAction::afterHitType(field));
    else
        recorder_->recordAfterHit(rejectedText ? PlayerAction::afterHitType(field)
                                               : PlayerAction::afterHitClose());
    written();
}

// Tells the player once that the session is not being saved; a later success resets it.
void SessionKeeper::written() {
    // Also called after undo, redo and a change of session, since show() ends here. The recorder
    // must exist; the callers see to that.
    if (host_.recorded) host_.recorded();
    undo_->setEnabled(recorder_->canUndo());
    redo_->setEnabled(recorder_->canRedo());
    const std::string& failure = recorder_->failure();
    if (failure.empty()) {
        failureShown_ = false;
        return;
    }
    if (failureShown_) return;
    // Set before the box opens: the box runs an event loop of its own, and a call arriving from
    // there must not open a second one.
    failureShown_ = true;
    message("Diese Sitzung wird nicht gespeichert: " + qText(failure) +
            "\nDas Programm spielt weiter und versucht es bei der nächsten Aktion wieder.");
}

void SessionKeeper::undo() {
    if (recorder_) show(recorder_->undo());
}

void SessionKeeper::redo() {
    if (recorder_) show(recorder_->redo());
}

void SessionKeeper::show(std::unique_ptr<session::RebuiltPlay> rebuilt) {
    // Without a rebuilt play the window, the focus and the menu entries stay as they are.
    if (!rebuilt) return;
    // The input takes the play first, because render() draws whatever play the input holds.
    host_.input().takeOverPlay(rebuilt->input());
    host_.render();
    host_.entry->setFocus(Qt::OtherFocusReason);
    written();
}

QString SessionKeeper::sessionFile() const {
    return recorder_ ? QString::fromStdString(recorder_->file().string()) : QString();
}

std::uintmax_t SessionKeeper::bytesOnDisk() const {
    return recorder_ ? recorder_->bytesOnDisk() : 0;
}

QString SessionKeeper::loadErrorText(const QString& file, const session::LoadError& e) const {
    using Why = session::LoadError::Why;
    switch (e.why) {
        case Why::Unreadable:
            return QString("Die Datei „%1“ kann nicht gelesen werden: %2.")
                .arg(file, qText(e.detail));
        case Why::NewerFormat:
            return QString(
                       "Die Datei „%1“ ist eine Sitzung einer neueren Programmversion "
                       "(Zeile %2); sie wird nicht geöffnet.")
                .arg(file)
                .arg(e.line);
        // Leaves the switch for the text at the end, so that a value outside the enum would still
        // get a message.
        case Why::NotAnAction:
            break;
    }
    return QString(
               "Die Datei „%1“ ist keine Sitzung: Zeile %2 ist keine Aktion. Es wurde "
               "nichts davon übernommen.")
        .arg(file)
        .arg(e.line);
}

}  // namespace zandolor::ui
