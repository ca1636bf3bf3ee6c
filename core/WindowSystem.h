#pragma once

#include <string>
#include <string_view>

namespace zandolor {

// The dialogs of the program: their state lives in the play core from the start; a window
// system builds a dialog's window when it first opens and keeps it until the program ends.
enum class Dialog {
    StartingBalance,  // TForm2 "Anfangssaldo"
    Quit,             // TForm4 "Programm beenden"
    About,            // TForm10 "Info"
    FictitiousLoss,   // TForm11 "Fiktiver Verlust"
};

// The window caption of each dialog.
std::string_view dialogCaption(Dialog d);

// Places the keyboard focus can be asked into.
enum class FocusTarget {
    MainEntry,             // the main window's Edit1 "Eingabe"
    StartingBalanceField,  // TForm2.Edit1
    FictitiousLossField,   // TForm11.Edit1
};

// What only a window system can do. The play core owns this interface; the desktop front end,
// the replay tool and the tests implement it.
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    // Shows the dialog modally and returns when it has been closed. The dialog's own commands
    // run on the core meanwhile (StartingBalanceLogic::confirm and so on).
    virtual void showModal(Dialog d) = 0;
    // Closes the dialog if it is open; no effect on a hidden one.
    virtual void closeDialog(Dialog d) = 0;
    // Shows the error box with this text (as plain text) and returns when it has been closed.
    virtual void showError(const std::string& text) = 0;
    // Asks for the keyboard focus; a request made while a modal dialog is open takes effect
    // when its window is active again.
    virtual void requestFocus(FocusTarget target) = 0;
    // Puts the main window into the topmost band of the desktop (true) or back into the normal
    // band (false), without moving, resizing or activating it.
    virtual void setStayOnTop(bool on) = 0;
    // Today's date in the short date format of the user's locale.
    virtual std::string shortDateToday() = 0;
};

}  // namespace zandolor
