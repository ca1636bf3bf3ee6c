// The window's session: recording, undo and redo, restore after a crash, open and export.
#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "session/SessionRecorder.h"
#include "tests/ui/SessionFixture.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::ui::test {
namespace {

// Answers every dialog with a field the moment it is open and active, as `next` says.
struct DialogPlayer {
    // The defaults press "OK" on whatever text the dialog already offers. With typeText the
    // field's content is replaced by text, and with ok false the dialog is closed without "OK".
    struct Answer {
        bool typeText = false;
        QString text;
        bool ok = true;
    } next;
    // The tests open a dialog with a plain click() or trigger() and read the state right after it,
    // so the answer has to come from a timer that fires while that call is still running.
    QTimer timer;
    // The lambda holds this, and the timer is a member, so the polling ends with the player and a
    // test needs one alive as long as it opens such dialogs.
    DialogPlayer() {
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Not open or not yet active: the next tick, 2 ms later, looks again.
            if (!modal || !modal->isActiveWindow()) return;
            const QString name = modal->objectName();
            // Any other modal window is left alone, since it need not have the field and the
            // button used below.
            if (name != "TForm2" && name != "TForm11") return;
            auto* field = modal->findChild<QLineEdit*>("Edit1");
            if (next.typeText) {
                // Without the selection the typed characters would be added to the text the dialog
                // offers.
                field->selectAll();
                QTest::keyClicks(field, next.text);
            }
            // A dialog still visible after this has refused the text. Left open, it would get the
            // same answer at each tick and the call that opened it would not come back.
            if (next.ok) modal->findChild<QPushButton*>("Button1")->click();
            if (modal->isVisible()) modal->close();  // also after a rejected "OK"
        });
        timer.start();
    }
};

// Each test plays in a data folder of its own, with the keeper's boxes answered by a hook instead
// of a person. A window destroyed without close() stands for a crash, one closed first for a
// session that ended.
class SessionTest : public QObject {
    Q_OBJECT

  private:
    // Made anew by init(), which also deletes the previous test's folder with the session files in
    // it.
    std::unique_ptr<QTemporaryDir> data_;
    std::vector<QString> boxes_;  // texts of the keeper's boxes
    // Read when a box appears, not when the hook is set, so a test may change it up to the start
    // of the window that will ask.
    bool answerYes_ = true;
    // The fixed seed makes a failing run repeatable. It is not set again between tests, so the
    // actions a test draws depend on which tests ran before it.
    std::mt19937 rng_{13};

    // Gives 0 to n - 1 and needs n > 0. The remainder is taken unsigned, as rng_() may be larger
    // than an int holds.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    // Where the keeper looks for sessions under the XDG_DATA_HOME of init(). The path is only put
    // together here; a test that writes files there first has to create the folder.
    QString folder() const { return data_->filePath("zandolor/sessions"); }
    // Relies on the window having its keeper as a child object; the pointer is not tested.
    static SessionKeeper& keeper(MainWindow& w) { return *w.findChild<SessionKeeper*>(); }

    // One random action of the player, its dialogs answered by `dialogs`; `closeValid` allows
    // the close box after typing an accepted text (which the session file cannot give).
    void randomAction(MainWindow& w, DialogPlayer& dialogs) {
        // In a braced list the parts are evaluated from left to right, so the draws come in a
        // fixed order: type or not, the text ("x" one time in four, otherwise -500 to 2499), and
        // "OK" two times in three.
        dialogs.next = {pick(2) == 0, pick(4) == 0 ? "x" : QString::number(pick(3000) - 500),
                        pick(3) != 0};
        // A drawn 250 that is typed and then closed becomes "?250", no number any more. "x" is
        // rejected as it stands and needs no mark.
        if (!dialogs.next.ok && dialogs.next.typeText && dialogs.next.text != "x")
            dialogs.next.text = "?" + dialogs.next.text;  // closed: only a rejected text
        const auto click = [&w](El e) { w.view().button(e)->click(); };
        // The values 0 to 6 have a case each and 7 to 11 fall to the default, so five of twelve
        // actions are plain spins from 0 to 36.
        switch (pick(12)) {
            case 0:
                return w.view().checkBox(WaitForFictitiousLossBox)->click();
            case 1:
                return w.view().checkBox(pick(2) ? SleepersBox : FavouritesBox)->click();
            case 2:
                return click(El::Button4);
            case 3:
                return click(El::Button43);
            case 4:
                return w.findChild<QAction*>("Anfangssaldoeingeben1")->trigger();
            case 5:
                return w.findChild<QAction*>("N2Sp1")->trigger();
            case 6:
                // A text such as "z4" is no result, so the handling of rejected entries is
                // recorded and undone along with the rest.
                return enterResult(w, "z" + QString::number(pick(9)));
            default:
                return enterResult(w, QString::number(pick(37)));
        }
    }

