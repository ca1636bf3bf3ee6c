#pragma once

// tools/cli/: a play core run from the command line (over the core's HeadlessWindowSystem), the
// lowest layer of the tools with the play core, which every mode shares: CorePlay (one core with
// the chosen games, GameSets), the arguments and their errors (Arguments, CommandError), checked
// output files (OutputFile), the progress line and the yes/no question (Progress, Question) and the
// worker threads (Workers). The tools' layers, each linking only to those before it: permanence
// (the importer of permanence files) < cli < report < engine < analyse < commands < replay
// (tools/CMakeLists.txt; scripts/check-layers.sh checks the order). A back-test spin:
// BacktestCommand reads the permanence, Backtest hands every number to one CorePlay per column,
// CorePlay::spin hands it to the core as "spin N".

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
