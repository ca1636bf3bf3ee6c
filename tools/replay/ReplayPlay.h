#pragma once

#include "core/HeadlessWindowSystem.h"
#include "core/PlayerAction.h"
#include "core/PlayerInput.h"

namespace zandolor::replay {

// One play of the program without a window: the window system and the play, started as at
// program start, its dialogs answered as the script's actions say.
class ReplayPlay {
  public:
    ReplayPlay();
    ReplayPlay(const ReplayPlay&) = delete;
    ReplayPlay& operator=(const ReplayPlay&) = delete;

    // Plays one action. The error boxes and dialogs it shows are recorded in `ws`, whose
    // records are cleared first.
    void play(const PlayerAction& action);

    const MainWindowLogic& form() const { return input.logic(); }

    HeadlessWindowSystem windowSystem;
    PlayerInput input{windowSystem};
};

}  // namespace zandolor::replay
