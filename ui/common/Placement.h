#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace zandolor::ui {

// Where a window whose outer rectangle (frame included) is `outer` opens: at its place when it
// lies wholly within `available`, otherwise moved just enough to lie within it; a window larger
// than the area keeps its top-left corner on it.
QPoint placeWithin(QRect outer, QRect available);

// Where a window of outer size `outer` opens beside the window whose frame is `main`: to its right,
// top edges level, when it lies wholly within `available` there, else to its left. When neither
// fits, on the side with more room, made as narrow as that room (but not narrower than
// `narrowest`), and moved onto the area, overlapping `main` only when it must.
QRect placeBeside(QRect main, QSize outer, int narrowest, QRect available);

// Where a window of outer size `outer` opens beside the main window, whose frame is `main`, and
// beside the other open windows beside it (`others`, their frames): the first place that lies
// wholly within `available` and over none of these frames, to the right or the left of the main
// window or of another window, top edges level with the main window's or that window's: the
// widest such place, the first on a tie in that order. The window is made as narrow as the room
// there (not narrower than `narrowest`) and no taller than the area. When no place is free, the
// place beside the main window that lies over the other windows least.
QRect placeBesideWindows(QRect main, const QList<QRect>& others, QSize outer, int narrowest,
                         QRect available);

// A window beside the main window (Statistik, Permanenzen auswerten, every such window) before
// it is first shown: it becomes a transient window of `main`, so that the window manager keeps
// it in the main window's band (above it also while the main window is kept on top), and, unless
// its kept place (`keptPlace`) lies wholly on the screen and over neither the main window nor
// another open window, it is placed as placeBesideWindows() says, no narrower than its minimum
// size hint. Before the window manager has framed the window its frame is not known: the
// window's own size stands for it.
void placeBesideMain(QWidget& window, QWidget& main, bool keptPlace);

// The place and size of a window beside the main window kept between starts (QSettings,
// "`key`/geometry"): restorePlace() gives the window its kept place and says whether there was
// one (else the window gets `defaultSize`), keepPlace() keeps it; the window is moved onto the
// screen either way.
bool restorePlace(QWidget& window, const QString& key, QSize defaultSize);
void keepPlace(const QWidget& window, const QString& key);

// The area that windows may take on the screen at `p` (the primary screen when no screen is
// there), without panels and docks.
QRect availableAreaAt(QPoint p);

// Moves the top-level window so that its frame's top-left corner is at `place`, or as near to it
// as lets the frame lie wholly on the screen. Before the window manager has framed the window,
// its outer size is taken as at least `designedOuter`.
void placeOnScreen(QWidget& window, QPoint place, QSize designedOuter);

}  // namespace zandolor::ui
