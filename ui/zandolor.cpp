/*
 * Joins the Qt main window to the play core in both directions. Menu items, buttons and panel
 * clicks go through run(), which copies the widgets' input into the core's model, calls the core's
 * handler and redraws. In the other direction the core calls the WindowSystem methods to open or
 * close dialogs, show errors and move the focus. Dialogs are created on first use and then kept;
 * their edits go straight into the core's form fields, and OK runs the core's handler followed by
 * a redraw. The core's start sequence waits for the window's first activation.
 */
#include "zandolor.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "ErrorBox.h"
#include "Fonts.h"
#include "Placement.h"
#include "PlainDialog.h"
#include "ShortDate.h"
#include "StayOnTop.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Widgets.h"

namespace zandolor::gui {

namespace {

// The focus order of the main window's controls.
constexpr El kTabOrder[] = {El::Edit1,    El::Button1,   El::Button2,   El::Button3,
                            El::Button4,  El::CheckBox1, El::CheckBox3, El::CheckBox4,
                            El::Button43, El::CheckBox2};

// The window's designed outer size.
constexpr QSize kOuterSize(216, 653);
// Where its frame's top-left corner is placed on the screen.
constexpr QPoint kPlace(930, 4);

// The lower edge of the lowest control of the client area.
int lowestControlBottom(const QWidget& client) {
    // QRect::bottom() is top + height - 1, hence the added 1: a control at y 600 with height 17
    // yields 617. Only direct children count, because their geometry is in the client's own
    // coordinates. With no children the result is 0.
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

// The members are built in the order the header declares them: the core gets this window as its
// window system, then the background panel is made, and the view is built on that panel. Moving
// view_ above client_ in the header would hand it an unset pointer.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), form_(*this), client_(makeBackground(this)), view_(client_) {
    setObjectName("TForm1");
    setWindowTitle("zando-lor Merlon Version");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setCentralWidget(client_);
    createMenu();
    // Needs the menu and the controls in place, because windowHeight() measures both.
    resize(clientSizeFor(kOuterSize).width(), windowHeight());
    placeOnScreen(*this, kPlace, outerSizeEstimate());
    // Links neighbours pairwise, Edit1 to Button1, then Button1 to Button2 and so on, which makes
    // one chain of the whole array.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(view_.widget(kTabOrder[i - 1]), view_.widget(kTabOrder[i]));
    connectControls();
    render();
    view_.fitCaptions();
    view_.edit1()->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

int MainWindow::windowHeight() const {
    // The designed height, or more where the menu bar leaves too little room below it for the
    // lowest control (the side column's last label).
    const int menu = menuBar()->sizeHint().height();
    // Suppose the designed client height is 620 and the menu takes 22. A lowest control ending at
    // 610 gives 22 + max(598, 610) = 632, while one ending at 590 leaves the height at 620.
    return menu +
           std::max(clientSizeFor(kOuterSize).height() - menu, lowestControlBottom(*client_));
}

QSize MainWindow::outerSizeEstimate() const {
    // Adds the designed frame allowance, outer minus client size, to the current size. The result
    // is never smaller than 216 by 653.
    return (size() + (kOuterSize - clientSizeFor(kOuterSize))).expandedTo(kOuterSize);
}

void MainWindow::createMenu() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("Datei");
    file->setObjectName("Datei1");
    file->setFont(windowFont());  // a popup is a window of its own and inherits no font
    file->menuAction()->setObjectName("Datei1");
    const auto item = [this](QMenu* menu, const char* name, const QString& text,
                             void (TForm1::*command)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        // The member pointer is captured by value because the connection outlives createMenu().
        // The inner lambda may capture by reference, since run() calls it before returning.
        connect(a, &QAction::triggered, this,
                [this, command] { run([&] { (form_.*command)(); }); });
    };
    item(file, "Anfangssaldoeingeben1", "1. Anfangssaldo eingeben",
         &TForm1::Anfangssaldoeingeben1Click);
    item(file, "N2Sp1", "2. Fiktiven Verlust festlegen", &TForm1::N2Sp1Click);
    item(file, "Beenden1", "Beenden", &TForm1::Beenden1Click);
    QAction* blank = bar->addAction(QString(29, QLatin1Char(' ')));  // an empty gap, no command
    blank->setObjectName("Info1");
    QAction* info = bar->addAction("Info");
    info->setObjectName("Info2");
    connect(info, &QAction::triggered, this, [this] { run([this] { form_.Info2Click(); }); });
}

void MainWindow::connectControls() {
    const auto onClick = [this](El e, void (TForm1::*command)()) {
        connect(view_.button(e), &QPushButton::clicked, this,
                [this, command] { run([&] { (form_.*command)(); }); });
    };
    onClick(El::Button1, &TForm1::Button1Click);
    onClick(El::Button2, &TForm1::Button2Click);
    onClick(El::Button3, &TForm1::Button3Click);
    onClick(El::Button4, &TForm1::Button4Click);
    onClick(El::Button43, &TForm1::Button43Click);
    // The bare background, Panel1 and Panel4 share one command, so a click on any of these
    // surfaces has the same effect.
    const auto panel4Click = [this] { run([this] { form_.Panel4Click(); }); };
    client_->onClick = panel4Click;
    view_.panel(El::Panel1)->onClick = panel4Click;
    view_.panel(El::Panel4)->onClick = panel4Click;
    // textEdited fires for the user's typing but not for setText(), so a redraw that sets the text
    // does not feed back into the model. The check boxes below use clicked instead of toggled for
    // the same reason.
    connect(view_.edit1(), &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.ui.setText(El::Edit1, text.toStdString()); });
    for (El e : {El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4}) {
        connect(view_.checkBox(e), &QCheckBox::clicked, this,
                [this, e](bool on) { form_.ui.setTicked(e, on); });
    }
}

Form2Dialog& MainWindow::form2() const {
    if (form2_) return *form2_;
    // The accessor is const so that dialog() can be, yet the new dialog needs a non-const parent.
    // That parent also owns it, so the raw pointer is not deleted here.
    auto* self = const_cast<MainWindow*>(this);
    form2_ = new Form2Dialog(self);
    connect(form2_, &FieldDialog::edited, self,
            [self](const QString& text) { self->form_.Form2.Edit1 = text.toStdString(); });
    connect(form2_, &FieldDialog::okClicked, self, [self] {
        // The field is copied once more before the handler runs, so the core works with the text
        // on screen even if it was set without an edited signal.
        self->form_.Form2.Edit1 = self->form2_->field()->text().toStdString();
        self->form_.Form2.Button1Click();
        self->render();
    });
    return *form2_;
}

Form4Dialog& MainWindow::form4() const {
    if (form4_) return *form4_;
    auto* self = const_cast<MainWindow*>(this);
    form4_ = new Form4Dialog(self);
    // "Beenden" closes the main window, which ends the program; the dialog then closes itself.
    connect(form4_, &Form4Dialog::quitRequested, self, &QWidget::close);
    return *form4_;
}

Form10Dialog& MainWindow::form10() const {
    if (!form10_) form10_ = new Form10Dialog(const_cast<MainWindow*>(this));
    return *form10_;
}

Form11Dialog& MainWindow::form11() const {
    if (form11_) return *form11_;
    auto* self = const_cast<MainWindow*>(this);
    form11_ = new Form11Dialog(self);
    connect(form11_, &FieldDialog::edited, self,
            [self](const QString& text) { self->form_.Form11.Edit1 = text.toStdString(); });
    connect(form11_, &FieldDialog::okClicked, self, [self] {
        self->form_.Form11.Edit1 = self->form11_->field()->text().toStdString();
        self->form_.Form11.Button1Click();
        self->render();
    });
    return *form11_;
}

QDialog* MainWindow::dialog(Dialog d) const {
    switch (d) {
        case Dialog::TForm2:
            return &form2();
        case Dialog::TForm4:
            return &form4();
        case Dialog::TForm10:
            return &form10();
        case Dialog::TForm11:
            return &form11();
    }
    // Reached only by a value that none of the cases names. A new Dialog value needs its own case,
    // since showModal() dereferences the result.
    return nullptr;
}

void MainWindow::run(const std::function<void()>& command) {
    collectInput();
    // A command that opens a dialog returns only after the dialog has closed, so the redraw below
    // also shows what happened in it.
    command();
    render();
}

void MainWindow::collectInput() {
    // Reads the widgets again although their signals already update the model: a change made by
    // program code emits none of those signals, and the redraw that follows would work from the
    // old value.
    form_.ui.setText(El::Edit1, view_.edit1()->text().toStdString());
    for (El e : {El::CheckBox1, El::CheckBox2, El::CheckBox3, El::CheckBox4})
        form_.ui.setTicked(e, view_.checkBox(e)->isChecked());
}

void MainWindow::render() {
    view_.render(form_.ui);
}

void MainWindow::showModal(Dialog d) {
    QDialog* dlg = dialog(d);
    // A dialog already on screen is left alone; a second exec() would nest another event loop on
    // it.
    if (dlg->isVisible()) return;
    render();  // the player sees the window as it stands while the dialog is open
    if (d == Dialog::TForm2) {
        // The stored text goes into the field before the core's activation handler runs. The
        // dialogs without a field skip this and open directly.
        form2().load(QString::fromStdString(form_.Form2.Edit1));
        form_.Form2.FormActivate();
    } else if (d == Dialog::TForm11) {
        form11().load(QString::fromStdString(form_.Form11.Edit1));
        form11().field()->setFocus(Qt::OtherFocusReason);
    }
    dlg->exec();
}

void MainWindow::closeDialog(Dialog d) {
    // A dialog not built yet has never been open.
    const bool built = (d == Dialog::TForm2 && form2_) || (d == Dialog::TForm4 && form4_) ||
                       (d == Dialog::TForm10 && form10_) || (d == Dialog::TForm11 && form11_);
    if (built && dialog(d)->isVisible()) dialog(d)->done(QDialog::Accepted);
}

void MainWindow::showError(const std::string& text) {
    render();  // what the failed command did before the failure is shown behind the box
    // With a dialog open the box belongs to that dialog and stands above it; otherwise it belongs
    // to the main window.
    QWidget* parent = QApplication::activeModalWidget();
    ErrorBox::show(parent ? parent : this, QString::fromStdString(text));
}

void MainWindow::requestFocus(FocusTarget target) {
    // A widget of an inactive window becomes that window's focus widget and gets the focus
    // when the window is active again.
    switch (target) {
        case FocusTarget::MainEdit1:
            view_.edit1()->setFocus(Qt::OtherFocusReason);
            break;
        case FocusTarget::Form2Edit1:
            // Builds the dialog if it does not exist yet, so the request also works before its
            // first opening.
            form2().field()->setFocus(Qt::OtherFocusReason);
            break;
        case FocusTarget::Form11Edit1:
            form11().field()->setFocus(Qt::OtherFocusReason);
            break;
    }
}

void MainWindow::setStayOnTop(bool on) {
    // Records the request, not whether the window manager granted it.
    stayOnTop_ = on;
    gui::setStayOnTop(*this, on);
}

std::string MainWindow::shortDateToday() {
    // The namespace prefix is essential: the bare name would find this member and recurse without
    // end.
    return gui::shortDateToday();
}

bool MainWindow::event(QEvent* e) {
    const bool result = QMainWindow::event(e);
    // Activation also comes back after a dialog closes or the user switches programs; started()
    // keeps those from running the start sequence again. The base class has handled the event by
    // then.
    if (e->type() == QEvent::WindowActivate && !form_.started()) {
        placeOnScreen(*this, kPlace, QSize());  // now with the window manager's frame
        form_.FormActivate();                   // the start sequence, at the first activation only
        render();
    }
    return result;
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // Enter presses the focused push button; on any other control it runs "OK".
    e->accept();
    // click() emits the same signal as the mouse, so Enter takes the normal path through run(). A
    // disabled button ignores it.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
        b->click();
        return;
    }
    view_.button(El::Button1)->click();
}

}  // namespace zandolor::gui
