#include "ui/main/QuitDialog.h"

#include <QPushButton>

#include "ui/common/Widgets.h"

namespace zandolor::ui {

QuitDialog::QuitDialog(QWidget* parent)
    : PlainDialog(parent, "TForm4", "Beenden?", QSize(169, 121), QPoint(780, 4)) {
    auto* text = new Label("Wirklich Beenden?", this);
    text->setObjectName("Label1");
    text->move(40, 8);
    text->adjustSize();
    quit_ = addButton("Button1", "Beenden", QRect(40, 24, 81, 25));
    QPushButton* resume = addButton("Button2", "Weiterspielen", QRect(40, 56, 81, 25));
    setTabOrder(quit_, resume);
    connect(quit_, &QPushButton::clicked, this, [this] {
        Q_EMIT quitRequested();
        accept();
    });
    connect(resume, &QPushButton::clicked, this, &QDialog::reject);
}

int QuitDialog::exec() {
    quit_->setFocus(Qt::OtherFocusReason);
    return PlainDialog::exec();
}

}  // namespace zandolor::ui
