#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zandolor::gui {

QPoint placeWithin(QRect outer, QRect available) {
    const auto axis = [](int pos, int size, int low, int high) {
        // high is one past the last pixel of the area
        return std::max(low, std::min(pos, high - size));
    };
    return {axis(outer.x(), outer.width(), available.left(), available.right() + 1),
            axis(outer.y(), outer.height(), available.top(), available.bottom() + 1)};
}

QRect availableAreaAt(QPoint p) {
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepOnScreen(QWidget& window, QSize designedOuter) {
    const QRect frame = window.frameGeometry();
    const QRect outer(frame.topLeft(), frame.size().expandedTo(designedOuter));
    const QRect available = availableAreaAt(frame.topLeft());
    if (available.isEmpty()) return;
    const QPoint place = placeWithin(outer, available);
    if (place != frame.topLeft()) window.move(place);
}

}  // namespace zandolor::gui