  private Q_SLOTS:
    // Runs before each test function. The environment has to be set here, before startedWindow(),
    // so that the window finds the empty folder and not the player's own sessions.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        boxes_.clear();
        answerYes_ = true;
        // The hook is static and holds this; cleanup() replaces it, so that no box reaches the
        // members of a finished test.
        SessionKeeper::setBoxAnswer([this](const QString& text) {
            boxes_.push_back(text);
            return answerYes_ ? BoxAnswer::Yes : BoxAnswer::No;
        });
        ErrorBox::setObserver([](QMessageBox&) {});
    }
    void cleanup() {
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        // Some tests set a chooser that returns a path of their own folder, which the next init()
        // deletes.
        SessionKeeper::setFileChooser({});
        ErrorBox::setObserver({});
    }

    // states[i] is the window after i actions, so k undos must lead to states[n - k]. This holds
    // only if each action is one undo step, a rejected entry or a closed dialog included.
    void undoOfKActionsShowsTheStateBeforeThemAndRedoPutsThemBack() {
        for (int round = 0; round < 6; ++round) {
            auto w = startedWindow();
            DialogPlayer dialogs;
            // A new session has nothing to undo. It also shows that the previous round's session
            // was not taken up again.
            QVERIFY(!keeper(*w).undoAction()->isEnabled());
            std::vector<Json> states{stateOf(*w)};
            // From 5 to 29 actions; states then holds n + 1 entries, the first being the untouched
            // window.
            const int n = 5 + pick(25);
            for (int i = 0; i < n; ++i) {
                randomAction(*w, dialogs);
                states.push_back(stateOf(*w));
            }
            // From 1 to n, so a round may go all the way back to the start.
            const int k = 1 + pick(n);
            for (int i = 0; i < k; ++i) keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
            // With n = 12 and k = 4 this is states[8]; the redo by Ctrl+Y below gives states[9]
            // and the one by Ctrl+Shift+Z states[10].
            COMPARE_STATE(stateOf(*w), states[static_cast<std::size_t>(n - k)]);
            verifyShowsModel(*w);
            QVERIFY(keeper(*w).redoAction()->isEnabled());
            keyInEntry(*w, Qt::Key_Y, Qt::ControlModifier);
            COMPARE_STATE(stateOf(*w), states[static_cast<std::size_t>(n - k + 1)]);
            keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            // With k = 1 the first redo has already reached states[n], and a second one must
            // change nothing. std::min keeps the index within the vector.
            COMPARE_STATE(stateOf(*w), states[static_cast<std::size_t>(std::min(n, n - k + 2))]);
            verifyShowsModel(*w);
            QVERIFY(boxes_.empty());
            Json shown = stateOf(*w);
            // stateOf() adds "ticked" itself and the replay's snapshot has no such key, so the two
            // could not be equal with it.
            shown.erase("ticked");
            COMPARE_STATE(replayedState(keeper(*w).sessionFile()), shown);
            w->close();  // ended: the next round offers nothing
        }
    }

    void theSessionFileReplaysToWhatTheWindowShows() {
        auto w = startedWindow();
        DialogPlayer dialogs;
        for (int i = 0; i < 200; ++i) {
            randomAction(*w, dialogs);
            // Undoes after 40, 80, 120, 160 and 200 actions, so that the file has to carry undos
            // between later actions and one at its end.
            if (i % 40 == 39) keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
        }
        QTest::keyClicks(w->view().entryField(), "17");  // typed, not confirmed: not recorded
        w->findChild<QAction*>("N2Sp1")->trigger();      // "OK": the typed 17 is written before it
        Json shown = stateOf(*w);
        shown.erase("ticked");
        COMPARE_STATE(replayedState(keeper(*w).sessionFile()), shown);
    }

    // The first window is destroyed by leaving the block, without close(). The second one uses the
    // same data folder, finds the file and offers it; the hook answers Yes.
    void aCrashedSessionIsOfferedAndRestoredAndAnEndedOneIsNot() {
        Json before;
        QString file;
        {
            auto w = startedWindow();
            DialogPlayer dialogs;
            for (int i = 0; i < 40; ++i) randomAction(*w, dialogs);
            before = stateOf(*w);
            file = keeper(*w).sessionFile();
        }  // gone without its quit paths, as in a crash
        auto w = startedWindow();
        // The question may come only once the event loop runs, after startedWindow() has returned,
        // hence the waiting compare.
        QTRY_COMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(QRegularExpression("^Die letzte Sitzung wurde nicht beendet \\(\\d+ Coups, "
                                    "Saldo -?\\d+, zuletzt am \\d\\d\\.\\d\\d\\.\\d{4} um "
                                    "\\d\\d:\\d\\d\\)\\. Fortsetzen\\?$")
                     .match(boxes_[0])
                     .hasMatch(),
                 qPrintable(boxes_[0]));
        // The opening bracket is part of the searched text: without it a count of 3 would also be
        // found in "13 Coups".
        QVERIFY(boxes_[0].contains(QString("(%1 Coups").arg(w->core().state.CoupZaehler)));
        COMPARE_STATE(stateOf(*w), before);
        verifyShowsModel(*w);
        // The restored session goes on in its old file instead of starting a second one.
        QCOMPARE(keeper(*w).sessionFile(), file);
        enterResult(*w, "7");
        QVERIFY(keeper(*w).undoAction()->isEnabled());
        // close() takes the normal way out and ends the session in its file; reset() alone would
        // look like another crash.
        w->close();
        w.reset();
        auto again = startedWindow();
        // That no box appears cannot be waited for, so the event loop gets 50 ms in which a wrong
        // question would show.
        QTest::qWait(50);
        QCOMPARE(boxes_.size(), std::size_t(1));  // ended normally: no question
    }

    void declinedTheOldFileIsKeptAndANewSessionBegins() {
        QString file;
        {
            auto w = startedWindow();
            enterResult(*w, "5");
            file = keeper(*w).sessionFile();
        }
        // Has to be set before the window starts, because the question comes with the start.
        answerYes_ = false;
        auto w = startedWindow();
        QTRY_COMPARE(boxes_.size(), std::size_t(1));
        // Nothing of the declined session may be in the new one: its single spin would make this
        // 1.
        QCOMPARE(w->core().state.CoupZaehler, 0);
        QVERIFY(QFile::exists(file));
        enterResult(*w, "6");
        QVERIFY(keeper(*w).sessionFile() != file);
        // Destroyed without close(), so the file with the 6 is left unfinished too, beside the
        // declined one.
        w.reset();
        auto third = startedWindow();  // the new session crashed: it is the one offered
        QTRY_COMPARE(boxes_.size(), std::size_t(2));
    }

    // The last line has no line break, so nobody can tell whether "spin 2" is whole or the
    // beginning of "spin 25". Only "spin 5" counts, which leaves one coup.
    void aCutLineIsDroppedAndTheRestRestored() {
        QDir().mkpath(folder());
        // The stream is a temporary: it is closed at the end of the statement, so the text is on
        // disk before the window starts.
        std::ofstream(QDir(folder()).filePath("a.session").toStdString())
            << "# Zandolor session file, format 1\nspin 5\nspin 2";
        auto w = startedWindow();
        // The first box is the offer to go on, answered Yes; the second tells of the cut line.
        QTRY_COMPARE(boxes_.size(), std::size_t(2));
        QVERIFY(boxes_[1].contains("unvollständig"));
        QCOMPARE(w->core().state.CoupZaehler, 1);
        Json shown = stateOf(*w);
        shown.erase("ticked");
        COMPARE_STATE(replayedState(keeper(*w).sessionFile()), shown);  // no cut line left
    }

    void aFileThatIsNoSessionIsNamedAndNothingOfItIsTaken() {
        auto w = startedWindow();
        enterResult(*w, "9");
        const Json before = stateOf(*w);
        const QString bad = data_->filePath("bad.session");
        std::ofstream(bad.toStdString()) << "spin 1\nspin 2\nwhat\n";
        // Captured by value, because the static hook keeps the lambda until cleanup(), when the
        // local variable is gone.
        SessionKeeper::setFileChooser([bad](bool) { return bad; });
        w->findChild<QAction*>("SitzungOeffnen1")->trigger();
        QCOMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(boxes_[0].contains(bad) && boxes_[0].contains("Zeile 3"), qPrintable(boxes_[0]));
        COMPARE_STATE(stateOf(*w), before);
    }

    void anEarlierSessionOpensAndGoesOnInItsFile() {
        QString earlier;
        Json shown;
        {
            auto w = startedWindow();
            for (const char* n : {"4", "8", "15"}) enterResult(*w, n);
            shown = stateOf(*w);
            earlier = keeper(*w).sessionFile();
            // Ended properly, so the next window does not offer it and the file has to be opened
            // through the menu.
            w->close();
        }
        auto w = startedWindow();
        // Gives the running session a state of its own; the compare below then shows that opening
        // replaced it and did not add to it.
        enterResult(*w, "30");
        SessionKeeper::setFileChooser([earlier](bool) { return earlier; });
        w->findChild<QAction*>("SitzungOeffnen1")->trigger();
        COMPARE_STATE(stateOf(*w), shown);
        QCOMPARE(keeper(*w).sessionFile(), earlier);
        // The opened file brings its history along: the undo takes back the 15 and leaves the
        // coups 4 and 8.
        keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->core().state.CoupZaehler, 2);
    }

    // Three files of the sessions folder: one ended (its last spin taken back), one unfinished
    // and played last, one that is no session; and a session outside the folder.
    void sessionsFolderFixture(const QString& outside) {
        QDir().mkpath(folder());
        // Writes the file, then sets its modification time back, as the order of the list is
        // checked later. A failed QVERIFY in here leaves only this lambda, but the test still
        // counts as failed.
        const auto write = [](const QString& file, const char* text, int minutesAgo) {
            std::ofstream(file.toStdString()) << text;
            QFile f(file);
            // setFileTime() needs an open file, and ReadWrite keeps the text that is already in
            // it, where WriteOnly would empty it.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                  QFileDevice::FileModificationTime));
        };
        const char* header = "# Zandolor session file, format 1\n# Started ";
        // Four spins and one undo leave 3 coups. The "# Ended" line is what makes the list show it
        // as finished.
        write(QDir(folder()).filePath("2026-12-15_19-52-03.session"),
              (std::string(header) +
               "2026-12-15 19:52:03 +0100\nspin 17\nspin 5\nspin 0\nspin 26\nundo\n"
               "# Ended 2026-12-15 23:10:00 +0100\n")
                  .c_str(),
              30);
        // Five spins and no "# Ended" line. Of the three files in the folder it has the newest
        // time, 10 minutes ago.
        write(QDir(folder()).filePath("2026-12-16_20-00-00.session"),
              (std::string(header) +
               "2026-12-16 20:00:00 +0100\ncheck 4 1\nspin 32\nspin 15\nspin 19\nspin 4\n"
               "spin 21\n")
                  .c_str(),
              10);
        // Its third line is no action. At 20 minutes it lies between the two good files, so its
        // place in the list is known as well.
        write(QDir(folder()).filePath("kaputt.session"),
              "# Zandolor session file, format 1\nspin 3\nwhat\n", 20);
        // Newer than the three others, yet it must not be listed, as it is not in the sessions
        // folder.
        write(outside, (std::string(header) + "2026-12-01 21:00:00 +0100\nspin 8\n").c_str(), 5);
    }

    // The rows of the list of "Sitzung öffnen …" once every file has been read.
    static QStringList rowsOf(QWidget& list) {
        auto* tree = list.findChild<QTreeWidget*>("Sitzungen");
        QStringList rows;
        for (int r = 0; r < tree->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < tree->columnCount(); ++c) cells << tree->topLevelItem(r)->text(c);
            // Empty cells are kept, so a file that cannot be read begins with the separators
            // alone, as the expected pattern for kaputt.session has it.
            rows << cells.join(" | ");
        }
        return rows;
    }

    void theListOfSessionsShowsEachFilesCoupsBalanceAndTime() {
        // An unfinished file is in the folder at the start. Answering Later leaves it there
        // unopened, and the window begins a session of its own.
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        const QString outside = data_->filePath("anderswo.session");
        sessionsFolderFixture(outside);
        // Works out the expected balance by loading the file with the recorder, so no figure is
        // fixed in the test. The load error is not looked at, so this is only for files that load.
        const auto balanceOf = [this](const char* name) {
            session::LoadError error;
            const auto loaded =
                session::SessionRecorder::load(QDir(folder()).filePath(name).toStdString(),
                                               data_->filePath("neu").toStdString(), error);
            return loaded.play->logic().state.SaldoNeu;
        };
        const int unfinished = balanceOf("2026-12-16_20-00-00.session");
        const int ended = balanceOf("2026-12-15_19-52-03.session");
        auto w = startedWindow();
        enterResult(*w, "9");  // the running session: listed, but not to be chosen
        QStringList rows;
        // Set up before the trigger below, which does not return while the list is open.
        onModal("SitzungOeffnen", [&rows](QWidget& list) {
            QTRY_VERIFY(!rowsOf(list).join("\n").contains("wird gelesen"));
            // Copied before the click, which closes the list.
            rows = rowsOf(list);
            list.findChild<QPushButton*>("Oeffnen")->click();  // the one played last before
        });
        w->findChild<QAction*>("SitzungOeffnen1")->trigger();
        const QString time = "\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d";
        // Regular expressions, hence the escaped bars and dots. They stand in the order of the
        // modification times, newest first: 10, 20 and 30 minutes ago.
        const QStringList expected = {
            QString("16\\.12\\.2026 20:00 \\| 5 \\| %1 \\| %2 \\| nicht beendet \\| "
                    "2026-12-16_20-00-00\\.session")
                .arg(unfinished)
                .arg(time),
            QString(" \\|  \\|  \\| %1 \\| nicht zu öffnen: Zeile 3 ist keine Aktion des "
                    "Programms \\| kaputt\\.session")
                .arg(time),
            QString("15\\.12\\.2026 19:52 \\| 3 \\| %1 \\| %2 \\| beendet \\| "
                    "2026-12-15_19-52-03\\.session")
                .arg(ended)
                .arg(time)};
        // The three prepared files and the running session; the file outside the folder is
        // missing.
        QCOMPARE(rows.size(), 4);
        QVERIFY2(rows[0].contains("| 1 | ") && rows[0].contains("die laufende Sitzung"),
                 qPrintable(rows[0]));
        QStringList folderRows = rows.filter(QRegularExpression("2026-12-1[56]|kaputt"));
        QCOMPARE(folderRows.size(), 3);
        // The anchors make the pattern cover the whole row, so an additional cell or text fails
        // too.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(QRegularExpression("^" + expected[i] + "$").match(folderRows[i]).hasMatch(),
                     qPrintable(folderRows[i] + "\n" + expected[i]));
        // Five coups belong to the unfinished file only, so the list had chosen the session played
        // last before the running one.
        QCOMPARE(w->core().state.CoupZaehler, 5);
        QVERIFY(keeper(*w).sessionFile().endsWith("2026-12-16_20-00-00.session"));
        // "Andere Datei …": the file dialog opens a session from anywhere.
        onModal("SitzungOeffnen", [outside](QWidget& list) {
            // Nested, since the file dialog opens from within the list: its player must be waiting
            // before the click on "AndereDatei".
            onModal("QFileDialog", [outside](QWidget& dialog) {
                // "fileNameEdit" is the name Qt's own file dialog gives its entry field.
                auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                QVERIFY(name != nullptr);
                name->setText(outside);
                QTest::keyClick(name, Qt::Key_Return);
            });
            list.findChild<QPushButton*>("AndereDatei")->click();
        });
        w->findChild<QAction*>("SitzungOeffnen1")->trigger();
        // The single spin 8 of the outside file.
        QCOMPARE(w->core().state.CoupZaehler, 1);
    }

    // The "x" is rejected and the undo takes back the 12, so 4, 36 and 0 remain, one to a line
    // with a line break after the last.
    void thePermanenceExportHoldsTheAcceptedResultsInEffect() {
        auto w = startedWindow();
        for (const char* n : {"4", "x", "36", "0", "12"}) enterResult(*w, n);
        keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
        const QString target = data_->filePath("out/perm.txt");
        QDir().mkpath(data_->filePath("out"));
        // The flag tells whether a name to save under is wanted; a request to open would get an
        // empty name here.
        SessionKeeper::setFileChooser([target](bool save) { return save ? target : QString(); });
        w->findChild<QAction*>("PermanenzExportieren1")->trigger();
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("4\n36\n0\n"));
    }

    void aFolderThatCannotBeWrittenIsToldOnceAndThePlayGoesOn() {
        QFile blocker(data_->filePath("zandolor"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder must be
        blocker.close();
        auto w = startedWindow();
        enterResult(*w, "5");
        enterResult(*w, "6");
        // Two spins could not be written, but the player is told once, not at each action.
        QCOMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(boxes_[0].startsWith("Diese Sitzung wird nicht gespeichert"),
                 qPrintable(boxes_[0]));
        QCOMPARE(w->core().state.CoupZaehler, 2);
        keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->core().state.CoupZaehler, 1);  // undo works without the file
        // With the obstacle gone the next action can create the file.
        QFile::remove(data_->filePath("zandolor"));
        enterResult(*w, "7");
        QVERIFY(!keeper(*w).sessionFile().isEmpty());
        // 5 and 7 make 2 coups. The file must therefore also hold what was played while it could
        // not be written, as the 7 alone would replay to 1.
        QCOMPARE(replayedState(keeper(*w).sessionFile())["CoupZaehler"].get<int>(), 2);
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// The class with Q_OBJECT is declared in this .cpp, so moc's output is included below, after the
// class it needs to see.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::SessionTest)
#include "SessionTest.moc"
