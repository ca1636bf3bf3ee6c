#pragma once

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/common/GermanQt.h"
#include "ui/main/MainWindow.h"

namespace zandolor::ui {
class StatisticsWindow;
}  // namespace zandolor::ui

namespace zandolor::ui::test {

// A main window shown and activated, so that its start sequence has run.
std::unique_ptr<MainWindow> startedWindow();

// The child of the window with this objectName.
template <class T = QWidget>
T* child(const QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

// The text of the label with this objectName in the window `w`.
QString labelText(const QWidget& w, const char* name);
// The texts of the cells of the table with this objectName in `w`, row by row.
QStringList tableCells(const QWidget& w, const char* name);

// Runs `act` on the modal window with this objectName as soon as it is open and active (within a
// nested event loop of the code under test). `done`, if given, is set once `act` has run.
void onModal(const QString& name, std::function<void(QWidget&)> act, bool* done = nullptr);

// The window "Statistik" of the main window, nullptr before it first opened.
StatisticsWindow* statisticsWindow(const MainWindow& w);
// The window "Statistik" opened through the main window's menu entry.
StatisticsWindow& openStatistics(MainWindow& w);

// Types the text into the main window's entry field and presses Enter there.
void enterResult(MainWindow& w, const QString& text, Qt::Key key = Qt::Key_Return);

// The texts the model holds equal what the widgets show: text, visibility, font colour, tick.
void verifyShowsModel(const MainWindow& w);

}  // namespace zandolor::ui::test

namespace zandolor::ui::test {
// The session files of a test program go to a folder of its own, removed at its end, and an
// unfinished session of an earlier window of the program is not continued.
void keepSessionsAside(const QString& dataFolder);
// The window "Statistik" comes from the test program itself, not from the installed module.
void linkStatisticsWindow();
// So does the window "Permanenzen auswerten".
void linkEvaluationWindow();
// And the window "Eigene Systeme".
void linkSystemsWindow();
// The manual's pages as the build copies them beside the program.
void useBuiltHelp();
// And the window "Permanenzkarte".
void linkCardWindow();
// And the window "Signale".
void linkSignalsWindow();
}  // namespace zandolor::ui::test

// A test program's main: no display is needed, whoever runs it.
#define ZANDOLOR_UI_TEST_MAIN(TestClass)                    \
    int main(int argc, char** argv) {                       \
        qputenv("QT_QPA_PLATFORM", "offscreen");            \
        QApplication app(argc, argv);                       \
        QApplication::setQuitOnLastWindowClosed(false);     \
        zandolor::ui::useGermanQtTexts();                   \
        QTemporaryDir data;                                 \
        zandolor::ui::test::keepSessionsAside(data.path()); \
        zandolor::ui::test::linkStatisticsWindow();         \
        zandolor::ui::test::linkEvaluationWindow();         \
        zandolor::ui::test::linkSystemsWindow();            \
        zandolor::ui::test::useBuiltHelp();                 \
        zandolor::ui::test::linkCardWindow();               \
        zandolor::ui::test::linkSignalsWindow();            \
        TestClass tc;                                       \
        return QTest::qExec(&tc, argc, argv);               \
    }
