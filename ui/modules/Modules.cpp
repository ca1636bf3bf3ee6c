/*
 * Gives the program one shared ModuleWindow per kind of window, each a local static built on the
 * first call of its function, so a maker set through useMaker() in one place holds for later
 * make() calls everywhere.
 */
#include "ui/modules/Modules.h"

namespace zandolor::ui {

ModuleWindow<StatisticsView>& statisticsModule() {
    // Building this only stores the names; the module is not loaded here.
    static ModuleWindow<StatisticsView> window("zandolor-statistics.so", ZANDOLOR_STATISTICS_ENTRY);
    return window;
}

ModuleWindow<EvaluationView>& evaluationModule() {
    static ModuleWindow<EvaluationView> window("zandolor-evaluation.so", ZANDOLOR_EVALUATION_ENTRY);
    return window;
}

ModuleWindow<SystemsView>& systemsModule() {
    static ModuleWindow<SystemsView> window("zandolor-systems.so", ZANDOLOR_SYSTEMS_ENTRY);
    return window;
}

ModuleWindow<SignalsView>& signalsModule() {
    static ModuleWindow<SignalsView> window("zandolor-signals.so", ZANDOLOR_SIGNALS_ENTRY);
    return window;
}

ModuleWindow<CardView>& cardModule() {
    static ModuleWindow<CardView> window("zandolor-card.so", ZANDOLOR_CARD_ENTRY);
    return window;
}

}  // namespace zandolor::ui
