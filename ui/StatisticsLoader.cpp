/*
 * Creates the statistics view through a maker function: one set by useStatisticsViewMaker() goes
 * first, otherwise the entry is looked up in the module file.
 */
#include "ui/StatisticsLoader.h"

#include "ui/ModuleLoader.h"

namespace zandolor::ui {

namespace {
StatisticsViewMaker linkedMaker = nullptr;
const QString ModuleName = QStringLiteral("zandolor-statistics.so");
}  // namespace

QString statisticsModuleFile() {
    return moduleFile(ModuleName);
}

std::unique_ptr<StatisticsView> newStatisticsView(QString& error) {
    StatisticsViewMaker maker = linkedMaker;
    if (maker == nullptr)
        maker = reinterpret_cast<StatisticsViewMaker>(
            moduleEntry(ModuleName, ZANDOLOR_STATISTICS_ENTRY, error));
    // `error` stays as moduleEntry() left it; the text below is for a maker that returned null.
    if (maker == nullptr) return nullptr;
    std::unique_ptr<StatisticsView> view(maker());
    if (!view) error = "Das Fenster ließ sich nicht aufbauen.";
    return view;
}

void useStatisticsViewMaker(StatisticsViewMaker maker) {
    linkedMaker = maker;
}

}  // namespace zandolor::ui
