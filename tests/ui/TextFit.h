#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace zandolor::ui::test {

// The area a control's text is drawn into and clipped to, in the control's coordinates, as the
// style lays it out: a label's contents, a push button's or check box's contents beside the
// mark, a line edit's text margins.
QRect textArea(const QWidget& w);
// The ink of the control's text (its glyphs' tight bounding box) where the control draws it;
// an empty rect for a control without text.
QRect inkRect(const QWidget& w);
// The part of the control that its ancestors leave visible, in the control's coordinates.
QRect visibleRect(const QWidget& w);
// Empty when the text's ink lies wholly within the text area and, unless `clippedByDesign`, in
// the visible part; otherwise what is cut and by how much.
QString cutOf(const QWidget& w, bool clippedByDesign = false);

}  // namespace zandolor::ui::test
