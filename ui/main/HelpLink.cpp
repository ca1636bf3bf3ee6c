#include "ui/main/HelpLink.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "ui/common/Placement.h"
#include "ui/common/StayOnTop.h"

namespace zandolor::ui {

namespace {

// What a window manager's frame takes at most, before the window is framed.
constexpr QSize FrameRoom(16, 48);

// The windows by object name and the page of each.
constexpr std::pair<const char*, const char*> WindowPages[] = {
    {"TForm1", "hauptfenster.html"},
    {"TForm2", "hauptfenster.html#anfangssaldo"},
    {"TForm4", "hauptfenster.html#beenden"},
    {"TForm10", "hauptfenster.html#menue"},
    {"TForm11", "fiktiver-verlust.html"},
    {"Statistik", "statistik.html"},
    {"PermanenzenAuswerten", "auswertung.html"},
    {"EigeneSysteme", "eigene-systeme.html#liste"},
    {"SystemEditor", "eigene-systeme.html#editor"},
    {"SystemTesten", "eigene-systeme.html#testen"},
    {"Signale", "eigene-systeme.html#signale"},
    {"Permanenzkarte", "permanenzkarte.html"},
};

}  // namespace

HelpLink::HelpLink(QMenuBar* bar, QWidget* mainWindow, std::function<bool()> mainOnTop)
    : QObject(mainWindow), main_(mainWindow), mainOnTop_(std::move(mainOnTop)) {
    action_ = bar->addAction("Hilfe");
    action_->setObjectName("Hilfe1");
    action_->setToolTip("Das Handbuch (F1)");
    connect(action_, &QAction::triggered, this, [this] { open("index.html"); });
    qApp->installEventFilter(this);
}

HelpLink::~HelpLink() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

QString HelpLink::shownPage() const {
    return window_ != nullptr && window_->isVisible() ? window_->page() : QString();
}

QString HelpLink::pageFor(const QWidget* window) {
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        if (w->objectName() == "Hilfe") return {};  // F1 in the help itself: the page it shows
        for (const auto& [name, page] : WindowPages)
            if (w->isWindow() && w->objectName() == QLatin1String(name)) return page;
    }
    return QStringLiteral("index.html");
}

void HelpLink::open(const QString& page) {
    if (window_ == nullptr) {
        window_ = new HelpWindow(main_);
        connect(window_, &HelpWindow::pageChanged, this, &HelpLink::pageShown);
        // No taller or wider than the screen, with room for a frame not yet known.
        const QRect area = availableAreaAt(main_->frameGeometry().center());
        if (!area.isEmpty()) window_->resize(window_->size().boundedTo(area.size() - FrameRoom));
        placeBesideMain(*window_, *main_, false);
    }
    // A modal dialog takes every input of the other windows: the help opens as its window then,
    // and goes back to the main window when the dialog closes.
    QWidget* modal = QApplication::activeModalWidget();
    moveTo(modal != nullptr ? modal : main_);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        QWidget* back =
            dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : main_;
        connect(
            dialog, &QDialog::finished, this,
            [this, back = QPointer<QWidget>(back)] {
                moveTo(main_);
                // The keys go back to the window the dialog was opened from, as without help.
                if (back != nullptr)
                    QTimer::singleShot(0, back, [back] { back->activateWindow(); });
            },
            Qt::SingleShotConnection);
    }
    if (!page.isEmpty()) window_->showPage(page);
    showInView();
    window_->raise();
    window_->activateWindow();
    Q_EMIT pageShown();
}

void HelpLink::moveTo(QWidget* owner) {
    if (window_ == nullptr || window_->parentWidget() == owner) return;
    const QRect place = window_->geometry();
    const bool shown = window_->isVisible();
    window_->setParent(owner, window_->windowFlags());
    window_->setGeometry(place);
    if (!shown) return;
    // Shown again where it was, without taking the keys from the window the player is in.
    window_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    showInView();
    window_->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void HelpLink::showInView() {
    // Transient for its owner, so that the window manager keeps it above the owner, and in the
    // main window's band.
    window_->winId();
    if (QWindow* owner = window_->parentWidget()->window()->windowHandle())
        window_->windowHandle()->setTransientParent(owner);
    window_->show();
    setStayOnTop(*window_, mainOnTop_());
}

bool HelpLink::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !w->isWindow()) return false;
    open(pageFor(w));
    return true;
}

}  // namespace zandolor::ui
