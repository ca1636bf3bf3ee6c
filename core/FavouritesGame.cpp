// Favourites game: bets the twins, the numbers that came exactly twice among the 24 latest.
#include "core/Game.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::findTwins() {
    // Numbers seen once, and numbers seen three times or more, are no twins: only the numbers
    // counted exactly twice among entries 1 to 24 are marked (the history keeps the count).
    state.FavoritenZaehler.assign(state.PermanenzFavoriten.tracker().twice());
    state.FavoritenSumme = 2 * countBits(state.FavoritenZaehler.bits());
    if (state.FavoritenSumme > 9) setTwins();
}

void MainWindowLogic::setTwins() {
    showCells(state.FavoritenZaehler.bits());
    state.MarkedBy[static_cast<std::size_t>(Game::Favourites)] |= state.FavoritenZaehler.bits();
    state.FavoritenZaehler.clear();
}

}  // namespace zandolor
