#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zandolor {

// The lines of a session in effect, in order, and the actions taken back that "redo" can put
// back. An action line that "undo" can take back is undoable; an after-hit line is not: it is
// never removed, so that every later action keeps the answer that was in force when it ran.
class UndoLog {
  public:
    struct Line {
        std::string text;
        bool undoable = true;
    };

    // A line read or played: appended to the lines in effect. An undoable line empties the
    // stack of actions to put back; an after-hit line leaves it.
    void add(std::string text, bool undoable);
    // Takes back the latest undoable line in effect and returns its place among the lines in
    // effect (the lines before it are unchanged); nullopt when there is none.
    std::optional<std::size_t> undo();
    // Puts back the action the latest undo took back, as the newest line in effect, and
    // returns it; nullptr when there is none.
    const Line* redo();

    bool canUndo() const { return undoable_ > 0; }
    bool canRedo() const { return !taken_.empty(); }
    const std::vector<Line>& inEffect() const { return lines_; }

  private:
    std::vector<Line> lines_;
    std::vector<Line> taken_;   // the stack of actions to put back, newest last
    std::size_t undoable_ = 0;  // undoable lines in lines_
};

}  // namespace zandolor
