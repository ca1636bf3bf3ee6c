#pragma once

#include <QWidget>

namespace zandolor::ui {

// What the main window knows of the window "Eigene Systeme": the list of the player's systems
// with their editor and its "Testen". The window lives in a module of its own that is loaded
// when the player first opens it (Modules.h).
class SystemsView : public QWidget {
  public:
    using QWidget::QWidget;

    // Before it is first shown: opens beside the main window `main` and beside the other
    // open windows, unless its place kept from an earlier start is free (placeBesideMain()).
    virtual void placeBeside(QWidget& main) = 0;
};

// The module's one entry: a new window, owned by the caller. Returns nullptr if it cannot be built.
using SystemsViewMaker = SystemsView* (*)();

}  // namespace zandolor::ui

// The name under which the module exports its SystemsViewMaker.
#define ZANDOLOR_SYSTEMS_ENTRY "zandolorNewSystemsWindow"
