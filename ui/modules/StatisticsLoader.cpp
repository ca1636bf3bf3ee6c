/*
 * Makes the window through newModuleView() from the module's file and entry names and a linked
 * maker, which useStatisticsViewMaker() sets for the whole program and each new window reads
 * afresh.
 */
#include "ui/modules/StatisticsLoader.h"

#include "ui/modules/ModuleLoader.h"

namespace zandolor::ui {

namespace {
StatisticsViewMaker linkedMaker = nullptr;
const QString ModuleName = QStringLiteral("zandolor-statistics.so");
}  // namespace

QString statisticsModuleFile() {
    return moduleFile(ModuleName);
}

std::unique_ptr<StatisticsView> newStatisticsView(QString& error) {
    return newModuleView(linkedMaker, ModuleName, ZANDOLOR_STATISTICS_ENTRY, error);
}

void useStatisticsViewMaker(StatisticsViewMaker maker) {
    linkedMaker = maker;
}

}  // namespace zandolor::ui
