#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "session/SessionPlay.h"
#include "session/UndoLog.h"

namespace zandolor::session {

// Copies of the play taken every `Spacing` lines in effect while a session is rebuilt, so that
// the rebuild after an undo starts from the latest copy before the line taken back rather than
// from the start: an undo costs at most `Spacing` lines, however long the session. Only the
// latest `Kept` copies are kept; an undo further back than they reach plays from the start.
class PlayCheckpoints {
  public:
    static constexpr std::size_t Spacing = 1024;
    static constexpr std::size_t Kept = 32;

    // A fresh play that has played `lines`, from the latest copy that fits.
    std::unique_ptr<RebuiltPlay> rebuild(const std::vector<UndoLog::Line>& lines);
    // The lines in effect from place `line` on have changed: later copies no longer fit.
    void forgetFrom(std::size_t line);

  private:
    std::map<std::size_t, std::unique_ptr<RebuiltPlay>> copies_;  // by the lines played
};

}  // namespace zandolor::session
