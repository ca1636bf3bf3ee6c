#include "ui/main/EvaluationLink.h"

#include <QAction>
#include <QMenu>

#include "ui/common/ErrorBox.h"
#include "ui/modules/EvaluationView.h"
#include "ui/modules/Modules.h"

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
        QString why;
        window_ = evaluationModule().make(why);
        if (!window_) {
            ErrorBox::show(qobject_cast<QWidget*>(parent()),
                           "Das Fenster „Permanenzen auswerten“ lässt sich nicht öffnen. " + why);
            return;
        }
        window_->setSessionSpins(sessionSpins_);
        if (auto* main = qobject_cast<QWidget*>(parent())) window_->placeBeside(*main);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace zandolor::ui
