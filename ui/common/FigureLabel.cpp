/*
 * Widens a label beyond its designed slot when its text needs more room, within the parent's
 * contents. Each call starts again from the designed rectangle, so a shorter text shrinks the
 * label back.
 */
#include "ui/common/FigureLabel.h"

#include <QLabel>
#include <algorithm>

namespace zandolor::ui {

void fitFigure(QLabel& label, QRect designed) {
    // A pixel of room on either side for glyphs that reach beyond their advance.
    const int needed = label.fontMetrics().horizontalAdvance(label.text()) + 2;
    QRect r = designed;
    if (needed > designed.width()) {
        const QWidget* parent = label.parentWidget();
        const QRect inside = parent ? parent->contentsRect() : QRect(0, 0, needed, 0);
        if (label.alignment() & Qt::AlignRight) {
            // The right edge stays: a slot from 100 to 139 that needs 50 pixels starts at 139 + 1
            // - 50 = 90.
            r.setLeft(std::max(inside.left(), designed.right() + 1 - needed));
        } else if (label.alignment() & Qt::AlignHCenter) {
            const int grow = needed - designed.width();
            r.setLeft(std::max(inside.left(), designed.left() - grow / 2));
            // Counted from the left edge after clamping, so room refused on the left is added on
            // the right.
            r.setRight(std::min(inside.right(), r.left() + needed - 1));
        } else {
            r.setRight(std::min(inside.right(), designed.left() + needed - 1));
        }
    }
    if (label.geometry() != r) label.setGeometry(r);
}

}  // namespace zandolor::ui
