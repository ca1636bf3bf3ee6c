#pragma once

// The play core's window system without a window. Every play without a player runs over one
// (the tools' CorePlay and script mode, a play rebuilt from a session's lines): when a spin
// asks for an error box or a dialog, it is recorded or answered here instead of shown.

#include <functional>
#include <string>
#include <vector>

#include "core/WindowSystem.h"

namespace zandolor {

// The window system of the programs without a window: dialogs are answered by a callback,
// error boxes and opened dialogs are recorded, focus and stay-on-top requests are accepted
// and forgotten, and the date is fixed.
class HeadlessWindowSystem : public WindowSystem {
  public:
    // Acts in the dialog while it is "open" (may run the dialog's commands on the core).
    // Without a callback a dialog is closed with its close box at once.
    std::function<void(Dialog)> answerDialog;
    // When false, nothing is recorded (the back-test and simulation hot path).
    bool record = true;

    std::vector<std::string> errors;   // texts of the error boxes shown
    std::vector<std::string> dialogs;  // captions of the dialogs opened
    std::vector<Dialog> modals;        // the dialogs opened
    std::vector<Dialog> closed;        // the dialogs closed while open
    std::vector<FocusTarget> focus;    // the focus requests
    std::vector<bool> stayOnTop;       // the stay-on-top requests
    std::string date = "01.01.2000";   // the short date of "today"

    void clearRecords() {
        errors.clear();
        dialogs.clear();
        modals.clear();
        closed.clear();
        focus.clear();
        stayOnTop.clear();
    }
    // The dialog open at the moment, if any.
    bool dialogOpen() const { return open_; }

    void showModal(Dialog d) override;
    void closeDialog(Dialog d) override;
    void showError(const std::string& text) override;
    void requestFocus(FocusTarget t) override {
        if (record) focus.push_back(t);
    }
    void setStayOnTop(bool on) override {
        if (record) stayOnTop.push_back(on);
    }
    std::string shortDateToday() override { return date; }

  private:
    bool open_ = false;
    Dialog current_ = Dialog::StartingBalance;
};

}  // namespace zandolor
