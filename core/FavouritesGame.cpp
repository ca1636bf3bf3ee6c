// Favourites game: bets the twins, the numbers that came exactly twice among the 24 latest.
#include "core/MainWindow.h"

namespace zandolor {

void MainWindowLogic::findTwins() {
    auto& count = state.FavoritenZaehler;
    count.fill(0);
    for (std::size_t i = 1; i <= 24; ++i) {
        const std::int32_t v = state.PermanenzFavoriten[i];
        if (isTableNumber(v)) count[static_cast<std::size_t>(v)] += 1;
    }
    // Numbers seen once, and numbers seen three times or more, are no twins: only the counters
    // that read 2 stay.
    std::int32_t sum = 0;
    for (std::int32_t& c : count) {
        c = static_cast<std::int32_t>(c == 2) * 2;  // branch-free
        sum += c;
    }
    state.FavoritenSumme = sum;
    if (state.FavoritenSumme > 9) setTwins();
}

void MainWindowLogic::setTwins() {
    for (int n = 0; n < NumberCount; ++n)
        showCellIf(n, state.FavoritenZaehler[static_cast<std::size_t>(n)] == 2);
    state.FavoritenZaehler.fill(0);
}

}  // namespace zandolor
