#pragma once

#include <QDate>
#include <QWidget>
#include <vector>

#include "core/MainWindowLogic.h"
#include "session/UndoLog.h"

namespace zandolor::ui {

// What the main window knows of the window "Permanenzkarte": the session's permanence as a
// casino's tracking card, on screen and printed. The window lives in a module of its own that
// is loaded when the player first opens it (Modules.h), so that the program does not load Qt's
// printing at every start.
class CardView : public QWidget {
  public:
    using QWidget::QWidget;

    // The session's lines in effect, the play after them and the day the session began: the
    // window shows their spins.
    virtual void follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play,
                        const QDate& day) = 0;
    // Before it is first shown: opens beside the main window `main` and beside the other
    // open windows, unless its place kept from an earlier start is free (placeBesideMain()).
    virtual void placeBeside(QWidget& main) = 0;
};

// The module's one entry: a new window, owned by the caller. Returns nullptr if it cannot be built.
using CardViewMaker = CardView* (*)();

}  // namespace zandolor::ui

// The name under which the module exports its CardViewMaker.
#define ZANDOLOR_CARD_ENTRY "zandolorNewCardWindow"
