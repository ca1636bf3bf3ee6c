#include "ui/main/MainWindow.h"
#include "ui/main/ScreenReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "core/Game.h"
#include "core/Glossary.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/Fonts.h"
#include "ui/common/Placement.h"
#include "ui/common/PlainDialog.h"
#include "ui/common/ShortDate.h"
#include "ui/common/StayOnTop.h"
#include "ui/common/Widgets.h"
#include "ui/main/AboutBox.h"
#include "ui/main/FieldDialog.h"
#include "ui/main/HelpLink.h"
#include "ui/main/QuitDialog.h"
#include "ui/main/WidgetDump.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::ui {

namespace {

// The focus order of the main window's controls.
constexpr El kTabOrder[] = {
    EntryField,     OkButton,    StayOnTopButton, NormalBandButton, ResetButton,
    DistinctRunBox, SleepersBox, FavouritesBox,   TwinsButton,      WaitForFictitiousLossBox};

// The window's designed outer size.
constexpr QSize kOuterSize(216, 653);
// Where its frame's top-left corner is placed on the screen.
constexpr QPoint kPlace(930, 4);

// The lower edge of the lowest control of the client area.
int lowestControlBottom(const QWidget& client) {
    int bottom = 0;
    for (const QWidget* w : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    return bottom;
}

Panel* makeBackground(QWidget* window) {
    auto* background = new Panel(window, false);
    background->setObjectName("TForm1Client");
    return background;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), input_(*this), client_(makeBackground(this)), view_(client_) {
    setObjectName("TForm1");
    setWindowTitle("zando-lor Merlon Version");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setCentralWidget(client_);
    createMenu();
    resize(clientSizeFor(kOuterSize).width(), windowHeight());
    placeOnScreen(*this, kPlace, outerSizeEstimate());
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(view_.widget(kTabOrder[i - 1]), view_.widget(kTabOrder[i]));
    connectControls();
    render();
    view_.fitCaptions();
    describeForScreenReaders(view_);
    view_.entryField()->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

int MainWindow::windowHeight() const {
    // The designed height, or more where the menu bar leaves too little room below it for the
    // lowest control (the side column's last label).
    const int menu = menuBar()->sizeHint().height();
    return menu +
           std::max(clientSizeFor(kOuterSize).height() - menu, lowestControlBottom(*client_));
}

QSize MainWindow::outerSizeEstimate() const {
    return (size() + (kOuterSize - clientSizeFor(kOuterSize))).expandedTo(kOuterSize);
}

void MainWindow::createMenu() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("Datei");
    file->setObjectName("Datei1");
    file->setFont(windowFont());  // a popup is a window of its own and inherits no font
    file->menuAction()->setObjectName("Datei1");
    const auto item = [this](QMenu* menu, const char* name, const QString& text,
                             WindowCommand command) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
    };
    item(file, "Anfangssaldoeingeben1", "1. Anfangssaldo eingeben",
         WindowCommand::OpenStartingBalance);
    item(file, "N2Sp1", "2. Fiktiven Verlust festlegen", WindowCommand::OpenFictitiousLoss);
    item(file, "Beenden1", "Beenden", WindowCommand::OpenQuit);
    createSession(file);
    QAction* blank = bar->addAction(QString(29, QLatin1Char(' ')));  // an empty gap, no command
    blank->setObjectName("Info1");
    QAction* info = bar->addAction("Info");
    info->setObjectName("Info2");
    connect(info, &QAction::triggered, this, [this] { runCommand(WindowCommand::OpenAbout); });
    help_ = new HelpLink(bar, this, [this] { return stayOnTop_; });  // after the designed entries
    if (dump_ != nullptr) connect(help_, &HelpLink::pageShown, dump_, &WidgetDump::schedule);
}

void MainWindow::connectControls() {
    const auto onClick = [this](El e, const PlayerAction& action) {
        connect(view_.button(e), &QPushButton::clicked, this, [this, action] { apply(action); });
    };
    const auto onCommand = [this](El e, WindowCommand command) {
        connect(view_.button(e), &QPushButton::clicked, this,
                [this, command] { runCommand(command); });
    };
    onClick(OkButton, PlayerAction::ok());
    onCommand(StayOnTopButton, WindowCommand::StayOnTop);
    onCommand(NormalBandButton, WindowCommand::NormalBand);
    onClick(ResetButton, PlayerAction::reset());
    onClick(TwinsButton, PlayerAction::setTwins());
    const auto panel4Click = [this] { runCommand(WindowCommand::FocusEntry); };
    client_->onClick = panel4Click;
    view_.panel(ColumnPanel)->onClick = panel4Click;
    view_.panel(GridPanel)->onClick = panel4Click;
    connect(view_.entryField(), &QLineEdit::textEdited, this,
            [this](const QString& text) { input_.apply(PlayerAction::type(text.toStdString())); });
    for (int n = 1; n <= CheckBoxCount; ++n) {
        connect(view_.checkBox(checkBox(n)), &QCheckBox::clicked, this, [this, n](bool on) {
            input_.apply(PlayerAction::check(n, on));
            session_->actionDone(PlayerAction::check(n, on),
                                 view_.entryField()->text().toStdString());
        });
    }
}

void MainWindow::run(const std::function<void()>& command) {
    collectInput();
    command();
    render();
}

void MainWindow::apply(const PlayerAction& action) {
    const std::string entry = view_.entryField()->text().toStdString();
    run([this, &action] { input_.apply(action); });
    session_->actionDone(action, entry);
}

void MainWindow::runCommand(WindowCommand command) {
    menuDialog_ = command == WindowCommand::OpenStartingBalance ||
                  command == WindowCommand::OpenFictitiousLoss;
    run([this, command] { input_.run(command); });
    menuDialog_ = false;
}

// The entry field and the check boxes as the player left them, where the core holds another.
void MainWindow::collectInput() {
    const MainWindowLogic& core = input_.logic();
    const std::string entry = view_.entryField()->text().toStdString();
    if (core.window.text(EntryField) != entry) input_.apply(PlayerAction::type(entry));
    for (int n = 1; n <= CheckBoxCount; ++n) {
        const bool ticked = view_.checkBox(checkBox(n))->isChecked();
        if (core.window.ticked(checkBox(n)) != ticked) input_.apply(PlayerAction::check(n, ticked));
    }
}

void MainWindow::render() {
    const MainWindowLogic& core = input_.logic();
    view_.render(core.window);
    // A hidden dialog's field shows what the core holds for it (after a rebuild, or after the
    // after-hit rules wrote the balance into it), ready for its next opening; a dialog not built
    // yet loads its field when it first opens.
    if (startingBalanceDialog_ && !startingBalanceDialog_->isVisible())
        startingBalanceDialog_->load(QString::fromStdString(core.startingBalanceDialog.field));
    if (fictitiousLossDialog_ && !fictitiousLossDialog_->isVisible())
        fictitiousLossDialog_->load(QString::fromStdString(core.fictitiousLossDialog.field));
    if (dump_ != nullptr) dump_->schedule();
}

void MainWindow::showModal(Dialog d) {
    QDialog* dlg = dialog(d);
    if (dlg->isVisible()) return;
    render();  // the player sees the window as it stands while the dialog is open
    const MainWindowLogic& core = input_.logic();
    if (d == Dialog::StartingBalance) {
        startingBalanceDialog().load(QString::fromStdString(core.startingBalanceDialog.field));
        input_.dialogOpened(d);
    } else if (d == Dialog::FictitiousLoss) {
        fictitiousLossDialog().load(QString::fromStdString(core.fictitiousLossDialog.field));
        fictitiousLossDialog().field()->setFocus(Qt::OtherFocusReason);
    }
    const bool withField = d == Dialog::StartingBalance || d == Dialog::FictitiousLoss;
    if (withField) session_->dialogOpening(d, menuDialog_);
    const int result = dlg->exec();
    if (withField) session_->dialogClosed(d, result == QDialog::Accepted);
}

void MainWindow::closeDialog(Dialog d) {
    // A dialog not built yet has never been open.
    const bool built = (d == Dialog::StartingBalance && startingBalanceDialog_) ||
                       (d == Dialog::Quit && quitDialog_) || (d == Dialog::About && aboutBox_) ||
                       (d == Dialog::FictitiousLoss && fictitiousLossDialog_);
    if (built && dialog(d)->isVisible()) dialog(d)->done(QDialog::Accepted);
}

void MainWindow::showError(const std::string& text) {
    render();  // what the failed command did before the failure is shown behind the box
    QWidget* parent = QApplication::activeModalWidget();
    ErrorBox::show(parent ? parent : this, QString::fromStdString(text));
}

void MainWindow::requestFocus(FocusTarget target) {
    // A widget of an inactive window becomes that window's focus widget and gets the focus
    // when the window is active again.
    switch (target) {
        case FocusTarget::MainEntry:
            view_.entryField()->setFocus(Qt::OtherFocusReason);
            break;
        case FocusTarget::StartingBalanceField:
            startingBalanceDialog().field()->setFocus(Qt::OtherFocusReason);
            break;
        case FocusTarget::FictitiousLossField:
            fictitiousLossDialog().field()->setFocus(Qt::OtherFocusReason);
            break;
    }
}

void MainWindow::setStayOnTop(bool on) {
    stayOnTop_ = on;
    ui::setStayOnTop(*this, on);
}

std::string MainWindow::shortDateToday() {
    return ui::shortDateToday();
}

bool MainWindow::event(QEvent* e) {
    const bool result = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate && !input_.logic().started()) {
        placeOnScreen(*this, kPlace, QSize());  // now with the window manager's frame
        input_.start();                         // the start sequence, at the first activation only
        render();
        session_->started();
    }
    return result;
}

void MainWindow::closeEvent(QCloseEvent* e) {
    session_->ending();  // the program's own quit paths: the close box and "Beenden"
    QMainWindow::closeEvent(e);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // Enter presses the focused push button; on any other control it runs "OK".
    e->accept();
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
        b->click();
        return;
    }
    view_.button(OkButton)->click();
}

}  // namespace zandolor::ui
