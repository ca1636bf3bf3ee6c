/*
 * Lets the window tests run in one process and drive the windows as a player would. The test main
 * first redirects the session data and gives the modules makers that build their windows directly,
 * before the test object exists. A test can then take a window from startedWindow(), act on it
 * with enterResult() or openStatistics(), and read the outcome through labelText(), tableCells()
 * or verifyShowsModel(). onModal() has to be called before the action that opens the dialog, since
 * that action blocks until the dialog closes.
 */
#include "tests/ui/UiTest.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "ui/card/CardWindow.h"
#include "ui/evaluation/EvaluationWindow.h"
#include "ui/main/HelpWindow.h"
#include "ui/main/StatisticsLink.h"
#include "ui/modules/Modules.h"
#include "ui/session/SessionKeeper.h"
#include "ui/signals/SignalsWindow.h"
#include "ui/statistics/StatisticsWindow.h"
#include "ui/systems/SystemsWindow.h"

namespace zandolor::ui::test {

void keepSessionsAside(const QString& dataFolder) {
    qputenv("XDG_DATA_HOME", dataFolder.toUtf8());
    SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
}

void linkStatisticsWindow() {
    statisticsModule().useMaker([]() -> StatisticsView* { return new StatisticsWindow; });
}

void linkEvaluationWindow() {
    evaluationModule().useMaker([]() -> EvaluationView* { return new EvaluationWindow; });
}

void linkSystemsWindow() {
    systemsModule().useMaker([]() -> SystemsView* { return new SystemsWindow; });
}

void useBuiltHelp() {
    HelpWindow::useFolder(ZANDOLOR_HELP_BUILD_DIR);
}

void linkCardWindow() {
    cardModule().useMaker([]() -> CardView* { return new CardWindow; });
}

void linkSignalsWindow() {
    signalsModule().useMaker([]() -> SignalsView* { return new SignalsWindow; });
}

StatisticsWindow* statisticsWindow(const MainWindow& w) {
    return qobject_cast<StatisticsWindow*>(w.statistics().window());
}

StatisticsWindow& openStatistics(MainWindow& w) {
    // The result is dereferenced at once, so the menu entry must be enabled and must create the
    // window before trigger() returns.
    w.findChild<QAction*>("Statistik1")->trigger();
    return *statisticsWindow(w);
}

QStringList tableCells(const QWidget& w, const char* name) {
    QStringList out;
    auto* t = w.findChild<QTableWidget*>(name);
    // An empty cell adds an empty string, so positions stay fixed: cell (r, c) is entry r *
    // columnCount + c, in a three-column table (1, 2) is entry 5.
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            out << (t->item(r, c) != nullptr ? t->item(r, c)->text() : QString());
    return out;
}

std::unique_ptr<MainWindow> startedWindow() {
    auto w = std::make_unique<MainWindow>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("main window did not become active");
    return w;
}

QString labelText(const QWidget& w, const char* name) {
    auto* l = child<QLabel>(w, name);
    // A missing label gives a text with its name, so a comparison fails readably instead of
    // crashing.
    return l ? l->text() : QString("<no label %1>").arg(name);
}

void onModal(const QString& name, std::function<void(QWidget&)> act, bool* done) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act), done] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->objectName() != name) return;
        // The player acts once the window has been activated (and has set its focus).
        if (!modal->isActiveWindow()) return;
        // Stopped before `act`, which may run an event loop of its own in which the timer would
        // fire again and act twice. Deletion is deferred because the timer owns the lambda that is
        // still running.
        timer->stop();
        timer->deleteLater();
        act(*modal);
        if (done) *done = true;
        // A failed check inside `act` leaves it early: close the window so that the code under
        // test can go on and the failure gets reported.
        if (QApplication::activeModalWidget() == modal && modal->isVisible()) modal->close();
    });
    timer->start();
}

void enterResult(MainWindow& w, const QString& text, Qt::Key key) {
    auto* edit = child<QLineEdit>(w, "Edit1");
    edit->setFocus();
    // Typing replaces the selection; with an empty `text` nothing is typed and the old entry is
    // confirmed again.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

void verifyShowsModel(const MainWindow& w) {
    const MainWindowModel& model = w.core().window;
    for (int i = 0; i < ElementCount; ++i) {
        const El e = static_cast<El>(i);
        QWidget* widget = w.view().widget(e);
        if (!widget) continue;
        const QString name = widget->objectName();
        const QString text = QString::fromStdString(std::string(model.text(e)));
        // isHidden() tells only whether the widget itself is hidden; isVisible() would also be
        // false below a hidden parent. A failed check leaves this function, not the calling test.
        QVERIFY2(widget->isHidden() != model.visible(e), qPrintable(name));
        if (auto* l = qobject_cast<QLabel*>(widget)) {
            QVERIFY2(l->text() == text, qPrintable(name + ": " + l->text() + " / " + text));
            const FontColour c = model.colour(e);
            const QColor expected = c.isDefault ? QColor(Qt::black) : QColor(c.r, c.g, c.b);
            QVERIFY2(l->palette().color(QPalette::WindowText) == expected, qPrintable(name));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QVERIFY2(edit->text() == text, qPrintable(name));
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            QVERIFY2(box->text() == text && box->isChecked() == model.ticked(e), qPrintable(name));
        } else if (auto* b = qobject_cast<QPushButton*>(widget)) {
            QVERIFY2(b->text() == text, qPrintable(name));
        }
    }
}

}  // namespace zandolor::ui::test
