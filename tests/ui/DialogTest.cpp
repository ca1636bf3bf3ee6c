// The menu and the dialogs: "Anfangssaldo", "Fiktiver Verlust", the quit dialog and the about
// box; Enter and Escape in them; the start sequence never runs again.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "core/Version.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"

using namespace zandolor;
using namespace zandolor::ui;
using namespace zandolor::ui::test;

// Each test works on a started main window. Its dialogs are modal, so onModal() is given the steps
// first and trigger() opens the dialog after it; the steps run while the dialog is up. The flag
// `done` is checked afterwards, so a dialog that never appeared can't pass as a success.
class DialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> w;

    // A missing action ends this helper before the null pointer is used, and its name is printed
    // with the failure.
    void trigger(const char* action) {
        auto* a = w->findChild<QAction*>(action);
        QVERIFY2(a, action);
        a->trigger();
    }
    // Names such as "Edit1" and "Button1" come back in several windows, the main window's own
    // "Edit1" among them, so the search starts at the dialog.
    static QLineEdit* field(QWidget& dlg) { return dlg.findChild<QLineEdit*>("Edit1"); }
    static QPushButton* button(QWidget& dlg, const char* name) {
        return dlg.findChild<QPushButton*>(name);
    }

  private Q_SLOTS:
    void init() { w = startedWindow(); }
    // The observer goes first: a test may have left one that refers to its own locals. Destroying
    // the window gives the next test, or the next data row, a fresh start.
    void cleanup() {
        ErrorBox::setObserver({});
        w.reset();
    }

    void menuCaptions() {
        const QList<QAction*> bar = w->menuBar()->actions();
        QCOMPARE(bar.size(), 4);
        QCOMPARE(bar[0]->text(), QString("Datei"));
        QCOMPARE(bar[1]->text(), QString(29, QLatin1Char(' ')));
        QCOMPARE(bar[2]->text(), QString("Info"));
        QCOMPARE(bar[3]->text(), QString("Hilfe"));  // the manual, after the designed entries
        QStringList items;
        // Separators are kept as "--", so that a position in this list is also the position in the
        // menu's actions used for the shortcuts below.
        for (QAction* a : bar[0]->menu()->actions()) items << (a->isSeparator() ? "--" : a->text());
        // The session's entries follow the program's own after a separator, the statistics
        // window's, the evaluation window's, the own systems', the signals' and the card's after
        // them.
        QCOMPARE(items, (QStringList{"1. Anfangssaldo eingeben", "2. Fiktiven Verlust festlegen",
                                     "Beenden", "--", "Rückgängig", "Wiederholen", "--",
                                     "Sitzung öffnen …", "Permanenz exportieren …", "--",
                                     "Statistik …", "Permanenzen auswerten …", "Eigene Systeme …",
                                     "Signale …", "Permanenzkarte …"}));
        // Counted with the separators: 4 is "Rückgängig", 5 "Wiederholen", 11 "Permanenzen
        // auswerten …" and 12 "Eigene Systeme …". A new entry further up moves these numbers.
        const QList<QAction*> file = bar[0]->menu()->actions();
        QCOMPARE(file[4]->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(file[11]->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(file[12]->shortcut(), QKeySequence("Ctrl+Shift+S"));
        // The order counts too: Qt takes the first of several shortcuts as the primary one, which
        // the menu shows.
        QCOMPARE(file[5]->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    }

    void theBlankMenuItemDoesNothing() {
        trigger("Info1");
        // Lets a dialog that was only queued come up before the check that there is none.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(w->isVisible());
    }

    void startingBalanceDialogIgnoresEnterAndEscape() {
        bool done = false;
        onModal(
            "TForm2",
            [&](QWidget& dlg) {
                QCOMPARE(dlg.windowTitle(), QString("Anfangssaldo"));
                QCOMPARE(field(dlg)->text(), QString("1000"));
                QCOMPARE(QApplication::focusWidget(), field(dlg));
                // With the old text selected, typing replaces it. The two leading blanks are on
                // purpose: the number read is 500, while the label in the main window keeps the
                // text as typed.
                field(dlg)->selectAll();
                QTest::keyClicks(field(dlg), "  500");
                // In the field, Return, the keypad's Enter and Escape must neither close the
                // dialog nor take the value over: the balance is still 1000 after all three.
                QTest::keyClick(field(dlg), Qt::Key_Return);
                QTest::keyClick(field(dlg), Qt::Key_Enter, Qt::KeypadModifier);
                QTest::keyClick(field(dlg), Qt::Key_Escape);
                QVERIFY(dlg.isVisible());
                QCOMPARE(w->core().state.Anfangssaldo, 1000);
                button(dlg, "Button1")->setFocus();
                QTest::keyClick(button(dlg, "Button1"),
                                Qt::Key_Return);  // Enter on "OK" presses it
            },
            &done);
        trigger("Anfangssaldoeingeben1");
        QVERIFY(done);
        // The dialog is hidden and not destroyed, so it can be asked for after it closed.
        QVERIFY(!w->dialog(Dialog::StartingBalance)->isVisible());
        // A new starting balance moves the current balance with it.
        QCOMPARE(w->core().state.Anfangssaldo, 500);
        QCOMPARE(w->core().state.SaldoNeu, 500);
        QCOMPARE(labelText(*w, "Label30"), QString("  500"));  // as typed
        QCOMPARE(labelText(*w, "Label36"), QString("0"));      // until the next spin
    }

    void rejectedDialogTextKeepsTheDialogOpen() {
        QStringList errors;
        ErrorBox::setObserver([&](QMessageBox& box) {
            // The message repeats what the player typed, so it must be plain text; otherwise typed
            // tags would be shown as markup.
            QCOMPARE(box.textFormat(), Qt::PlainText);
            errors << box.text();
        });
        bool done = false;
        onModal(
            "TForm2",
            [&](QWidget& dlg) {
                field(dlg)->selectAll();
                QTest::keyClicks(field(dlg), "zw");
                field(dlg)->insert("ölf");  // not on a plain ASCII keyboard
                // The press is refused: the dialog stays open and keeps the wrong text, so the
                // player can correct it.
                button(dlg, "Button1")->click();
                QVERIFY(dlg.isVisible());
                QCOMPARE(field(dlg)->text(), QString("zwölf"));
                dlg.close();  // the close box changes nothing
            },
            &done);
        trigger("Anfangssaldoeingeben1");
        QVERIFY(done);
        // Exactly one message: the press on "OK" caused it, and closing the dialog with the same
        // wrong text added none.
        QCOMPARE(errors, QStringList{"'zwölf' ist kein gültiger Integerwert."});
        QCOMPARE(w->core().state.Anfangssaldo, 1000);
        QCOMPARE(labelText(*w, "Label30"), QString("1000"));
        // The dialog lives on and its field keeps the text.
        onModal("TForm2", [&](QWidget& dlg) {
            // Opening the dialog again doesn't fill the field from the balance, which is still
            // 1000.
            QCOMPARE(field(dlg)->text(), QString("zwölf"));
            dlg.close();
        });
        trigger("Anfangssaldoeingeben1");
    }

    void fictitiousLossFromTheMenu() {
        bool done = false;
        onModal(
            "TForm11",
            [&](QWidget& dlg) {
                QCOMPARE(field(dlg)->text(), QString("1000000"));
                QCOMPARE(QApplication::focusWidget(), field(dlg));
                field(dlg)->selectAll();
                // A leading "$" marks a hexadecimal number: 4 * 256 + 11 * 16 + 0 = 1200, the
                // value expected below.
                QTest::keyClicks(field(dlg), "$4B0");
                QTest::keyClick(field(dlg), Qt::Key_Return);
                QTest::keyClick(field(dlg), Qt::Key_Escape);
                QVERIFY(dlg.isVisible());
                button(dlg, "Button1")->click();
            },
            &done);
        trigger("N2Sp1");
        QVERIFY(done);
        QCOMPARE(w->core().state.FiktivEndsaldo, 1200);
        // After the dialog the focus is back in the main window's input field, ready for the next
        // spin.
        QCOMPARE(w->focusWidget(), child(*w, "Edit1"));
    }

    void aboutBox() {
        bool done = false;
        onModal(
            "TForm10",
            [&](QWidget& dlg) {
                QCOMPARE(dlg.windowTitle(), QString("Zandolor 3.0"));
                QCOMPARE(dlg.findChild<QLabel*>("Label1")->text(),
                         QString("Zandolor 3.0 - Merlon Version "));
                // The program's version stands in the lines below the first.
                QCOMPARE(dlg.findChild<QLabel*>("Label3")->text(),
                         "Version " + QString::fromUtf8(kVersion.data(), kVersion.size()));
                QCOMPARE(QApplication::focusWidget(), button(dlg, "Button1"));
                QCOMPARE(button(dlg, "Button1")->text(), QString("Schließen"));
                // Sent to the dialog itself, not to its button, to show that the dialog doesn't
                // close on Escape by itself, as a QDialog normally does.
                QTest::keyClick(&dlg, Qt::Key_Escape);
                QVERIFY(dlg.isVisible());
                QTest::keyClick(button(dlg, "Button1"), Qt::Key_Space);
            },
            &done);
        trigger("Info2");
        QVERIFY(done);
        QVERIFY(!w->dialog(Dialog::About)->isVisible());
    }

    void quitDialogWeiterspielenAndCloseBoxKeepPlaying() {
        // The first round leaves through the second button, the other through the close box. The
        // second round also shows that the dialog opens again after it was refused once.
        for (int round = 0; round < 2; ++round) {
            bool done = false;
            onModal(
                "TForm4",
                [&](QWidget& dlg) {
                    QCOMPARE(dlg.windowTitle(), QString("Beenden?"));
                    QCOMPARE(QApplication::focusWidget(), button(dlg, "Button1"));
                    QTest::keyClick(&dlg, Qt::Key_Escape);
                    QVERIFY(dlg.isVisible());
                    if (round == 0)
                        button(dlg, "Button2")->click();
                    else
                        dlg.close();
                },
                &done);
            trigger("Beenden1");
            QVERIFY(done);
            QVERIFY(w->isVisible());
        }
    }

    // Qt Test runs the test of the same name once for each row, with init() and cleanup() around
    // each, so the window closed by one key is replaced before the next.
    void quitDialogBeendenClosesTheMainWindow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void quitDialogBeendenClosesTheMainWindow() {
        QFETCH(int, key);
        bool done = false;
        // The key goes to whatever has the focus, without choosing a button, so the test also
        // proves that the dialog opens with the quitting button ready.
        onModal(
            "TForm4", [&](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); },
            &done);
        trigger("Beenden1");
        QVERIFY(done);
        // Quitting closes the window but doesn't destroy the object, which w owns until cleanup().
        QVERIFY(!w->isVisible());
        QVERIFY(!w->dialog(Dialog::Quit)->isVisible());
    }

    // The control that has the focus when a dialog opens shows the focus mark: drawn with the
    // focus it looks different from the same control drawn without it.
    void theFirstControlOfEachDialogShowsTheFocusMark_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("first");
        // Each row holds the dialog's object name, the action that opens it and the control that
        // must have the focus first.
        QTest::newRow("Beenden?") << "TForm4"
                                  << "Beenden1"
                                  << "Button1";
        QTest::newRow("about box") << "TForm10"
                                   << "Info2"
                                   << "Button1";
        QTest::newRow("Anfangssaldo") << "TForm2"
                                      << "Anfangssaldoeingeben1"
                                      << "Edit1";
        QTest::newRow("Fiktiver Verlust") << "TForm11"
                                          << "N2Sp1"
                                          << "Edit1";
    }
    void theFirstControlOfEachDialogShowsTheFocusMark() {
        QFETCH(QString, dialog);
        QFETCH(QString, action);
        QFETCH(QString, first);
        bool done = false;
        onModal(
            dialog,
            [&](QWidget& dlg) {
                QWidget* focused = QApplication::focusWidget();
                QCOMPARE(focused->objectName(), first);
                // The order matters: the first picture is taken before the focus is cleared, the
                // second after it. Nothing else is changed between them, so a difference comes
                // from the focus mark.
                const QImage withFocus = focused->grab().toImage();
                focused->clearFocus();
                QVERIFY(withFocus != focused->grab().toImage());
                dlg.close();
            },
            &done);
        trigger(qPrintable(action));
        QVERIFY(done);
    }

    // Dialogs opened and closed after some play leave the play as it was.
    void theStartSequenceRunsOnlyOnce() {
        // Some play is needed first: a start sequence that ran again would be seen only if there
        // is something to lose.
        for (const char* r : {"1", "2", "3", "4", "5"}) enterResult(*w, r);
        const QString stake = labelText(*w, "Label32");
        QStringList shown;
        // Label40 to Label76 are 37 labels; the numbers of those not hidden are noted and compared
        // with the same list after the dialogs.
        for (int n = 40; n <= 76; ++n)
            if (!child(*w, qPrintable(QString("Label%1").arg(n)))->isHidden())
                shown << QString::number(n);
        // Two empty lists would be equal as well, and the comparison at the end would prove
        // nothing.
        QVERIFY(!shown.isEmpty());
        for (const char* name : {"TForm2", "TForm4", "TForm10", "TForm11"}) {
            onModal(name, [](QWidget& dlg) { dlg.close(); });
            // `name` is a plain character pointer; a QString on the other side makes == compare
            // the text and not the addresses.
            trigger(name == QString("TForm2")    ? "Anfangssaldoeingeben1"
                    : name == QString("TForm4")  ? "Beenden1"
                    : name == QString("TForm10") ? "Info2"
                                                 : "N2Sp1");
        }
        // Waits until the main window is active again, so that anything its activation sets off
        // has had its chance before the labels are read.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(labelText(*w, "Label99"), QString("5"));
        QCOMPARE(labelText(*w, "Label2"), QString("5"));
        QCOMPARE(labelText(*w, "Label32"), stake);
        QStringList after;
        for (int n = 40; n <= 76; ++n)
            if (!child(*w, qPrintable(QString("Label%1").arg(n)))->isHidden())
                after << QString::number(n);
        QCOMPARE(after, shown);
        QCOMPARE(w->core().state.CoupZaehler, 5);
    }
};

ZANDOLOR_UI_TEST_MAIN(DialogTest)
#include "DialogTest.moc"
