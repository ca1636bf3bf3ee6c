/*
 * Undo and redo move whole lines between two lists, the lines in effect and a stack of those taken
 * back, with a count of the undoable ones.
 */
#include "core/UndoLog.h"

#include <algorithm>
#include <utility>

namespace zandolor {

void UndoLog::add(std::string text, bool undoable) {
    lines_.push_back({std::move(text), undoable});
    if (!undoable) return;
    ++undoable_;
    // A new undoable line ends the chance to redo.
    taken_.clear();
}

bool UndoLog::undo() {
    if (undoable_ == 0) return false;
    const auto latest =
        std::find_if(lines_.rbegin(), lines_.rend(), [](const Line& l) { return l.undoable; });
    taken_.push_back(std::move(*latest));
    // A reverse iterator's base() is one element further on, hence next: for index 3 it yields
    // index 3, not 4.
    lines_.erase(std::next(latest).base());
    --undoable_;
    return true;
}

const UndoLog::Line* UndoLog::redo() {
    if (taken_.empty()) return nullptr;
    lines_.push_back(std::move(taken_.back()));
    taken_.pop_back();
    ++undoable_;
    return &lines_.back();
}

}  // namespace zandolor
