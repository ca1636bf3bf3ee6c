/*
 * Builds a collapsible panel: a flat arrow button above a content widget that is hidden at first.
 * Clicks and program calls meet in setOpen(), which keeps button state, arrow and visibility in
 * step, so isOpen() need only ask the button.
 */
#include "ui/common/Details.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace zandolor::ui {

DetailsPart::DetailsPart(const char* name, QWidget* content, const QString& accessibleName)
    : toggle_(new QToolButton), content_(content) {
    setObjectName(name);
    toggle_->setObjectName(QString(name) + "Schalter");
    toggle_->setText("Einzelheiten");
    toggle_->setAccessibleName(accessibleName);
    toggle_->setAccessibleDescription("Öffnet oder schließt die genauen Zahlen");
    toggle_->setToolTip("Die genauen Zahlen mit den Fachbegriffen zeigen oder verbergen");
    toggle_->setCheckable(true);
    toggle_->setAutoRaise(true);
    toggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(toggle_, 0, Qt::AlignLeft);
    column->addWidget(content_);
    connect(toggle_, &QToolButton::toggled, this, &DetailsPart::setOpen);
    // The button starts unchecked, so this emits no signal; the direct call is what sets the right
    // arrow and hides the content.
    setOpen(false);
}

bool DetailsPart::isOpen() const {
    return toggle_->isChecked();
}

void DetailsPart::setOpen(bool open) {
    // A changed state emits toggled, which enters setOpen() once more with the same value; that
    // inner call changes nothing here, so the recursion ends.
    toggle_->setChecked(open);
    toggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    content_->setVisible(open);
}

}  // namespace zandolor::ui
