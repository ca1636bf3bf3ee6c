/*
 * Connects a menu entry to a window that is created on first use and then kept. Nothing of the
 * session is stored here: the three callbacks are asked anew at each update, so the window gets
 * the state of that moment.
 */
#include "ui/main/CardLink.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>

#include "ui/main/WindowLink.h"

namespace zandolor::ui {

namespace {

// The day a session began, from its file's name ("2026-12-15_19-52-03.session"); today for a
// session not yet written or a file named otherwise.
QDate sessionDay(const QString& file) {
    // An empty or differently named file gives an invalid date, which selects today.
    const QDate day = QDate::fromString(QFileInfo(file).completeBaseName().left(10), "yyyy-MM-dd");
    return day.isValid() ? day : QDate::currentDate();
}

}  // namespace

CardLink::CardLink(QMenu* fileMenu, std::function<const UndoLog*()> log,
                   std::function<const MainWindowLogic&()> play, std::function<QString()> file,
                   QObject* parent)
    : QObject(parent), log_(std::move(log)), play_(std::move(play)), file_(std::move(file)) {
    action_ = fileMenu->addAction("Permanenzkarte …");
    action_->setObjectName("Permanenzkarte1");
    connect(action_, &QAction::triggered, this, &CardLink::open);
}

CardLink::~CardLink() = default;

void CardLink::sessionChanged() {
    // A hidden window is skipped, because open() updates it before showing it.
    if (window_ && window_->isVisible()) update();
}

void CardLink::open() {
    if (!window_) {
        window_ = makeBesideMain(cardModule(), *this, "Permanenzkarte");
        // Without a window the entry does nothing, and the next click tries again.
        if (!window_) return;
    }
    update();
    bringToFront(*window_);
}

// Needs window_ to be set; both callers test that first.
void CardLink::update() {
    window_->follow(linesInEffect(log_()), play_(), sessionDay(file_()));
}

}  // namespace zandolor::ui
