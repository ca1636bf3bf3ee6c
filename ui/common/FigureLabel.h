#pragma once

#include <QRect>

class QLabel;

namespace zandolor::ui {

// A figure label keeps its designed slot while its text fits; a wider text grows the label
// towards the side its alignment leaves free (a right-aligned figure to the left), as far as
// the inside of its parent panel, so that the whole value shows.
void fitFigure(QLabel& label, QRect designed);

}  // namespace zandolor::ui
