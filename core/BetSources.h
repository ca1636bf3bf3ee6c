#pragma once

// Which game proposed each number of the coming spin's bets, and whether the fictitious-loss gate
// hides them: what the windows beside the main window tell the player about the grid.

#include <cstdint>
#include <vector>

#include "core/GameSets.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

// A number bet on the coming spin, or shown by "43 Zwillinge setzen" since the last spin.
struct ProposedNumber {
    std::int32_t number;
    GameSet games;  // the games that marked it; several when more than one did
    bool shown;     // its cell is visible (not hidden by the fictitious-loss gate)
};

// The numbers of the bet list and of the visible cells, in ascending order, each with the games
// that marked it.
std::vector<ProposedNumber> proposedNumbers(const MainWindowLogic& play);

// The gate of the stake step (writeBets): the bets stay hidden while the balance is above the
// fictitious-loss threshold. It opens once "Saldo Neu" is at most PlayState::FiktivEndsaldo.
bool fictitiousLossHidesBets(const PlayState& state);

}  // namespace zandolor
