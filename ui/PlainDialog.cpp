/*
 * Builds fixed-layout modal dialogs and replaces QDialog's handling of Enter and Escape.
 */
#include "ui/PlainDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ui/Fonts.h"

namespace zandolor::ui {

QSize clientSizeFor(QSize outerSize) {
    // The width loses 2 * 4, the height 19 + 2 * 4: an outer size of 300 by 200 leaves 292 by 173.
    return outerSize - QSize(8, 27);
}

PlainDialog::PlainDialog(QWidget* parent, const char* name, const QString& caption, QSize outerSize,
                         QPoint position)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(windowFont());
    setModal(true);
    setSizeGripEnabled(false);
    resize(clientSizeFor(outerSize));
    move(position);
}

QPushButton* PlainDialog::addButton(const char* name, const QString& text, QRect geometry) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setGeometry(geometry);
    return b;
}

void PlainDialog::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without a focused, enabled push button the key is still accepted, so nothing
            // happens.
            if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled())
                b->click();
            e->accept();
            return;
        // Swallowed here because QDialog would reject the dialog on Escape.
        case Qt::Key_Escape:
            e->accept();
            return;
        default:
            QDialog::keyPressEvent(e);
    }
}

}  // namespace zandolor::ui
