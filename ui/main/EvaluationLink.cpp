#include "ui/main/EvaluationLink.h"

#include <QAction>
#include <QMenu>

#include "ui/common/ErrorBox.h"
#include "ui/modules/EvaluationView.h"
#include "ui/modules/ModuleLoader.h"

namespace zandolor::ui {

namespace {
EvaluationViewMaker linkedMaker = nullptr;
}  // namespace

std::unique_ptr<EvaluationView> newEvaluationView(QString& error) {
    return newModuleView(linkedMaker, QStringLiteral("zandolor-evaluation.so"),
                         ZANDOLOR_EVALUATION_ENTRY, error);
}

void useEvaluationViewMaker(EvaluationViewMaker maker) {
    linkedMaker = maker;
}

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
        window_ = newEvaluationView(why);
        if (!window_) {
            ErrorBox::show(qobject_cast<QWidget*>(parent()),
                           "Das Fenster „Permanenzen auswerten“ lässt sich nicht öffnen. " + why);
            return;
        }
        window_->setSessionSpins(sessionSpins_);
        if (auto* main = qobject_cast<QWidget*>(parent()))
            window_->placeBeside(main->frameGeometry());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace zandolor::ui
