// The game selection: each game whose check box is ticked plays its part of the spin, in the
// order of its play rank in the game table (sleepers, distinct run, favourites).
#include "core/Game.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

static_assert(std::tuple_size_v<decltype(PlayState::MarkedBy)> == GameCount);

void MainWindowLogic::playChosenGames() {
    state.MarkedBy = {};
    for (int rank = 0; rank < static_cast<int>(GameCount); ++rank)
        for (const GameRow& g : GameTable)
            if (g.playRank == rank && window.ticked(g.box)) playMarking(g);
}

// No game reads the grid: each marks on an empty one, so that its own marks are known (a
// number the games before it marked too included), and the grid then shows the marks of all.
void MainWindowLogic::playMarking(const GameRow& g) {
    const std::uint64_t before = window.cells();
    hideAllCells();
    (this->*g.play)();
    state.MarkedBy[static_cast<std::size_t>(g.game)] = window.cells();
    window.setCells(before | window.cells());
}

}  // namespace zandolor
