// Windows open at their designed place when they fit the screen's available area, otherwise
// moved just enough to lie wholly on it; the windows beside the main window open beside it and
// beside each other. (tests/ui/x11_placement_test.sh checks the real frames
// under a window manager at 1024x768 and 1920x1080.)
#include <QAction>
#include <QDialog>
#include <QScreen>

#include "tests/ui/UiTest.h"
#include "ui/common/Placement.h"

using namespace zandolor;
using namespace zandolor::ui;
using namespace zandolor::ui::test;

// Data rows of main window, outer size and screen area go into the placement functions, and the
// resulting point or rectangle must match exactly. Qt Test pairs a slot with the slot of the same
// name plus "_data" and runs it once per row, so column names and types must agree with the QFETCH
// lines. The three table tests are pure geometry and need no window; the last test starts the real
// main window, opens dialogs through its menu actions and checks their frames against the screen.
class PlacementTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void placeWithinTheArea_data() {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect mainWindow(930, 4, 216, 653);
        QTest::newRow("fits 1920x1080: designed place")
            << mainWindow << QRect(0, 0, 1920, 1080) << QPoint(930, 4);
        QTest::newRow("fits exactly") << mainWindow << QRect(0, 0, 1146, 657) << QPoint(930, 4);
        // The right edge would be 930 + 216 = 1146, past 1024, so x becomes 1024 - 216 = 808; y =
        // 4 already fits and stays.
        QTest::newRow("1024x768: left just enough")
            << mainWindow << QRect(0, 0, 1024, 768) << QPoint(808, 4);
        QTest::newRow("800x600: left and up")
            << mainWindow << QRect(0, 0, 800, 600) << QPoint(584, 0);
        QTest::newRow("panel at the top")
            << mainWindow << QRect(0, 30, 1920, 1050) << QPoint(930, 30);
        // Areas may start at negative coordinates: this one ends at x = 0, while the window would
        // reach -50 + 169 = 119, so it moves to -169.
        QTest::newRow("second screen on the left")
            << QRect(-50, 4, 169, 121) << QRect(-1280, 0, 1280, 1024) << QPoint(-169, 4);
        // Moving left to fit would give 200 - 216 = -16; the area's top-left wins, so the start of
        // the window stays visible.
        QTest::newRow("larger than the area: top-left on it")
            << mainWindow << QRect(0, 0, 200, 500) << QPoint(0, 0);
    }
    void placeWithinTheArea() {
        QFETCH(QRect, outer);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(placeWithin(outer, available), expected);
    }

    // The window "Statistik" opens beside the main window, shrunk to the room there when needed.
    void placeBesideTheMainWindow_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect designed(930, 4, 216, 653), leftEdge(0, 0, 216, 653);
        const QRect fullHd(0, 0, 1920, 1080);
        QTest::newRow("fits to the right")
            << leftEdge << QSize(900, 700) << fullHd << QRect(216, 0, 900, 700);
        QTest::newRow("fits only to the left")
            << designed << QSize(900, 700) << fullHd << QRect(30, 4, 900, 700);
        // The room is 930 on the left and 1920 - 1146 = 774 on the right. Neither holds 1240, so
        // the left side is taken and the width cut to 930.
        QTest::newRow("fits nowhere: narrowed on the roomier side")
            << designed << QSize(1240, 860) << fullHd << QRect(0, 4, 930, 860);
        // The right side has 1024 - 516 = 508, less than the minimum of 800 passed below. The
        // width stops at 800 and x becomes 1024 - 800 = 224, over the main window. The height of
        // 860 is kept here, though the area is only 768 high.
        QTest::newRow("the room narrower than the window can be: overlaps, on the area")
            << QRect(300, 0, 216, 653) << QSize(1240, 860) << QRect(0, 0, 1024, 768)
            << QRect(224, 0, 800, 860);
    }

    void placeBesideTheMainWindow() {
        QFETCH(QRect, main);
        QFETCH(QSize, outer);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        // 800 is the least width the window may be narrowed to; the last row depends on it.
        QCOMPARE(placeBeside(main, outer, 800, available), expected);
    }

    // Each window beside the main window opens beside it and beside the others: the widest free
    // room, else never over the main window and over the others as little as it must.
    void placeBesideTheOpenWindows_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect designed(930, 4, 216, 653), small(808, 4, 216, 653);
        const QRect fullHd(0, 0, 1920, 1080), xga(0, 0, 1024, 768);
        QTest::newRow("alone: the wider side")
            << designed << QList<QRect>{} << QSize(1240, 860) << fullHd << QRect(0, 4, 930, 860);
        // The first window fills the left side, so the 774 pixels right of x = 1146 remain and
        // 1400 is narrowed to that.
        QTest::newRow("the second window: the other side")
            << designed << QList<QRect>{QRect(0, 4, 930, 860)} << QSize(1400, 900) << fullHd
            << QRect(1146, 4, 774, 900);
        // The main window touches the right edge and the other one ends where it begins, so the
        // free room is what lies left of x = 1004: 1004 - 700 = 304.
        QTest::newRow("beside the other window where the main window has no room")
            << QRect(1704, 4, 216, 653) << QList<QRect>{QRect(1004, 4, 700, 700)} << QSize(700, 600)
            << fullHd << QRect(304, 4, 700, 600);
        // Unlike in the table above, the height is cut too, from 860 to 768, and y moves from 4 to
        // 0 to make room for it.
        QTest::newRow("taller than the screen: as tall as the area")
            << small << QList<QRect>{} << QSize(1240, 860) << xga << QRect(0, 0, 808, 768);
        // Covering the other window completely is accepted here; covering the main window is not.
        QTest::newRow("no room left: never over the main window")
            << small << QList<QRect>{QRect(0, 0, 808, 768)} << QSize(1400, 900) << xga
            << QRect(0, 0, 808, 768);
        // The free half is 808 - 404 = 404 wide, just above the minimum of 400 passed below, so it
        // is used without any overlap.
        QTest::newRow("half the room taken: the other half")
            << small << QList<QRect>{QRect(0, 0, 404, 768)} << QSize(1400, 900) << xga
            << QRect(404, 0, 404, 768);
    }

    void placeBesideTheOpenWindows() {
        QFETCH(QRect, main);
        QFETCH(QList<QRect>, others);
        QFETCH(QSize, outer);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(placeBesideWindows(main, others, outer, 400, available), expected);
    }

    // The offscreen screen is 800x600: the main window and each dialog come out on it.
    void theWindowsOpenOnTheScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The designed right edge must lie off this screen; on a wider one the test would pass
        // without any window having been moved.
        QVERIFY(screen.width() < 930 + 216);
        const auto w = startedWindow();
        QVERIFY2(
            screen.contains(w->frameGeometry()),
            qPrintable(
                QString("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())));
        const std::pair<const char*, const char*> dialogs[] = {{"Anfangssaldoeingeben1", "TForm2"},
                                                               {"N2Sp1", "TForm11"},
                                                               {"Beenden1", "TForm4"},
                                                               {"Info2", "TForm10"}};
        for (const auto& [action, name] : dialogs) {
            bool done = false;
            QRect frame;
            // The handler has to be in place before the action is triggered, because done is
            // checked as soon as trigger() returns. The frame is read before the dialog is closed.
            onModal(
                name,
                [&](QWidget& dlg) {
                    frame = dlg.frameGeometry();
                    dlg.close();
                },
                &done);
            w->findChild<QAction*>(action)->trigger();
            QVERIFY(done);
            // The action name serves as the failure message, which tells which dialog of the loop
            // was off the screen.
            QVERIFY2(screen.contains(frame), action);
        }
    }
};

ZANDOLOR_UI_TEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
