// Sleepers game, first step: which numbers came among the 80 latest results.
#include "core/MainWindow.h"

namespace zandolor {

void TForm1::Button39Click() {
    st.RestantenGefallen.fill(0);
    for (std::size_t k = 1; k <= 80; ++k) {
        const std::int32_t v = st.PermanenzRestanten[k];
        if (isTableNumber(v)) st.RestantenGefallen[static_cast<std::size_t>(v)] = 1;
    }
    std::int32_t sum = 0;
    for (std::int32_t g : st.RestantenGefallen) sum += g;
    st.RestantenSumme = sum;
    if (st.CoupZaehler > 75) Button40Click();
}

}  // namespace zandolor
