/*
 * Accepting press and release events stops Qt from passing them on to the parent widget, which
 * ignored mouse events would reach.
 */
#include "ui/common/Widgets.h"

#include <QMouseEvent>

namespace zandolor::ui {

Label::Label(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
}

void Label::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

Panel::Panel(QWidget* parent, bool raisedBevel) : QFrame(parent) {
    if (raisedBevel) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }
}

void Panel::mousePressEvent(QMouseEvent* e) {
    e->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // The widget pressed gets the release wherever it happens, so a release dragged off the panel
    // is sorted out.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick)
        onClick();
}

}  // namespace zandolor::ui
