// The distinct-run game ("Zandolor"): bets the latest five, six or seven results while they are
// all different.
#include "core/Glossary.h"
#include "core/MainWindowLogic.h"

namespace zandolor {

namespace {

// r1 is the latest result (entry 0, equal to entry 1 after the shift); rj is entry j for j >= 2.
std::int32_t result(const PlayState& state, int j) {
    return state.Permanenz[static_cast<std::size_t>(j == 1 ? 0 : j)];
}

// 1 when r1 to r(N-1) are present and r1 to rN are pairwise different, each test made.
std::int32_t signalByComparing(const PlayState& state, int n) {
    bool failed = false;
    for (int j = 1; j <= n - 1; ++j) failed |= result(state, j) == KeineZahl;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) failed |= result(state, a) == result(state, b);
    return failed ? 0 : 1;
}

// The same from what the history keeps of its places 1 to 8: once a spin has moved it, entry 1
// equals entry 0 and r1 to r8 are places 1 to 8.
std::int32_t signalFor(const PlayState& state, int n) {
    const auto& h = state.Permanenz;
    if (h[0] != h[1]) return signalByComparing(state, n);
    const DistinctRunWindow& w = h.tracker();
    const std::uint32_t absent = w.empty() & ((1u << n) - 2u);            // places 1 to n-1
    const std::uint32_t repeated = w.repeats() & ((1u << (n + 1)) - 4u);  // places 2 to n
    return static_cast<std::int32_t>((absent | repeated) == 0);
}

}  // namespace

void MainWindowLogic::playDistinctRun() {
    state.Satzsignal6 = signalFor(state, 6);
    state.Satzsignal7 = signalFor(state, 7);
    state.Satzsignal8 = signalFor(state, 8);
    showSevenInGrid();
}

void MainWindowLogic::showSevenInGrid() {
    auto list = [this](int upTo) {
        for (int k = 1; k <= upTo; ++k) {
            const std::int32_t r = result(state, k);
            if (r < KeineZahl) window.setNumber(siebenerSlot(k), r);
        }
    };
    // The longer lists write the same texts into the same slots as the shorter ones: the
    // longest of those signalled is listed once.
    list(state.Satzsignal8 == 1 ? 7 : state.Satzsignal7 == 1 ? 6 : state.Satzsignal6 == 1 ? 5 : 0);
    // Every slot whose text is the decimal text of a number 0 to 36 marks that number's cell.
    for (int k = 1; k <= 7; ++k) {
        const int n = window.numberShown(siebenerSlot(k));
        if (n >= 0) showCell(n);
    }
}

}  // namespace zandolor
