/*
 * Connects a menu entry with its shortcut to a window that is created on first use; later calls
 * only bring the same window to the front.
 */
#include "ui/main/EvaluationLink.h"

#include <QAction>
#include <QMenu>

#include "ui/main/WindowLink.h"
#include "ui/modules/EvaluationView.h"

namespace zandolor::ui {

EvaluationLink::EvaluationLink(QMenu* fileMenu,
                               std::function<std::vector<std::int32_t>()> sessionSpins,
                               QObject* parent)
    : QObject(parent), sessionSpins_(std::move(sessionSpins)) {
    action_ = fileMenu->addAction("Permanenzen auswerten …");
    action_->setObjectName("PermanenzenAuswerten1");
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action_->setShortcutContext(Qt::WindowShortcut);
    connect(action_, &QAction::triggered, this, &EvaluationLink::open);
}

EvaluationLink::~EvaluationLink() = default;

void EvaluationLink::open() {
    if (!window_) {
        window_ = makeBesideMain(evaluationModule(), *this, "Permanenzen auswerten");
        // If the window could not be made, the pointer stays null and the next call tries again.
        if (!window_) return;
        // Hands over the callback rather than a list, once per window, so the spins need not be
        // fetched here.
        window_->setSessionSpins(sessionSpins_);
    }
    bringToFront(*window_);
}

}  // namespace zandolor::ui
