#pragma once

namespace zandolor::ui {

class MainWindowView;

// What a screen reader says of the main window's controls: the entry field, which has no
// caption of its own, gets a German name; a label that shows a figure or a number keeps its
// text as its name and gets its caption as description ("Saldo Neu", "Coup", a grid cell's
// number). Nothing visible changes.
void describeForScreenReaders(const MainWindowView& view);

}  // namespace zandolor::ui
