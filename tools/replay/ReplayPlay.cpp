/*
 * Connects dialogs to the player input before starting it, so that questions from then on are
 * answered.
 */
#include "tools/replay/ReplayPlay.h"

namespace zandolor::replay {

ReplayPlay::ReplayPlay() {
    windowSystem.answerDialog = [this](Dialog d) { input.answerDialog(d); };
    input.start();
}

void ReplayPlay::play(const PlayerAction& a) {
    windowSystem.clearRecords();
    input.apply(a);
}

}  // namespace zandolor::replay
