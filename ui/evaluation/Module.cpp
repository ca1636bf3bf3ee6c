// The entry of the module that holds the window "Permanenzen auswerten", with the evaluation of
// zandolor-replay's layers and the charts, loaded when the player first opens the window.
#include <QtGlobal>
#include <type_traits>

#include "ui/evaluation/EvaluationWindow.h"

extern "C" Q_DECL_EXPORT zandolor::ui::EvaluationView* zandolorNewEvaluationWindow() {
    return new zandolor::ui::EvaluationWindow;
}

static_assert(
    std::is_same_v<decltype(&zandolorNewEvaluationWindow), zandolor::ui::EvaluationViewMaker>);
