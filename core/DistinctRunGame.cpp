// Game selection and the distinct-run game ("Zandolor"): bets the latest five, six or seven
// results while they are all different.
#include "core/MainWindow.h"

namespace zandolor {

namespace {

// r1 is the latest result (entry 0, equal to entry 1 after the shift); rj is entry j for j >= 2.
std::int32_t result(const PlayState& st, int j) {
    return st.Permanenz[static_cast<std::size_t>(j == 1 ? 0 : j)];
}

// 1 when r1 to r(N-1) are present and r1 to rN are pairwise different. Every test is made and
// the failures collected, rather than leaving at the first: where that would be follows the
// spins, and no branch predictor guesses it.
std::int32_t signalFor(const PlayState& st, int n) {
    bool failed = false;
    for (int j = 1; j <= n - 1; ++j) failed |= result(st, j) == KeineZahl;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) failed |= result(st, a) == result(st, b);
    return failed ? 0 : 1;
}

}  // namespace

void TForm1::Button35Click() {
    if (ui.ticked(El::CheckBox3)) Button39Click();
    if (ui.ticked(El::CheckBox1)) Button9Click();
    if (ui.ticked(El::CheckBox4)) Button5Click();
}

void TForm1::Button9Click() {
    st.Satzsignal6 = signalFor(st, 6);
    st.Satzsignal7 = signalFor(st, 7);
    st.Satzsignal8 = signalFor(st, 8);
    Button6Click();
}

void TForm1::Button6Click() {
    auto list = [this](int upTo) {
        for (int k = 1; k <= upTo; ++k) {
            const std::int32_t r = result(st, k);
            if (r < KeineZahl) ui.setText(siebenerSlot(k), DecimalText(r));
        }
    };
    if (st.Satzsignal8 == 1) list(7);
    if (st.Satzsignal7 == 1) list(6);
    if (st.Satzsignal6 == 1) list(5);
    // Every slot whose text is the decimal text of a number 0 to 36 marks that number's cell.
    for (int k = 1; k <= 7; ++k) {
        const int n = numberWithText(ui.text(siebenerSlot(k)));
        if (n >= 0) showCell(n);
    }
}

}  // namespace zandolor
