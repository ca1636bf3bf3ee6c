#include "ui/main/SignalsLink.h"

#include <QAction>
#include <QMenu>

#include "ui/main/WindowLink.h"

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
        window_ = makeBesideMain(signalsModule(), *this, "Signale");
        if (!window_) return;
    }
    update();
    bringToFront(*window_);
}

void SignalsLink::update() {
    window_->follow(linesInEffect(log_()), play_());
}

}  // namespace zandolor::ui
