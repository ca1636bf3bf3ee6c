#pragma once

// lib/engine/ opens here: CorePlay, a play core run without a window (over the core's
// HeadlessWindowSystem) with the chosen games (GameSets), which every mode and the evaluation
// window share. The layers below both front ends, each linking only to those before it:
// base < core < session < lib/permanence (the importer of permanence files) < lib/figures
// < lib/engine < lib/analyse < lib/output < lib/evaluation (scripts/check-layers.sh writes the
// order and checks it). A back-test spin: BacktestCommand reads the permanence, Backtest hands
// every number to one CorePlay per column, CorePlay::spin hands it to the core as "spin N".

#include <cstdint>
#include <string_view>

#include "core/GameSets.h"
#include "core/HeadlessWindowSystem.h"
#include "core/PlayerInput.h"

namespace zandolor::engine {

// What one spin cost and paid, as the core settled it.
struct SpinOutcome {
    std::int32_t stake;  // EinsatzCoup before the spin: the pieces bet on it
    std::int32_t win;    // Gewinn after it: 0 or 36
};

// One play core exactly as the desktop program runs it, without a window: the main window and
// its dialogs with their design texts, the start sequence run once, the chosen games' check
// boxes ticked and "Fiktiven Verlust abwarten" unticked, the starting balance entered through
// the dialog "Anfangssaldo". Every spin is typed into the entry field and confirmed with "OK".
class CorePlay {
  public:
    // Throws CommandError with the core's own message when the dialog rejects the starting
    // balance text.
    CorePlay(GameSet games, std::string_view startingBalance);
    CorePlay(const CorePlay&) = delete;
    CorePlay& operator=(const CorePlay&) = delete;

    SpinOutcome spin(std::int32_t number);

    const PlayState& state() const { return input_.logic().state; }
    std::int64_t startingBalance() const { return state().Anfangssaldo; }

  private:
    HeadlessWindowSystem ws_;
    PlayerInput input_{ws_};
};

}  // namespace zandolor::engine
