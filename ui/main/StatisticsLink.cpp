#include "ui/main/StatisticsLink.h"

#include <QAction>
#include <QMenu>

#include "ui/main/WindowLink.h"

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
        window_ = makeBesideMain(statisticsModule(), *this, "Statistik");
        if (!window_) return;
    }
    update();
    bringToFront(*window_);
}

void StatisticsLink::update() {
    window_->follow(linesInEffect(log_()), play_());
}

}  // namespace zandolor::ui
