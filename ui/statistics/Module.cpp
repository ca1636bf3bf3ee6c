// The entry of the module that holds the window "Statistik" and its charts, loaded by
// the main window (ui/modules/Modules.h) when the player first opens the window.
#include <QtGlobal>
#include <type_traits>

#include "ui/statistics/StatisticsWindow.h"

extern "C" Q_DECL_EXPORT zandolor::ui::StatisticsView* zandolorNewStatisticsWindow() {
    return new zandolor::ui::StatisticsWindow;
}

static_assert(
    std::is_same_v<decltype(&zandolorNewStatisticsWindow), zandolor::ui::StatisticsViewMaker>);
