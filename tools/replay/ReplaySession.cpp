/*
 * Clears the window's records before each action, so that they show what this action alone caused.
 */
#include "tools/replay/ReplaySession.h"

namespace zandolor::replay {

ReplaySession::ReplaySession() {
    windowSystem.answerDialog = [this](Dialog d) { input.answerDialog(d); };
    input.start();
}

void ReplaySession::play(const PlayerAction& a) {
    windowSystem.clearRecords();
    input.apply(a);
}

}  // namespace zandolor::replay
