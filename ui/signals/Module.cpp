// The entry of the module that holds the window "Signale", loaded by the main window
// (ui/modules/Modules.h) when the player first opens the window.
#include <QtGlobal>
#include <type_traits>

#include "ui/signals/SignalsWindow.h"

extern "C" Q_DECL_EXPORT zandolor::ui::SignalsView* zandolorNewSignalsWindow() {
    return new zandolor::ui::SignalsWindow;
}

static_assert(std::is_same_v<decltype(&zandolorNewSignalsWindow), zandolor::ui::SignalsViewMaker>);
