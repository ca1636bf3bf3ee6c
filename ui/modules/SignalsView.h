#pragma once

#include <QWidget>
#include <vector>

#include "core/MainWindowLogic.h"
#include "session/UndoLog.h"

namespace zandolor::ui {

// What the main window knows of the window "Signale": what the player's switched-on systems
// place on the coming spin, and every betting group's absence. The window lives in a module of
// its own, loaded when the player first opens it (Modules.h).
class SignalsView : public QWidget {
  public:
    using QWidget::QWidget;

    // The session's lines in effect and the play after them: the window follows their spins.
    virtual void follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play) = 0;
    // Before it is first shown: opens beside the main window `main` and beside the other
    // open windows, unless its place kept from an earlier start is free (placeBesideMain()).
    virtual void placeBeside(QWidget& main) = 0;
};

// The module's one entry: a new window, owned by the caller.
using SignalsViewMaker = SignalsView* (*)();

}  // namespace zandolor::ui

// The name under which the module exports its SignalsViewMaker.
#define ZANDOLOR_SIGNALS_ENTRY "zandolorNewSignalsWindow"
