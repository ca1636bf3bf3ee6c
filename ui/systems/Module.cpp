// The entry of the module that holds the window "Eigene Systeme" with its editor and "Testen",
// loaded by the main window (ui/modules/Modules.h) when the player first opens the window.
#include <QtGlobal>
#include <type_traits>

#include "ui/systems/SystemsWindow.h"

extern "C" Q_DECL_EXPORT zandolor::ui::SystemsView* zandolorNewSystemsWindow() {
    return new zandolor::ui::SystemsWindow;
}

static_assert(std::is_same_v<decltype(&zandolorNewSystemsWindow), zandolor::ui::SystemsViewMaker>);
