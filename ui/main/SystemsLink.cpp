#include "ui/main/SystemsLink.h"

#include <QAction>
#include <QMenu>

#include "ui/common/ErrorBox.h"
#include "ui/modules/Modules.h"

namespace zandolor::ui {

SystemsLink::SystemsLink(QMenu* fileMenu, QObject* parent) : QObject(parent) {
    action_ = fileMenu->addAction("Eigene Systeme …");
    action_->setObjectName("EigeneSysteme1");
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    action_->setShortcutContext(Qt::WindowShortcut);
    connect(action_, &QAction::triggered, this, &SystemsLink::open);
}

SystemsLink::~SystemsLink() = default;

void SystemsLink::open() {
    if (!window_) {
        QString why;
        window_ = systemsModule().make(why);
        if (!window_) {
            ErrorBox::show(qobject_cast<QWidget*>(parent()),
                           "Das Fenster „Eigene Systeme“ lässt sich nicht öffnen. " + why);
            return;
        }
        if (auto* main = qobject_cast<QWidget*>(parent())) window_->placeBeside(*main);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace zandolor::ui
