#include "ui/common/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <utility>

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

namespace {

std::int64_t areaOf(QRect r) {
    return r.isEmpty() ? 0 : std::int64_t{r.width()} * r.height();
}

// The rectangle of `size` at height `y` right (or left) of the anchor, made as
// narrow as the room up to the area's edge and to the nearest taken frame on that side; empty
// when that room is narrower than `narrowest`.
QRect roomBeside(QRect anchor, bool toTheRight, int y, QSize size, int narrowest,
                 const QList<QRect>& taken, QRect available) {
    const auto alongside = [&](QRect t) { return t.top() < y + size.height() && y <= t.bottom(); };
    int width = 0, x = 0;
    if (toTheRight) {
        x = anchor.right() + 1;
        int limit = available.right() + 1;
        for (QRect t : taken)
            if (alongside(t) && t.left() >= x) limit = std::min(limit, t.left());
        width = std::min(size.width(), limit - x);
    } else {
        int limit = available.left();
        for (QRect t : taken)
            if (alongside(t) && t.right() < anchor.left()) limit = std::max(limit, t.right() + 1);
        width = std::min(size.width(), anchor.left() - limit);
        x = anchor.left() - width;
    }
    if (width < narrowest) return {};
    return {x, y, width, size.height()};
}

// The frames of the other open windows beside the main window.
QList<QRect> otherFrames(const QWidget& window, const QWidget& main) {
    QList<QRect> frames;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != &window && w != &main && w->isVisible() && !w->isModal() &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            frames << w->frameGeometry();
    return frames;
}

// Keeps a window beside the main window a transient window of it, each time it is shown (Qt
// sets a window without a parent widget free of it when it shows it), and places it again once
// the window manager has framed it, with the frame's real size: before that, the main window's
// frame stood for it.
class BesideMain : public QObject {
  public:
    BesideMain(QWidget& window, QWindow* main) : QObject(&window), main_(main) {
        window.installEventFilter(this);
    }
    void placeWhenFramed(QRect place) { place_ = place; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* window = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Show && window->windowHandle())
            window->windowHandle()->setTransientParent(main_);
        const bool framed = window->frameGeometry() != window->geometry();
        const bool now = e->type() == QEvent::WindowActivate || e->type() == QEvent::Move;
        if (!place_.isEmpty() && now && framed) {
            const QSize frame = window->frameGeometry().size() - window->size();
            const QRect place = std::exchange(place_, QRect());
            window->resize(place.size() - frame);
            window->move(place.topLeft());
        }
        return false;
    }

  private:
    QPointer<QWindow> main_;
    QRect place_;
};

}  // namespace

QRect placeBesideWindows(QRect main, const QList<QRect>& others, QSize outer, int narrowest,
                         QRect available) {
    const QSize size(outer.width(), std::min(outer.height(), available.height()));
    QList<QRect> taken{main};
    taken += others;
    const auto level = [&](int top) {
        return std::clamp(top, available.top(), available.bottom() + 1 - size.height());
    };
    const auto free = [&](QRect r) {
        return !r.isEmpty() && available.contains(r) &&
               std::none_of(taken.begin(), taken.end(), [&](QRect t) { return t.intersects(r); });
    };
    QRect widest;
    for (QRect anchor : taken)
        for (int y : {level(main.top()), level(anchor.top())})
            for (bool toTheRight : {true, false}) {
                const QRect r =
                    roomBeside(anchor, toTheRight, y, size, narrowest, taken, available);
                if (free(r) && r.width() > widest.width()) widest = r;
            }
    if (!widest.isEmpty()) return widest;
    // Over the main window counts first, then how much of the other windows it covers.
    const auto cost = [&](QRect r) {
        std::int64_t over = 0;
        for (QRect o : others) over += areaOf(r.intersected(o));
        return std::pair{r.intersects(main), over};
    };
    // The roomier side first, as placeBeside() chooses it; the other side when it costs less.
    QRect best = placeBeside(main, size, narrowest, available);
    for (bool toTheRight : {true, false}) {
        const int room =
            toTheRight ? available.right() - main.right() : main.left() - available.left();
        const int width = std::max(narrowest, std::min(size.width(), room));
        const QRect r(QPoint(toTheRight ? main.right() + 1 : main.left() - width, main.top()),
                      QSize(width, size.height()));
        const QRect on(placeWithin(r, available), r.size());
        if (cost(on) < cost(best)) best = on;
    }
    return best;
}

void placeBesideMain(QWidget& window, QWidget& main, bool keptPlace) {
    BesideMain* beside = nullptr;
    for (QObject* child : window.children())
        if (auto* b = dynamic_cast<BesideMain*>(child)) beside = b;
    if (beside == nullptr) {
        // Qt tells the X11 window manager the transient parent of a dialog window only.
        const QRect kept = window.geometry();
        window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        window.setGeometry(kept);
        beside = new BesideMain(window, main.windowHandle());
    }
    const QRect mainFrame = main.frameGeometry();
    const QRect available = availableAreaAt(mainFrame.center());
    if (available.isEmpty()) return;
    const QList<QRect> others = otherFrames(window, main);
    // Until the window manager frames the window, the main window's frame stands for its frame.
    const QSize frame = mainFrame.size() - main.size();
    const QRect outer(window.pos(), window.size() + frame);
    const auto over = [&](QRect r) {
        return r.intersects(mainFrame) ||
               std::any_of(others.begin(), others.end(), [&](QRect o) { return o.intersects(r); });
    };
    if (keptPlace && available.contains(outer) && !over(outer)) return;
    const QRect place =
        placeBesideWindows(mainFrame, others, outer.size(),
                           window.minimumSizeHint().width() + frame.width(), available);
    window.resize(place.size() - frame);
    // Moved even where it stands already: a window placed by the program keeps its place, where
    // the window manager would otherwise centre a transient window over the main window.
    window.move(place.topLeft());
    beside->placeWhenFramed(place);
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
