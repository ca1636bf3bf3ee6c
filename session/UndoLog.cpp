/*
 * Moves lines between the list in effect and the stack of those taken back, keeping the count of
 * undoable lines in step.
 */
#include "session/UndoLog.h"

#include <algorithm>
#include <utility>

namespace zandolor {

void UndoLog::add(std::string text, bool undoable) {
    lines_.push_back({std::move(text), undoable});
    if (!undoable) return;
    ++undoable_;
    taken_.clear();
}

std::optional<std::size_t> UndoLog::undo() {
    if (undoable_ == 0) return std::nullopt;
    const auto latest =
        std::find_if(lines_.rbegin(), lines_.rend(), [](const Line& l) { return l.undoable; });
    taken_.push_back(std::move(*latest));
    // A reverse iterator's base lies one past its element, hence std::next. With bet, spin,
    // after-hit line, undo erases the spin and returns 1.
    const auto place = lines_.erase(std::next(latest).base());
    --undoable_;
    return static_cast<std::size_t>(place - lines_.begin());
}

const UndoLog::Line* UndoLog::redo() {
    if (taken_.empty()) return nullptr;
    lines_.push_back(std::move(taken_.back()));
    taken_.pop_back();
    ++undoable_;
    return &lines_.back();
}

}  // namespace zandolor
