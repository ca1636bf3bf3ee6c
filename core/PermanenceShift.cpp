// Every history moves one place towards its end once per spin: entry i takes entry i-1 for i
// from the end down to 1, entry 0 stays, the last is dropped (see History).
#include "core/MainWindowLogic.h"

namespace zandolor {

void MainWindowLogic::shiftHistories() {
    state.Permanenz.shift();
    state.PermanenzAnzeige.shift();
    state.PermanenzFavoriten.shift();
    state.PermanenzRestanten.shift();
}

}  // namespace zandolor
