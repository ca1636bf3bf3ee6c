// Sleepers game, first step: which numbers came among the 80 latest results.
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::signalSleepers() {
    // The history keeps the count of each number among entries 1 to 80.
    state.RestantenGefallen.assign(state.PermanenzRestanten.tracker().present());
    state.RestantenSumme = countBits(state.RestantenGefallen.bits());
    if (state.CoupZaehler > 75) betSleepers();
}

}  // namespace zandolor
