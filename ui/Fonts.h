#pragma once

#include <QFont>

namespace zandolor::ui {

// "MS Sans Serif" 8 points (11 pixels), or the nearest sans-serif face at that height: the
// font of every window and of most labels.
QFont windowFont();
// The window font in bold at its own height.
QFont boldWindowFont();
// Bold "Arial" 12 points (16 pixels): the cells of the bet grid.
QFont gridFont();
// Bold "MS Sans Serif" 10 points (13 pixels): the spin-counter strip.
QFont counterFont();

}  // namespace zandolor::ui
