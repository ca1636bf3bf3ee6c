#include "ui/common/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace zandolor::ui {

QPoint placeWithin(QRect outer, QRect available) {
    const auto axis = [](int pos, int size, int low, int high) {
        // high is one past the last pixel of the area
        return std::max(low, std::min(pos, high - size));
    };
    return {axis(outer.x(), outer.width(), available.left(), available.right() + 1),
            axis(outer.y(), outer.height(), available.top(), available.bottom() + 1)};
}

QRect placeBeside(QRect main, QSize outer, int narrowest, QRect available) {
    const auto beside = [&](bool toTheRight, int width) {
        const int x = toTheRight ? main.right() + 1 : main.left() - width;
        return QRect(QPoint(x, main.top()), QSize(width, outer.height()));
    };
    for (bool toTheRight : {true, false}) {
        const QRect r = beside(toTheRight, outer.width());
        if (available.contains(r)) return r;
    }
    const int roomRight = available.right() - main.right();
    const int roomLeft = main.left() - available.left();
    const bool toTheRight = roomRight >= roomLeft;
    const int width = std::max(narrowest, std::min(outer.width(), std::max(roomRight, roomLeft)));
    const QRect r = beside(toTheRight, width);
    return QRect(placeWithin(r, available), r.size());
}

QRect availableAreaAt(QPoint p) {
    QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void placeOnScreen(QWidget& window, QPoint place, QSize designedOuter) {
    const QRect frame = window.frameGeometry();
    const bool framed = frame != window.geometry();
    const QRect outer(place, framed ? frame.size() : frame.size().expandedTo(designedOuter));
    const QRect available = availableAreaAt(place);
    if (available.isEmpty()) return;
    const QPoint to = placeWithin(outer, available);
    if (to != frame.topLeft()) window.move(to);
}

void placeBesideMain(QWidget& window, QRect mainFrame) {
    const QRect available = availableAreaAt(mainFrame.center());
    if (available.isEmpty()) return;
    const QRect outer = window.frameGeometry();
    const QSize frame = outer.size() - window.size();
    const QRect place = placeBeside(mainFrame, outer.size(),
                                    window.minimumSizeHint().width() + frame.width(), available);
    window.resize(place.size() - frame);
    placeOnScreen(window, place.topLeft(), window.size());
}

namespace {
QSettings placeSettings() {
    return QSettings("zandolor", "zandolor");
}
}  // namespace

bool restorePlace(QWidget& window, const QString& key, QSize defaultSize) {
    const QByteArray saved = placeSettings().value(key + "/geometry").toByteArray();
    const bool kept = !saved.isEmpty() && window.restoreGeometry(saved);
    if (!kept) window.resize(defaultSize);
    placeOnScreen(window, window.pos(), window.size());
    return kept;
}

void keepPlace(const QWidget& window, const QString& key) {
    placeSettings().setValue(key + "/geometry", window.saveGeometry());
}

}  // namespace zandolor::ui
