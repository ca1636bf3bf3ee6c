// The game selection: each game whose check box is ticked plays its part of the spin, in the
// order of its play rank in the game table (sleepers, distinct run, favourites).
#include "core/Game.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::playChosenGames() {
    for (int rank = 0; rank < static_cast<int>(GameCount); ++rank)
        for (const GameRow& g : GameTable)
            if (g.playRank == rank && window.ticked(g.box)) (this->*g.play)();
}

}  // namespace zandolor
