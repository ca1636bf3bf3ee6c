#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zandolor::ui {

// What the main window knows of the window "Permanenzen auswerten". The window itself, with the
// evaluation and its charts, lives in a module of its own that is loaded when the player first
// opens it (Modules.h), so that the program does not load it at every start.
class EvaluationView : public QWidget {
  public:
    using QWidget::QWidget;

    // Where the window takes the permanence of the session being played, for "Diese Sitzung
    // auswerten": every entry the play accepted, in order.
    virtual void setSessionSpins(std::function<std::vector<std::int32_t>()> spins) = 0;
    // Before it is first shown: the window opens beside the main window `main` and the other
    // open windows, unless its place kept from an earlier start is free (placeBesideMain()).
    virtual void placeBeside(QWidget& main) = 0;
};

// The module's one entry: a new window, owned by the caller. Returns nullptr if it cannot be built.
using EvaluationViewMaker = EvaluationView* (*)();

}  // namespace zandolor::ui

// The name under which the module exports its EvaluationViewMaker.
#define ZANDOLOR_EVALUATION_ENTRY "zandolorNewEvaluationWindow"
