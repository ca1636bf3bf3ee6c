// The entry of the module that holds the window "Permanenzkarte" and its printing, loaded by the
// main window (ui/modules/Modules.h) when the player first opens the window.
#include <QtGlobal>
#include <type_traits>

#include "ui/card/CardWindow.h"

extern "C" Q_DECL_EXPORT zandolor::ui::CardView* zandolorNewCardWindow() {
    return new zandolor::ui::CardWindow;
}

static_assert(std::is_same_v<decltype(&zandolorNewCardWindow), zandolor::ui::CardViewMaker>);
