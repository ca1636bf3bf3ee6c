#pragma once

#include <memory>
#include <string_view>

#include "session/SessionPlay.h"
#include "session/UndoLog.h"
#include "tools/replay/ReplayPlay.h"

namespace zandolor::replay {

// Plays a script's lines one at a time, "undo" and "redo" included: it keeps the lines in
// effect, and "undo" rebuilds the session from them, as a fresh session that plays them gives
// it, without recording any box of the rebuild.
class ScriptPlayer {
  public:
    ScriptPlayer();

    // Plays one line of kind Action, Undo or Redo; `text` is the line as read.
    void play(const session::SessionLine& line, std::string_view text);

    const MainWindowLogic& form() const { return session_->form(); }
    const HeadlessWindowSystem& windowSystem() const { return session_->windowSystem; }
    const UndoLog& log() const { return log_; }

  private:
    void undo();
    void redo();

    std::unique_ptr<ReplayPlay> session_;
    UndoLog log_;
};

}  // namespace zandolor::replay
