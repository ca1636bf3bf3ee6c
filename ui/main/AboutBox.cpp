/*
 * Builds a small fixed dialog of three text lines and a close button, which ends it as accepted.
 */
#include "ui/main/AboutBox.h"

#include <QPushButton>

#include "core/Version.h"
#include "ui/common/Widgets.h"

namespace zandolor::ui {

namespace {

void addLine(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new Label(text, parent);
    l->setObjectName(name);
    l->move(x, y);
    l->adjustSize();
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : PlainDialog(parent, "TForm10", "Zandolor 3.0", QSize(201, 150), QPoint(748, 3)) {
    addLine(this, "Label1", "Zandolor 3.0 - Merlon Version ", 24, 16);
    addLine(this, "Label2", "Spielassistent für Roulette", 24, 36);
    // Built from pointer and length, so the version text need not end in a null character.
    addLine(this, "Label3", "Version " + QString::fromUtf8(kVersion.data(), kVersion.size()), 24,
            52);
    close_ = addButton("Button1", "Schließen", QRect(56, 80, 75, 25));
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

int AboutBox::exec() {
    // Set before each run, since the box can be opened again after the focus has moved.
    close_->setFocus(Qt::OtherFocusReason);
    return PlainDialog::exec();
}

}  // namespace zandolor::ui
