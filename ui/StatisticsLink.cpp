/*
 * Adds a menu entry that opens one statistics window, built at the first use and kept for later
 * ones. The log and the game are fetched through the two callbacks at each update, so nothing of a
 * session is held here between updates.
 */
#include "ui/StatisticsLink.h"

#include <QAction>
#include <QMenu>

#include "ui/StatisticsWindow.h"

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
    // A hidden window is skipped; open() updates before it shows the window, so it catches up
    // then.
    if (window_ && window_->isVisible()) update();
}

void StatisticsLink::open() {
    if (!window_) window_ = std::make_unique<StatisticsWindow>();
    update();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void StatisticsLink::update() {
    static const std::vector<UndoLog::Line> none;
    // Null means there is no log; the window then gets an empty list.
    const UndoLog* log = log_();
    window_->follow(log != nullptr ? log->inEffect() : none, play_());
}

}  // namespace zandolor::ui
