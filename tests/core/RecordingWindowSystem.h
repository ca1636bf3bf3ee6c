#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "WindowSystem.h"

namespace zandolor::test {

// A window system that records every request. A modal dialog runs `onModal` (if set) while it
// is "open", the way a player would act in it, and then counts as closed.
class RecordingWindowSystem : public WindowSystem {
public:
    std::vector<Dialog> modals;
    std::vector<Dialog> closed;
    std::vector<std::string> errors;
    std::vector<FocusTarget> focus;
    std::vector<bool> stayOnTop;
    std::string date = "15.12.2026";
    std::function<void(Dialog)> onModal;

    void showModal(Dialog d) override {
        modals.push_back(d);
        open_ = true;
        current_ = d;
        if (onModal) onModal(d);
        open_ = false;
    }
    void closeDialog(Dialog d) override {
        if (open_ && current_ == d) closed.push_back(d);
    }
    void showError(const std::string& text) override { errors.push_back(text); }
    void requestFocus(FocusTarget t) override { focus.push_back(t); }
    void setStayOnTop(bool on) override { stayOnTop.push_back(on); }
    std::string shortDateToday() override { return date; }

private:
    bool open_ = false;
    Dialog current_ = Dialog::TForm2;
};

// A started main window with its recording window system.
struct Session {
    RecordingWindowSystem ws;
    TForm1 form{ws};

    Session() { form.FormActivate(); }

    // Types the text into the entry field and runs "OK".
    void spin(const std::string& text) {
        form.ui.setText(El::Edit1, text);
        form.Button1Click();
    }
    void spins(std::initializer_list<int> results) {
        for (int r : results) spin(std::to_string(r));
    }
    std::vector<int> visibleCells() const {
        std::vector<int> v;
        for (int n = 0; n < NumberCount; ++n)
            if (form.cellVisible(n)) v.push_back(n);
        return v;
    }
};

}  // namespace zandolor::test
