/*
 * Carries script lines to a session and logs the actions beside it. An action is logged first and
 * then played. Undo replays the log's lines in effect into a new session that replaces the old
 * one, while redo plays its one line on the current session.
 */
#include "tools/replay/ScriptPlayer.h"

#include <string>

namespace zandolor::replay {

ScriptPlayer::ScriptPlayer() : session_(std::make_unique<ReplayPlay>()) {}

void ScriptPlayer::play(const session::SessionLine& line, std::string_view text) {
    using Kind = session::SessionLine::Kind;
    switch (line.kind) {
        case Kind::Action:
            log_.add(std::string(text), session::undoable(line.action));
            session_->play(line.action);
            break;
        case Kind::Undo:
            undo();
            break;
        case Kind::Redo:
            redo();
            break;
        case Kind::Skip:
        case Kind::Invalid:
            break;
    }
}

void ScriptPlayer::undo() {
    if (log_.undo().has_value()) {
        auto rebuilt = std::make_unique<ReplayPlay>();
        rebuilt->windowSystem.record = false;
        for (const UndoLog::Line& l : log_.inEffect())
            rebuilt->play(session::parseSessionLine(l.text).action);
        rebuilt->windowSystem.record = true;
        session_ = std::move(rebuilt);
    }
    // Also reached when there was nothing to undo: the session stays, but boxes recorded earlier
    // must not count for this line.
    session_->windowSystem.clearRecords();
}

void ScriptPlayer::redo() {
    const UndoLog::Line* again = log_.redo();
    if (again == nullptr) {
        session_->windowSystem.clearRecords();
        return;
    }
    session_->play(session::parseSessionLine(again->text).action);
}

}  // namespace zandolor::replay
