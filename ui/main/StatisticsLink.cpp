#include "ui/main/StatisticsLink.h"

#include <QAction>
#include <QMenu>

#include "ui/common/ErrorBox.h"
#include "ui/modules/Modules.h"

namespace zandolor::ui {

StatisticsLink::StatisticsLink(QMenu* fileMenu, std::function<const UndoLog*()> log,
                               std::function<const MainWindowLogic&()> play, QObject* parent)
    : QObject(parent), log_(std::move(log)), play_(std::move(play)) {
    fileMenu->addSeparator();
    action_ = fileMenu->addAction("Statistik …");
    action_->setObjectName("Statistik1");
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    action_->setShortcutContext(Qt::WindowShortcut);
    connect(action_, &QAction::triggered, this, &StatisticsLink::open);
}

StatisticsLink::~StatisticsLink() = default;

void StatisticsLink::sessionChanged() {
    if (window_ && window_->isVisible()) update();
}

void StatisticsLink::open() {
    if (!window_) {
        QString why;
        window_ = statisticsModule().make(why);
        if (!window_) {
            ErrorBox::show(qobject_cast<QWidget*>(parent()),
                           "Das Fenster „Statistik“ lässt sich nicht öffnen. " + why);
            return;
        }
        if (auto* main = qobject_cast<QWidget*>(parent())) window_->placeBeside(*main);
    }
    update();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void StatisticsLink::update() {
    static const std::vector<UndoLog::Line> none;
    const UndoLog* log = log_();
    window_->follow(log != nullptr ? log->inEffect() : none, play_());
}

}  // namespace zandolor::ui
