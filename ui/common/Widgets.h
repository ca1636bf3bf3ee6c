#pragma once

// The plain widgets every window builds on: the entry fields' length limit, a label and a panel
// that keep the clicks made on them.

#include <QFrame>
#include <QLabel>
#include <functional>

namespace zandolor::ui {

// The most characters an entry field takes: far more than any figure needs, and a pasted text
// of megabytes does not hold up the window.
inline constexpr int FieldMaxLength = 256;

// A label that shows its text as plain text and keeps the mouse clicks made on it, so that a
// click on a shown text never reaches the panel or window beneath it.
class Label : public QLabel {
  public:
    explicit Label(QWidget* parent) : Label(QString(), parent) {}
    Label(const QString& text, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A panel (or the window's bare background): it keeps the clicks on its own surface and runs
// `onClick`, if set, when a click ends on it. Clicks on visible child controls stay with them;
// a hidden child leaves its place to the panel.
class Panel : public QFrame {
  public:
    explicit Panel(QWidget* parent, bool raisedBevel);

    std::function<void()> onClick;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace zandolor::ui
