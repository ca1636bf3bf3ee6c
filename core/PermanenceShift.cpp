// Every history moves one place towards its end once per spin.
#include <algorithm>

#include "core/MainWindow.h"

namespace zandolor {

namespace {

// Entry i takes entry i-1 for i from the end down to 1; entry 0 stays, the last is dropped.
template <std::size_t N>
void shiftHistory(std::array<std::int32_t, N>& h) {
    std::copy_backward(h.begin(), h.end() - 1, h.end());
}

}  // namespace

void MainWindowLogic::shiftHistories() {
    shiftHistory(state.Permanenz);
    shiftHistory(state.PermanenzAnzeige);
    shiftHistory(state.PermanenzFavoriten);
    shiftHistory(state.PermanenzRestanten);
}

}  // namespace zandolor
