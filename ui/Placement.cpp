/*
 * Keeps a window's outer frame inside the available area of the screen that holds its intended
 * place.
 */
#include "ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zandolor::ui {

QPoint placeWithin(QRect outer, QRect available) {
    const auto axis = [](int pos, int size, int low, int high) {
        // high is one past the last pixel of the area
        return std::max(low, std::min(pos, high - size));
    };
    // QRect::right() and bottom() name the last pixel inside, hence the + 1.
    return {axis(outer.x(), outer.width(), available.left(), available.right() + 1),
            axis(outer.y(), outer.height(), available.top(), available.bottom() + 1)};
}

QRect availableAreaAt(QPoint p) {
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeOnScreen(QWidget& window, QPoint place, QSize designedOuter) {
    const QRect frame = window.frameGeometry();
    // Frame and client area are equal while no frame is known; the designed outer size then stands
    // in as a minimum.
    const bool framed = frame != window.geometry();
    const QRect outer(place, framed ? frame.size() : frame.size().expandedTo(designedOuter));
    const QRect available = availableAreaAt(place);
    if (available.isEmpty()) return;
    const QPoint to = placeWithin(outer, available);
    if (to != frame.topLeft()) window.move(to);
}

}  // namespace zandolor::ui
