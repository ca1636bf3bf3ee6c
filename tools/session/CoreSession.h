#pragma once

#include <cstdint>
#include <string_view>

#include "core/PlayerInput.h"
#include "tools/headless/HeadlessWindowSystem.h"
#include "tools/session/GameSelection.h"

// The tools' layers: headless (a window system without a window) < session (a play core run
// from the command line, this file) < report (figures, tables, charts) < backtest, simulation
// and money (the modes of zandolor-replay that play the games; money is the progressions and
// stop rules they share) < analyse (the wheel-fairness lab) < replay (the script mode and the
// program).
// A back-test spin: BacktestCommand reads the permanence, Backtest hands every number to one
// CoreSession per column, CoreSession::spin hands it to the core as "spin N".
namespace zandolor::session {

// What one spin cost and paid, as the core settled it.
struct SpinOutcome {
    std::int32_t stake;  // EinsatzCoup before the spin: the pieces bet on it
    std::int32_t win;    // Gewinn after it: 0 or 36
};

// One play core exactly as the desktop program runs it, without a window: the main window and
// its dialogs with their design texts, the start sequence run once, the chosen games' check
// boxes ticked and "Fiktiven Verlust abwarten" unticked, the starting balance entered through
// the dialog "Anfangssaldo". Every spin is typed into the entry field and confirmed with "OK".
class CoreSession {
  public:
    // Throws CommandError with the core's own message when the dialog rejects the starting
    // balance text.
    CoreSession(GameSet games, std::string_view startingBalance);
    CoreSession(const CoreSession&) = delete;
    CoreSession& operator=(const CoreSession&) = delete;

    SpinOutcome spin(std::int32_t number);

    const PlayState& state() const { return input_.logic().state; }
    std::int64_t startingBalance() const { return state().Anfangssaldo; }

  private:
    HeadlessWindowSystem ws_;
    PlayerInput input_{ws_};
};

}  // namespace zandolor::session
