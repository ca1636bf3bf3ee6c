#pragma once

#include <QWidget>
#include <vector>

#include "core/MainWindowLogic.h"
#include "session/UndoLog.h"

namespace zandolor::ui {

// What the main window knows of the window "Statistik". The window itself, with its charts, lives
// in a module of its own that is loaded when the player first opens it (Modules.h), so
// that the program does not load Qt Charts at every start.
class StatisticsView : public QWidget {
  public:
    using QWidget::QWidget;

    // The session's lines in effect and the play after them: the window shows them.
    virtual void follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play) = 0;
    // Before it is first shown: the window opens beside the main window `main` and the other
    // open windows, unless its place kept from an earlier start is free (placeBesideMain()).
    virtual void placeBeside(QWidget& main) = 0;
};

// The module's one entry: a new window, owned by the caller. Returns nullptr if it cannot be built.
using StatisticsViewMaker = StatisticsView* (*)();

}  // namespace zandolor::ui

// The name under which the module exports its StatisticsViewMaker.
#define ZANDOLOR_STATISTICS_ENTRY "zandolorNewStatisticsWindow"
