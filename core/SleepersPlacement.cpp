// Sleepers game, second step: the side column and the bets on the sleepers.
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::betSleepers() {
    // Every label reads "--" from 31 numbers seen on, else "1" for a number seen and "0" for a
    // sleeper.
    const bool dashes = state.RestantenSumme >= 31;
    window.setSleepersColumn(dashes, state.RestantenGefallen.bits());
    // The cells of the sleepers: the labels that now read "0" (see MainWindowLogic on label
    // texts).
    showCells(dashes ? 0 : ~state.RestantenGefallen.bits() & AllNumbers);
}

}  // namespace zandolor
