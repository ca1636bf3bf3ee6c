// The game selection: each game whose check box is ticked plays its part of the spin, in the
// order sleepers, distinct run, favourites.
#include "core/Glossary.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::playChosenGames() {
    if (window.ticked(SleepersBox)) signalSleepers();
    if (window.ticked(ZandolorBox)) compareSevenNumbers();
    if (window.ticked(FavouritesBox)) findTwins();
}

}  // namespace zandolor
