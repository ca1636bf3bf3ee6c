// Stake and bet list of the coming spin, and the fictitious-loss gate.
#include <bit>

#include "core/Glossary.h"
#include "core/MainWindow.h"

namespace zandolor {

namespace {

// Writes the bet list from the grid: n for a visible cell, else KeineZahl; branch-free. Returns
// the number of bets.
std::int32_t writeBetList(MainWindowLogic& f) {
    const std::uint64_t cells = f.window.cells();
    for (int n = 0; n < NumberCount; ++n) {
        const auto bet = static_cast<std::int32_t>((cells >> n) & 1u);
        f.state.Satzliste[static_cast<std::size_t>(n)] = KeineZahl + bet * (n - KeineZahl);
    }
    return std::popcount(cells);
}

}  // namespace

void MainWindowLogic::countStake() {
    state.EinsatzCoup = writeBetList(*this);
    window.setNumber(StakeShown, state.EinsatzCoup);
}

void MainWindowLogic::writeBets() {
    writeBetList(*this);
    // While the balance is above the threshold the bets stay hidden, yet still count.
    if (state.SaldoNeu > state.FiktivEndsaldo) hideAllCells();
}

}  // namespace zandolor
