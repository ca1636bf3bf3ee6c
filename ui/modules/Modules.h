#pragma once

#include <QString>
#include <memory>

#include "ui/modules/CardView.h"
#include "ui/modules/EvaluationView.h"
#include "ui/modules/ModuleLoader.h"
#include "ui/modules/SignalsView.h"
#include "ui/modules/StatisticsView.h"
#include "ui/modules/SystemsView.h"

namespace zandolor::ui {

// A window that lives in a module of its own, as the main window reaches it: the module's file,
// installed beside the program (the folder ZANDOLOR_MODULE_DIR relative to the program's folder,
// the same in the build tree), and the entry that makes the window. Every such window is wired
// this one way: a View interface in this folder, its module in the window's folder, a link in
// the main window's menu that calls make() when the player first opens the window.
template <class View>
class ModuleWindow {
  public:
    using Maker = View* (*)();
    ModuleWindow(const char* fileName, const char* entry) : fileName_(fileName), entry_(entry) {}

    QString file() const { return moduleFile(fileName_); }
    // A new window from the module, loaded on the first call and kept loaded. Without it,
    // nullptr, and `error` says in German why.
    std::unique_ptr<View> make(QString& error) const {
        return newModuleView(linked_, fileName_, entry_, error);
    }
    // Programs that link the window themselves (the tests) hand its maker here; nullptr loads
    // the module again.
    void useMaker(Maker maker) { linked_ = maker; }

  private:
    QString fileName_;
    const char* entry_;
    Maker linked_ = nullptr;
};

// The window "Statistik" (zandolor-statistics.so).
ModuleWindow<StatisticsView>& statisticsModule();
// The window "Permanenzen auswerten" (zandolor-evaluation.so).
ModuleWindow<EvaluationView>& evaluationModule();
// The window "Eigene Systeme" (zandolor-systems.so).
ModuleWindow<SystemsView>& systemsModule();
// The window "Signale" (zandolor-signals.so).
ModuleWindow<SignalsView>& signalsModule();
// The window "Permanenzkarte" (zandolor-card.so).
ModuleWindow<CardView>& cardModule();

}  // namespace zandolor::ui
