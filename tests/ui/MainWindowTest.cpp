// The main window: start, spins typed into the entry field, Enter, the error box, the
// fictitious-loss dialog in the middle of a spin, focus order, background clicks and layout.
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "core/Glossary.h"
#include "core/HeadlessWindowSystem.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/ShortDate.h"

using namespace zandolor;
using namespace zandolor::ui;
using namespace zandolor::ui::test;

// Drives a real main window with synthetic key presses and mouse clicks, then compares its
// widgets, its focus and the state of its core with expected values. QtTest runs init and cleanup
// around each test function and each data row, so no counter, bet or tick carries over from one
// case to the next. Results go in through enterResult, and the outcome is read from labels by
// object name or from w->core(). Code that inspects a modal window is registered before the input
// that opens it, because that input returns only once the window has been dealt with.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> w;

    QLineEdit* entryField() const { return child<QLineEdit>(*w, "Edit1"); }
    // Gives the lowest table number whose grid cell the model shows, or -1 when the grid is empty;
    // the tests use -1 to mean that no bet is displayed.
    int firstVisibleCell() const {
        for (int n = 0; n <= 36; ++n)
            if (w->core().cellVisible(n)) return n;
        return -1;
    }

    // After a modal window has closed the entry field has the focus once the main window is
    // active again (the window manager activates it; without one the test does).
    void verifyFocusReturnsToTheEntryField() {
        // The window remembers its focus child even while it is inactive, whereas
        // QApplication::focusWidget() needs an active window. So the remembered child is checked
        // first and the application focus only after activation.
        QCOMPARE(w->focusWidget(), entryField());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), entryField());
    }

  private Q_SLOTS:
    void init() { w = startedWindow(); }
    void cleanup() {
        // An observer may hold references to locals of a test function that has already returned.
        // QtTest calls cleanup after a failed test too, so clearing it here also covers an early
        // return from QCOMPARE.
        ErrorBox::setObserver({});
        w.reset();
    }

    void startSequenceRanAtFirstActivation() {
        QVERIFY(w->core().started());
        QCOMPARE(labelText(*w, "Label30"), QString("1000"));
        QCOMPARE(labelText(*w, "Label36"), QString("0"));
        QCOMPARE(labelText(*w, "Label99"), QString("--"));
        QCOMPARE(labelText(*w, "Label80"), QString::fromStdString(shortDateToday()));
        // Grid cells are named by offset: number n is Label(40 + n), so 0 is Label40 and 36 is
        // Label76. All 37 must start hidden.
        for (int n = 0; n <= 36; ++n)
            QVERIFY(child(*w, qPrintable(QString("Label%1").arg(40 + n)))->isHidden());
        QVERIFY(w->stayOnTop());
        QCOMPARE(QApplication::focusWidget(), entryField());
        // Bets are shown only while the balance is not above this value. With a starting balance
        // of 1000 against 1000000 the grid is therefore open from the first spin.
        QCOMPARE(w->core().state.FiktivEndsaldo, 1000000);
        verifyShowsModel(*w);
    }

    // The same results typed into the window and given to a core without a window lead to the
    // same model, and the widgets show that model.
    void resultsTypedWithEnterUpdateTheWindow() {
        // The headless core is a second, independent play. Both get the same result in each round
        // of the loop and are compared element by element after it, so a divergence is reported at
        // the spin where it first appears.
        HeadlessWindowSystem headless;
        PlayerInput input(headless);
        input.start();
        const MainWindowLogic& reference = input.logic();
        const QStringList results{"1", "2", "3", "4", "5", "0", "17"};
        for (const QString& r : results) {
            // One result is confirmed with the keypad's Enter and the others with Return, so both
            // keys are covered in the same sequence.
            enterResult(*w, r, r == "4" ? Qt::Key_Enter : Qt::Key_Return);
            input.apply(PlayerAction::spin(r.toStdString()));
            for (int i = 0; i < ElementCount; ++i) {
                const El e = static_cast<El>(i);
                if (e == DateLine) continue;  // the date of the day
                QVERIFY2(w->core().window.text(e) == reference.window.text(e) &&
                             w->core().window.visible(e) == reference.window.visible(e),
                         MainWindowModel::nameOf(e).data());
            }
            verifyShowsModel(*w);
            QCOMPARE(entryField()->text(), QString());
            QCOMPARE(QApplication::focusWidget(), entryField());
        }
        // Seven results were entered, and the column lists the newest first: 17 in Label2, 0 in
        // Label3, and so on down to the first result, 1, in Label8.
        QCOMPARE(labelText(*w, "Label99"), QString("7"));
        QCOMPARE(labelText(*w, "Label2"), QString("17"));
        QCOMPARE(labelText(*w, "Label3"), QString("0"));
        QCOMPARE(child<QLabel>(*w, "Label3")->palette().color(QPalette::WindowText),
                 QColor(0, 255, 0));
        QCOMPARE(labelText(*w, "Label8"), QString("1"));
        QCOMPARE(labelText(*w, "Label36"), QString::number(reference.state.SaldoNeu));
        QVERIFY(firstVisibleCell() >= 0);  // the distinct-run game bets
        QCOMPARE(labelText(*w, "Label32"), QString::number(reference.state.EinsatzCoup));
    }

    void enterOnAFocusedButtonPressesThatButton() {
        // Five different results produce a bet, which gives "Reset" something visible to clear;
        // without it the -1 below would prove nothing.
        for (const char* r : {"1", "2", "3", "4", "5"}) enterResult(*w, r);
        QVERIFY(firstVisibleCell() >= 0);
        auto* reset = child<QPushButton>(*w, "Button4");
        reset->setFocus();
        // "OK" counts a spin before it converts the entry, so if this key reached it as well, the
        // counter would move from 5 to 6 even though the field is empty.
        QTest::keyClick(reset, Qt::Key_Return);
        QCOMPARE(firstVisibleCell(), -1);                  // "Reset" ran
        QCOMPARE(labelText(*w, "Label99"), QString("5"));  // "OK" did not
        QCOMPARE(QApplication::focusWidget(), entryField());
    }

    void enterOnACheckBoxRunsOk() {
        entryField()->selectAll();
        // The 7 is typed but not confirmed. It is still waiting in the field when the focus moves
        // to the check box, so the Enter pressed there has a result to record.
        QTest::keyClicks(entryField(), "7");
        auto* box = child<QCheckBox>(*w, "CheckBox3");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(labelText(*w, "Label99"), QString("1"));
        QCOMPARE(labelText(*w, "Label2"), QString("7"));
        QCOMPARE(QApplication::focusWidget(), entryField());
    }

    void checkBoxesAreReadByTheNextSpin() {
        // The box starts ticked, so one click unticks it; the next line confirms that in the model
        // before any spin is entered.
        QTest::mouseClick(child<QCheckBox>(*w, "CheckBox1"), Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(!w->core().window.ticked(DistinctRunBox));
        // The same five results lead to a bet when the box is ticked, so the empty grid below
        // comes from the box and not from the results.
        for (const char* r : {"1", "2", "3", "4", "5"}) enterResult(*w, r);
        QCOMPARE(firstVisibleCell(), -1);  // no game ticked: no bets
        QCOMPARE(labelText(*w, "Label32"), QString("0"));
    }

    // A click anywhere in a check box's rectangle toggles it, also right of its caption.
    void checkBoxesToggleWhereverTheyAreClicked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("Zandolor, far right") << "CheckBox1" << QPoint(141, 8);
        QTest::newRow("Restanten, bottom right corner") << "CheckBox3" << QPoint(112, 16);
        QTest::newRow("Favoriten, top edge") << "CheckBox4" << QPoint(90, 0);
        QTest::newRow("Fiktiven Verlust, right of the caption") << "CheckBox2" << QPoint(165, 12);
    }
    void checkBoxesToggleWhereverTheyAreClicked() {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        auto* box = child<QCheckBox>(*w, qPrintable(name));
        // Guards the data row: a point outside the box would make the toggle check meaningless.
        QVERIFY(box->rect().contains(position));
        const bool before = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, position);
        QCOMPARE(box->isChecked(), !before);
        // The model must follow the widget, since the next spin reads the tick from there.
        QCOMPARE(w->core().window.ticked(*MainWindowModel::byName(name.toStdString())), !before);
        // The second click at the same point must undo the first, which shows that the click
        // toggles and does not merely set.
        QTest::mouseClick(box, Qt::LeftButton, {}, position);
        QCOMPARE(box->isChecked(), before);
    }

    void rejectedEntryShowsThePlainTextErrorBox() {
        int boxes = 0;
        // A failing QCOMPARE in here returns from the lambda only; the failure is recorded and the
        // test function goes on. The count checked after the entry proves that the observer ran at
        // all.
        ErrorBox::setObserver([&](QMessageBox& box) {
            ++boxes;
            QCOMPARE(box.windowTitle(), applicationTitle());
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            // With Qt's default AutoText, markup in the entry could be rendered as formatting;
            // plain text shows the tags as typed.
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.text(), QString("'<b>x</b>' ist kein gültiger Integerwert."));
            QCOMPARE(labelText(*w, "Label99"), QString("1"));  // shown behind the box
        });
        enterResult(*w, "<b>x</b>");
        QCOMPARE(boxes, 1);
        // A complete spin empties the field, so the text still being there shows that this one
        // stopped at the conversion.
        QCOMPARE(entryField()->text(), QString("<b>x</b>"));
        QCOMPARE(labelText(*w, "Label99"), QString("1"));  // counted before the conversion
        QCOMPARE(labelText(*w, "Label2"), QString("--"));  // nothing recorded
    }

    void focusIsBackInTheEntryFieldWhenTheErrorBoxCloses() {
        bool answered = false;
        onModal(
            "ErrorBox",
            [](QWidget& m) {
                auto& box = static_cast<QMessageBox&>(m);
                QCOMPARE(box.text(), QString("'12a' ist kein gültiger Integerwert."));
                box.button(QMessageBox::Ok)->click();
            },
            &answered);
        auto* ok = child<QPushButton>(*w, "Button1");
        entryField()->selectAll();
        QTest::keyClicks(entryField(), "12a");
        // click() presses the button without giving it the focus, and it returns after the box has
        // been answered, so the flag can be checked straight away.
        ok->click();
        QVERIFY(answered);
        verifyFocusReturnsToTheEntryField();
    }

    // The rows fix the rule: directories are dropped, the text from the last dot on is cut, the
    // first character stays as it is and the rest becomes lower case. "/x/Zando.Lor.bin" thus
    // gives "Zando.Lor" and then "Zando.lor", while "zandolor" keeps its small z.
    void applicationTitleOfTheProgramFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/zandolor"
                               << "zandolor";
        QTest::newRow("extension") << "/opt/ZANDOLOR.EXE"
                                   << "Zandolor";
        QTest::newRow("last dot only") << "/x/Zando.Lor.bin"
                                       << "Zando.lor";
        QTest::newRow("no name") << ""
                                 << "";
    }
    void applicationTitleOfTheProgramFile() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }

    // A hit with "Fiktiven Verlust abwarten" ticked opens the dialog in the middle of "OK"; the
    // spin goes on when it closes.
    void hitOpensTheFictitiousLossDialogMidSpin() {
        QTest::mouseClick(child<QCheckBox>(*w, "CheckBox2"), Qt::LeftButton, {}, QPoint(6, 8));
        for (const char* r : {"1", "2", "3", "4", "5"}) enterResult(*w, r);
        // Entering a number that carries a bet guarantees a hit, so the test does not depend on
        // which number the game chose.
        const int bet = firstVisibleCell();
        QVERIFY(bet >= 0);
        bool opened = false;
        // This handler runs while enterResult is still on the call stack, which is what lets it
        // look at the half-finished spin.
        onModal(
            "TForm11",
            [&](QWidget& dlg) {
                QCOMPARE(dlg.windowTitle(), QString("Fiktiver Verlust"));
                // Either a disabled main window or the dialog being the active modal widget is
                // accepted as proof that the player cannot reach the main window.
                QVERIFY(!w->isEnabled() || QApplication::activeModalWidget() == &dlg);
                // The window shows the spin so far; the dialog shows the balance after the hit.
                QCOMPARE(labelText(*w, "Label99"), QString("6"));
                QCOMPARE(labelText(*w, "Label39"), QString("36"));
                // The dialog's field has the same object name as the main window's entry field, so
                // the search has to start at the dialog.
                auto* field = dlg.findChild<QLineEdit*>("Edit1");
                QCOMPARE(field->text(), QString::number(w->core().state.SaldoNeu));
                QCOMPARE(QApplication::focusWidget(), field);
                field->selectAll();
                QTest::keyClicks(field, "900");
                dlg.findChild<QPushButton*>("Button1")->click();
            },
            &opened);
        enterResult(*w, QString::number(bet));
        QVERIFY(opened);
        // The 900 typed in the dialog has replaced the starting value of 1000000.
        QCOMPARE(w->core().state.FiktivEndsaldo, 900);
        QCOMPARE(entryField()->text(), QString());  // the spin ran to its end
        QCOMPARE(labelText(*w, "Label2"), QString::number(bet));
        verifyShowsModel(*w);
        verifyFocusReturnsToTheEntryField();
    }

    void tabFollowsTheFocusOrder() {
        // The list begins with the widget after the entry field and ends with the entry field
        // itself, so ten Tabs go once round the whole ring. CheckBox2 comes after Button43, not in
        // the order of its number.
        const QStringList order{"Button1",   "Button2",   "Button3",  "Button4",   "CheckBox1",
                                "CheckBox3", "CheckBox4", "Button43", "CheckBox2", "Edit1"};
        QCOMPARE(QApplication::focusWidget(), entryField());
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void clicksOnTheBackground_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("focusToEntry");
        QTest::newRow("window") << "TForm1Client" << QPoint(8, 400) << true;
        QTest::newRow("Panel1 below the column") << "Panel1" << QPoint(24, 202) << true;
        // Cell 36 covers x 72 to 96 and y 296 to 312, so (84, 304) is its middle. While the cell
        // is hidden, that spot counts as bare panel.
        QTest::newRow("Panel4, hidden cell 36") << "Panel4" << QPoint(84, 304) << true;
        QTest::newRow("Panel3") << "Panel3" << QPoint(100, 75) << false;
        QTest::newRow("column label") << "Label2" << QPoint(5, 5) << false;
        QTest::newRow("counter strip") << "Label98" << QPoint(5, 5) << false;
        QTest::newRow("balance label") << "Label30" << QPoint(5, 5) << false;
        // Label45 is the cell of number 5, which is on the grid only because the test enters five
        // results first and checks that it is shown.
        QTest::newRow("shown grid cell") << "Label45" << QPoint(5, 5) << false;
    }
    void clicksOnTheBackground() {
        QFETCH(QString, target);
        QFETCH(QPoint, position);
        QFETCH(bool, focusToEntry);
        for (const char* r : {"1", "2", "3", "4", "5"}) enterResult(*w, r);
        QVERIFY(!child(*w, "Label45")->isHidden());
        // The focus is parked on a third widget, so that moving to the entry field and staying put
        // can be told apart.
        auto* other = child<QCheckBox>(*w, "CheckBox4");
        other->setFocus();
        QCOMPARE(QApplication::focusWidget(), other);
        QWidget* widget = child(*w, qPrintable(target));
        QVERIFY(widget);
        // Qt passes a mouse press that a widget ignores on to its parent, so the rows with labels
        // also show that such a press does not end up moving the focus.
        QTest::mouseClick(widget, Qt::LeftButton, {}, position);
        QCOMPARE(QApplication::focusWidget(),
                 focusToEntry ? static_cast<QWidget*>(entryField()) : other);
        QCOMPARE(labelText(*w, "Label99"), QString("5"));
    }

    void layoutAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Edit1") << "Edit1" << QRect(67, 8, 33, 21);
        QTest::newRow("Reset") << "Button4" << QRect(112, 6, 81, 25);
        QTest::newRow("OK") << "Button1" << QRect(384, 8, 49, 17);
        QTest::newRow("Panel4") << "Panel4" << QRect(88, 136, 105, 345);
        QTest::newRow("zero") << "Label40" << QRect(32, 8, 41, 17);
        QTest::newRow("1") << "Label41" << QRect(8, 32, 25, 17);
        // The cells from 1 up stand three to a row, 32 pixels apart across and 24 down, starting
        // at (8, 32). For 17, 16 / 3 is row 5 and 16 % 3 is column 1, which gives x = 8 + 32 = 40
        // and y = 32 + 5 * 24 = 152.
        QTest::newRow("17") << "Label57" << QRect(40, 152, 25, 17);
        QTest::newRow("36") << "Label76" << QRect(72, 296, 25, 17);
        QTest::newRow("counter") << "Label99" << QRect(48, 315, 57, 30);
        QTest::newRow("last column slot") << "Label13" << QRect(8, 184, 33, 13);
        QTest::newRow("Saldo Neu") << "Label36" << QRect(88, 56, 33, 13);
        QTest::newRow("Hintergrund") << "Button3" << QRect(88, 104, 75, 25);
        QTest::newRow("twins") << "Button43" << QRect(592, 360, 75, 25);
    }
    void layoutAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const QWidget* widget = child(*w, qPrintable(name));
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        w->resize(800, w->height());  // widening moves and grows nothing
        QCOMPARE(widget->geometry(), geometry);
    }

    void sideColumnAndWindowFrame() {
        QCOMPARE(w->windowTitle(), QString("zando-lor Merlon Version"));
        QVERIFY(
            !(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        for (int n = 0; n <= 36; ++n) {
            const QWidget* l = w->view().widget(restantenLabel(n));
            // The side column has a fixed step of 16 pixels, so number 36 sits at y = 24 + 576 =
            // 600.
            QCOMPARE(l->pos(), QPoint(680, 24 + 16 * n));
        }
        // These two labels show their own object names as captions, and the test holds them to
        // that.
        QCOMPARE(labelText(*w, "Label79"), QString("Label79"));
        QCOMPARE(labelText(*w, "Label120"), QString("Label120"));
        // The zero on the grid is this darker green; in the column of results it is the bright (0,
        // 255, 0).
        const QColor red(255, 0, 0), black(0, 0, 0), green(0, 128, 0);
        QCOMPARE(child(*w, "Label40")->palette().color(QPalette::WindowText), green);
        QCOMPARE(child(*w, "Label59")->palette().color(QPalette::WindowText), red);    // 19
        QCOMPARE(child(*w, "Label50")->palette().color(QPalette::WindowText), black);  // 10
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it, at
// the end of this file.
ZANDOLOR_UI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
