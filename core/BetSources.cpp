/*
 * Works its answers out afresh from the play state and the window on each call, and changes
 * neither.
 */
#include "core/BetSources.h"

#include "core/Game.h"

namespace zandolor {

std::vector<ProposedNumber> proposedNumbers(const MainWindowLogic& play) {
    // The union keeps a number that is bet while its cell is hidden; it comes out with `shown`
    // false.
    const std::uint64_t listed = play.state.Satzliste.numbersBet() | play.window.cells();
    std::vector<ProposedNumber> numbers;
    for (std::int32_t n = 0; n < NumberCount; ++n) {
        if (((listed >> n) & 1u) == 0) continue;
        GameSet games;
        for (Game g : AllGames)
            if (((play.state.MarkedBy[static_cast<std::size_t>(g)] >> n) & 1u) != 0) games.add(g);
        numbers.push_back({n, games, play.cellVisible(n)});
    }
    return numbers;
}

bool fictitiousLossHidesBets(const PlayState& state) {
    return state.SaldoNeu > state.FiktivEndsaldo;
}

}  // namespace zandolor
