// Sleepers game, first step: which numbers came among the 80 latest results.
#include "core/MainWindow.h"

namespace zandolor {

void MainWindowLogic::signalSleepers() {
    state.RestantenGefallen.fill(0);
    for (std::size_t k = 1; k <= 80; ++k) {
        const std::int32_t v = state.PermanenzRestanten[k];
        if (isTableNumber(v)) state.RestantenGefallen[static_cast<std::size_t>(v)] = 1;
    }
    std::int32_t sum = 0;
    for (std::int32_t g : state.RestantenGefallen) sum += g;
    state.RestantenSumme = sum;
    if (state.CoupZaehler > 75) betSleepers();
}

}  // namespace zandolor
