/*
 * Provides the base for fixed-layout modal dialogs with their own keyboard handling and placement.
 * Each showing places the dialog twice: in showEvent() with the designed outer size as an
 * estimate, then on the first activation with the frame's measured size.
 */
#include "ui/common/PlainDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ui/common/Fonts.h"
#include "ui/common/Placement.h"

namespace zandolor::ui {

QSize clientSizeFor(QSize outerSize) {
    // 8 is 4 + 4 across, 27 is 4 + 19 + 4 down: an outer size of 408 x 327 gives 400 x 300.
    return outerSize - QSize(8, 27);
}

PlainDialog::PlainDialog(QWidget* parent, const char* name, const QString& caption, QSize outerSize,
                         QPoint position)
    : QDialog(parent), outerSize_(outerSize) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(windowFont());
    setModal(true);
    setSizeGripEnabled(false);
    resize(clientSizeFor(outerSize));
    move(position);
    place_ = position;
}

QPushButton* PlainDialog::addButton(const char* name, const QString& text, QRect geometry) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(geometry);
    return b;
}

void PlainDialog::showEvent(QShowEvent* e) {
    setAttribute(Qt::WA_KeyboardFocusChange);
    // On the first showing the designed position holds; later ones start from where the dialog was
    // last.
    if (shownBefore_) place_ = pos();
    shownBefore_ = true;
    placedWithFrame_ = false;
    placeOnScreen(*this, place_, outerSize_);
    QDialog::showEvent(e);
}

bool PlainDialog::event(QEvent* e) {
    // Once framed, the dialog is placed again with the frame's real size.
    if (e->type() == QEvent::WindowActivate && !placedWithFrame_) {
        // Set before the move, so that later activations in the same showing leave a dialog the
        // player has dragged where it is.
        placedWithFrame_ = true;
        placeOnScreen(*this, place_, QSize());
    }
    return QDialog::event(e);
}

void PlainDialog::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled())
                b->click();
            // Accepted without reaching QDialog, whose own handling would look for a default
            // button on Enter and reject the dialog on Escape.
            e->accept();
            return;
        case Qt::Key_Escape:
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

}  // namespace zandolor::ui
