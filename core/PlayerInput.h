#pragma once

#include <string>
#include <string_view>

#include "core/DialogLogic.h"
#include "core/Glossary.h"
#include "core/MainWindowLogic.h"
#include "core/PlayerAction.h"
#include "core/WindowSystem.h"

// The play core, for a newcomer: a front end turns what the player does into PlayerActions
// and hands them to PlayerInput. PlayerInput runs the matching command of MainWindowLogic
// (core/MainWindowLogic.h); "OK" is MainWindowLogic::spin(), which runs the steps of one spin phase
// by phase, each step in the file of its rule, writing the PlayState and the window model
// (core/MainWindowModel.h, role names in core/Glossary.h). What only a window system can do
// (dialogs, error boxes, focus, date) the core asks of its WindowSystem.
namespace zandolor {

// The commands of the window that change nothing in the play and are no script line.
enum class WindowCommand {
    StayOnTop,            // "Vordergrund"
    NormalBand,           // "Hintergrund"
    FocusEntry,           // a click on the bare window or its panels
    OpenStartingBalance,  // menu "1. Anfangssaldo eingeben"
    OpenFictitiousLoss,   // menu "2. Fiktiven Verlust festlegen"
    OpenQuit,             // menu "Beenden"
    OpenAbout,            // menu "Info"
};

// The one way into the play: it owns the main window's logic (with its dialogs) and applies
// the player's actions to it. A front end with a player at hand (the window) lets the player
// answer the dialogs the core opens and hands the dialog's field and "OK" in through
// editDialogField and confirmDialog; a front end without one (the replay tool, the back-test,
// the simulation, the tests) lets its window system call answerDialog, which answers as the
// actions applied so far say. A fresh PlayerInput that applies the same actions in the same
// order ends in the same state, error boxes and dialogs included.
class PlayerInput {
  public:
    explicit PlayerInput(WindowSystem& windowSystem) : logic_(windowSystem) {}
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    // The start sequence, at the first activation of the main window; later calls do nothing.
    void start();
    void apply(const PlayerAction& action);
    // The same as applying PlayerAction::spin(text), for the back-test's and the simulation's
    // millions of spins.
    void spin(std::string_view text) {
        logic_.window.setText(EntryField, text);
        logic_.spin();
    }
    void run(WindowCommand command);

    // Runs while the core shows dialog `d` modally, for a window system without a player: the
    // dialog opens, and is answered by the field text of the menu action being applied or,
    // during "OK", by the standing after-hit answer. Returning closes it with its close box
    // unless its "OK" has closed it.
    void answerDialog(Dialog d);

    // For a window system with a player: dialog `d` has just opened.
    void dialogOpened(Dialog d);
    // The player edited the field of dialog `d` (the starting balance or the fictitious loss).
    void editDialogField(Dialog d, std::string_view text);
    // The player pressed "OK" in dialog `d` with its field holding `text`.
    void confirmDialog(Dialog d, std::string_view text);

    // Takes over everything of `other`'s play, the standing after-hit answer included.
    void copyPlayFrom(const PlayerInput& other);
    // Undo, redo, restore and opening a session: the play becomes `rebuilt`, a play rebuilt
    // from the session's lines without a player; the date line shown stays.
    void takeOverPlay(const PlayerInput& rebuilt);

    const MainWindowLogic& logic() const { return logic_; }
    // The tests of single steps set figures and run steps through this.
    MainWindowLogic& logic() { return logic_; }

  private:
    struct DialogAnswer {
        enum class How { Keep, Close, Type } how = How::Keep;
        std::string text;
    };

    void openWith(WindowCommand menu, std::string_view text);

    MainWindowLogic logic_;
    DialogAnswer afterHit_;                     // the standing answer to "Fiktiver Verlust"
    DialogAnswer menu_;                         // the answer of a menu action
    const DialogAnswer* current_ = &afterHit_;  // the answer to the dialog that opens now
};

}  // namespace zandolor
