#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/HeadlessWindowSystem.h"
#include "core/PlayerAction.h"
#include "core/PlayerInput.h"
#include "core/WindowSystem.h"
#include "session/UndoLog.h"

namespace zandolor::session {

// A line of a session: the lines of the replay script, and "undo" and "redo".
struct SessionLine {
    enum class Kind { Skip, Action, Undo, Redo, Invalid } kind = Kind::Skip;
    PlayerAction action;
};

SessionLine parseSessionLine(std::string_view line);

// Whether "undo" can take the action back (every action but an after-hit answer).
bool undoable(const PlayerAction& action);

// A fresh play, started as at program start, that has played a session's lines in effect.
class RebuiltPlay {
  public:
    RebuiltPlay();
    explicit RebuiltPlay(const std::vector<UndoLog::Line>& lines);

    void apply(const PlayerAction& action) { input_.apply(action); }
    // A play in the same state, which goes on independently of this one.
    std::unique_ptr<RebuiltPlay> clone() const;
    RebuiltPlay(const RebuiltPlay&) = delete;
    RebuiltPlay& operator=(const RebuiltPlay&) = delete;

    const MainWindowLogic& logic() const { return input_.logic(); }
    const PlayerInput& input() const { return input_; }

  private:
    HeadlessWindowSystem ws_;  // answers every dialog as the lines say, records nothing
    PlayerInput input_{ws_};
};

// The results of the "OK" commands among the lines whose entry the conversion accepted, in
// their order: the permanence of the session.
std::vector<std::int32_t> acceptedSpins(const std::vector<UndoLog::Line>& lines);

}  // namespace zandolor::session
