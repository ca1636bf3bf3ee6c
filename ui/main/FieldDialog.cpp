/*
 * Builds a dialog around one input field and an OK button and passes their events on as signals.
 * It neither checks the text nor closes itself on OK; that is left to whoever receives the
 * signals.
 */
#include "ui/main/FieldDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "ui/common/Widgets.h"

namespace zandolor::ui {

FieldDialog::FieldDialog(QWidget* parent, const char* name, const QString& caption, QSize outerSize,
                         QPoint position, QRect fieldGeometry, QRect okGeometry)
    : PlainDialog(parent, name, caption, outerSize, position),
      field_(new QLineEdit(this)),
      ok_(nullptr) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    field_->setObjectName("Edit1");
    field_->setMaxLength(FieldMaxLength);
    field_->setGeometry(fieldGeometry);
    ok_ = addButton("Button1", "OK", okGeometry);
    setTabOrder(field_, ok_);
    // textEdited reports only the user's typing, so load() does not come back as an edit.
    connect(field_, &QLineEdit::textEdited, this, &FieldDialog::edited);
    connect(ok_, &QPushButton::clicked, this, &FieldDialog::okClicked);
}

void FieldDialog::load(const QString& text) {
    // Setting an equal text would still move the cursor to the end while the user types.
    if (field_->text() != text) field_->setText(text);
}

void FieldDialog::addLine(const QString& text, int x, int y) {
    auto* l = new Label(text, this);
    l->move(x, y);
    l->adjustSize();
}

}  // namespace zandolor::ui
