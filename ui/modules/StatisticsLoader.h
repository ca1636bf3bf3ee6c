#pragma once

#include <QString>
#include <memory>

#include "ui/modules/StatisticsView.h"

namespace zandolor::ui {

// The file of the module of the window "Statistik", installed beside the program: the folder
// ZANDOLOR_MODULE_DIR relative to the program's folder (the same in the build tree).
QString statisticsModuleFile();

// A new window "Statistik" from the module, loaded on the first call and kept loaded. Without it,
// nullptr, and `error` says in German why.
std::unique_ptr<StatisticsView> newStatisticsView(QString& error);

// Programs that link the window themselves (the tests) hand its maker here; nullptr loads the
// module again.
void useStatisticsViewMaker(StatisticsViewMaker maker);

}  // namespace zandolor::ui
