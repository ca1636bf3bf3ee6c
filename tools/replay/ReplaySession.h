#pragma once

#include <string>
#include <string_view>

#include "HeadlessWindowSystem.h"
#include "MainWindow.h"
#include "ScriptLine.h"

namespace zandolor::replay {

// How the player answers a dialog with a field: "OK" on the field as it stands, close box, or
// a new field text and "OK" (closing the dialog with its close box when the text is rejected).
struct DialogAnswer {
    enum class How { Keep, Close, Type } how = How::Keep;
    std::string text;
};

// One session of the program without a window: the window system, the main window with its
// dialogs, started as at program start, and the player's answer to the after-hit dialog.
class ReplaySession {
  public:
    ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Plays one action. The error boxes and dialogs it shows are recorded in `ws`, whose
    // records are cleared first.
    void play(const Action& action);

    HeadlessWindowSystem ws;
    TForm1 form{ws};

  private:
    void answer(Dialog d);
    void openWith(void (TForm1::*menuCommand)(), std::string_view text);
    void check(int box, bool tick);

    DialogAnswer afterHit_;        // the standing answer to "Fiktiver Verlust" during "OK"
    const DialogAnswer* current_;  // the answer to the dialog that opens now
    DialogAnswer menu_;            // the answer of a menu action
};

}  // namespace zandolor::replay
