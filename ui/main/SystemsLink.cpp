#include "ui/main/SystemsLink.h"

#include <QAction>
#include <QMenu>

#include "ui/main/WindowLink.h"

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
        window_ = makeBesideMain(systemsModule(), *this, "Eigene Systeme");
        if (!window_) return;
    }
    bringToFront(*window_);
}

}  // namespace zandolor::ui
