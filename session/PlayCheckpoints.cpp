/*
 * Rebuilds a play from a list of lines by cloning the latest stored copy that is not longer than
 * the list and applying the lines after it.
 */
#include "session/PlayCheckpoints.h"

#include "core/PlayerAction.h"

namespace zandolor::session {

std::unique_ptr<RebuiltPlay> PlayCheckpoints::rebuild(const std::vector<UndoLog::Line>& lines) {
    // With copies at 1024 and 2048 and 1500 lines, this finds 2048; the step back gives 1024, and
    // 476 lines are played.
    auto latest = copies_.upper_bound(lines.size());
    std::unique_ptr<RebuiltPlay> play;
    std::size_t played = 0;
    if (latest != copies_.begin()) {
        --latest;
        play = latest->second->clone();
        played = latest->first;
    } else {
        play = std::make_unique<RebuiltPlay>();
    }
    for (; played < lines.size(); ++played) {
        if (played > 0 && played % Spacing == 0 && !copies_.contains(played)) {
            copies_.emplace(played, play->clone());
            // The smallest key is the copy furthest back.
            if (copies_.size() > Kept) copies_.erase(copies_.begin());
        }
        play->apply(parseScriptLine(lines[played].text).action);
    }
    return play;
}

void PlayCheckpoints::forgetFrom(std::size_t line) {
    // A copy at n has played lines [0, n): it fits as long as line n-1 is unchanged.
    copies_.erase(copies_.upper_bound(line), copies_.end());
}

}  // namespace zandolor::session
