/*
 * Reads the lines of a session and plays them without a window: a line's text is parsed into an
 * action and applied to a PlayerInput that runs on a headless window system. The results of a
 * session are found by the same replay, looking at the entry before each action.
 */
#include "session/SessionPlay.h"

#include "core/IntegerConversion.h"

namespace zandolor::session {

SessionLine parseSessionLine(std::string_view line) {
    if (line == "undo") return {SessionLine::Kind::Undo, {}};
    if (line == "redo") return {SessionLine::Kind::Redo, {}};
    const ScriptLine parsed = parseScriptLine(line);
    switch (parsed.kind) {
        case ScriptLine::Kind::Skip:
            return {SessionLine::Kind::Skip, {}};
        case ScriptLine::Kind::Action:
            return {SessionLine::Kind::Action, parsed.action};
        case ScriptLine::Kind::Invalid:
            break;
    }
    return {SessionLine::Kind::Invalid, {}};
}

bool undoable(const PlayerAction& action) {
    using Kind = PlayerAction::Kind;
    return action.kind != Kind::AfterHitKeep && action.kind != Kind::AfterHitClose &&
           action.kind != Kind::AfterHitType;
}

RebuiltPlay::RebuiltPlay() {
    ws_.record = false;
    ws_.date.clear();
    // The callback holds this object's address, so a member-wise copy would answer into the other
    // play; clone() therefore builds a new play and takes over only the state.
    ws_.answerDialog = [this](Dialog d) { input_.answerDialog(d); };
    input_.start();
}

RebuiltPlay::RebuiltPlay(const std::vector<UndoLog::Line>& lines) : RebuiltPlay() {
    for (const UndoLog::Line& line : lines) input_.apply(parseScriptLine(line.text).action);
}

std::unique_ptr<RebuiltPlay> RebuiltPlay::clone() const {
    auto copy = std::make_unique<RebuiltPlay>();
    copy->input_.copyPlayFrom(input_);
    return copy;
}

std::vector<std::int32_t> acceptedSpins(const std::vector<UndoLog::Line>& lines) {
    std::vector<std::int32_t> spins;
    RebuiltPlay play;
    for (const UndoLog::Line& line : lines) {
        const PlayerAction action = parseScriptLine(line.text).action;
        // A Spin carries its entry in the action, but an Ok uses the entry field, which must be
        // read before apply() can change it. An entry like "abc" converts to no number and adds
        // nothing.
        if (action.kind == PlayerAction::Kind::Ok || action.kind == PlayerAction::Kind::Spin) {
            const std::string_view entry = action.kind == PlayerAction::Kind::Spin
                                               ? std::string_view(action.text)
                                               : play.logic().window.text(EntryField);
            if (const std::optional<std::int32_t> n = tryStrToInt(entry)) spins.push_back(*n);
        }
        play.apply(action);
    }
    return spins;
}

}  // namespace zandolor::session
