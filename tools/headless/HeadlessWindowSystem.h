#pragma once

// tools/headless/: the lowest layer of the tools, the play core's window system without a
// window. Every tool's core (CoreSession, the script mode) runs over one: when a spin asks for
// an error box or a dialog, it is recorded or answered here instead of shown.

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

    void clearRecords() {
        errors.clear();
        dialogs.clear();
    }
    // The dialog open at the moment, if any.
    bool dialogOpen() const { return open_; }

    void showModal(Dialog d) override;
    void closeDialog(Dialog d) override;
    void showError(const std::string& text) override;
    void requestFocus(FocusTarget) override {}
    void setStayOnTop(bool) override {}
    std::string shortDateToday() override { return date_; }

  private:
    bool open_ = false;
    Dialog current_ = Dialog::StartingBalance;
    std::string date_ = "01.01.2000";
};

}  // namespace zandolor
