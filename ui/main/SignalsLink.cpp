#include "ui/main/SignalsLink.h"

#include <QAction>
#include <QMenu>

#include "ui/common/ErrorBox.h"
#include "ui/modules/Modules.h"

namespace zandolor::ui {

SignalsLink::SignalsLink(QMenu* fileMenu, std::function<const UndoLog*()> log,
                         std::function<const MainWindowLogic&()> play, QObject* parent)
    : QObject(parent), log_(std::move(log)), play_(std::move(play)) {
    action_ = fileMenu->addAction("Signale …");
    action_->setObjectName("Signale1");
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    action_->setShortcutContext(Qt::WindowShortcut);
    connect(action_, &QAction::triggered, this, &SignalsLink::open);
}

SignalsLink::~SignalsLink() = default;

void SignalsLink::sessionChanged() {
    if (window_ && window_->isVisible()) update();
}

void SignalsLink::open() {
    if (!window_) {
        QString why;
        window_ = signalsModule().make(why);
        if (!window_) {
            ErrorBox::show(qobject_cast<QWidget*>(parent()),
                           "Das Fenster „Signale“ lässt sich nicht öffnen. " + why);
            return;
        }
        if (auto* main = qobject_cast<QWidget*>(parent())) window_->placeBeside(*main);
    }
    update();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SignalsLink::update() {
    static const std::vector<UndoLog::Line> none;
    const UndoLog* log = log_();
    window_->follow(log != nullptr ? log->inEffect() : none, play_());
}

}  // namespace zandolor::ui
