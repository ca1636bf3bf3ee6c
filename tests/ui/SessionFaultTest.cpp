// The window's session under hostile files and faults: nothing a player has is destroyed, and
// no play is recorded into nothing without a word.
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <deque>
#include <filesystem>

#include "tests/support/FileFaults.h"
#include "tests/ui/SessionFixture.h"
#include "tests/ui/UiTest.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::ui::test {
namespace {

namespace fs = std::filesystem;
using zandolor::test::FileSizeLimit;
using zandolor::test::makeUnwritable;

// First line of the session files that tests write by hand. Files without it, such as
// "12,5,30,7,19", stand for foreign files.
const QByteArray kHeader = "# Zandolor session file, format 1\n";

// Each test starts real windows on a fresh data folder, enters results and triggers menu actions,
// while message boxes and file dialogs are answered by functions installed in SessionKeeper. The
// main check replays the session file and compares the outcome with what the window shows, so a
// lost or doubled line is noticed. A test sets answers_ and chosen_ before the step that asks for
// them, then reads boxes_ for what the player was told.
class SessionFaultTest : public QObject {
    Q_OBJECT

  private:
    // Replaced before each test, which also deletes the previous folder with its sessions, so no
    // test is offered those of another.
    std::unique_ptr<QTemporaryDir> data_;
    // Texts of all boxes since init(), in order and across every window of the test; the indexes
    // and counts below rely on that.
    std::vector<QString> boxes_;
    std::deque<BoxAnswer> answers_;  // "Später fragen" when none is left
    QString chosen_;                 // the file the file dialogs choose

    QString folder() const { return data_->filePath("zandolor/sessions"); }
    QString inData(const QString& name) const { return data_->filePath(name); }
    static SessionKeeper& keeper(MainWindow& w) { return *w.findChild<SessionKeeper*>(); }
    // Makes the parent folder first, since a test may plant a file in folder() before any window
    // has run.
    static void write(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The marker keeps a file that can't be opened from comparing equal to an empty one.
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void trigger(MainWindow& w, const char* action) {
        w.findChild<QAction*>(action)->trigger();
    }
    // Leaves out "ticked" so that the state can be compared with one replayed from a file.
    // Comparisons of a window with itself use stateOf() in full.
    static Json shown(const MainWindow& w) {
        Json s = stateOf(w);
        s.erase("ticked");
        return s;
    }
    // A session played and then gone without the quit paths, as in a crash.
    QString crashedSession(const std::vector<const char*>& spins) {
        // The window is destroyed on return without close() being called, which leaves the session
        // unfinished on disk. The path is taken while the window still exists.
        auto w = startedWindow();
        for (const char* n : spins) enterResult(*w, n);
        return keeper(*w).sessionFile();
    }
    // Sets the modification time back, so that files written moments apart have a definite order
    // of age.
    static void age(const QString& file, int hours) {
        fs::last_write_time(file.toStdString(),
                            fs::file_time_type::clock::now() - std::chrono::hours(hours));
    }

  private Q_SLOTS:
    // The data folder must be set before a test starts its first window. The chooser reads chosen_
    // when called, so a test can change it between two actions.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        boxes_.clear();
        answers_.clear();
        chosen_.clear();
        answerBoxesHere();
        SessionKeeper::setFileChooser([this](bool) { return chosen_; });
    }
    // The installed functions are static and capture this object, so they are replaced by ones
    // that don't refer to it.
    void cleanup() {
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        SessionKeeper::setFileChooser({});
    }

  private:
    // Kept apart from init() because the Escape test takes the function out and puts it back. The
    // text is recorded before an answer is picked, so boxes answered by default count as well.
    void answerBoxesHere() {
        SessionKeeper::setBoxAnswer([this](const QString& text) {
            boxes_.push_back(text);
            if (answers_.empty()) return BoxAnswer::Later;
            const BoxAnswer a = answers_.front();
            answers_.pop_front();
            return a;
        });
    }

  private Q_SLOTS:

    void aFileThatIsNoSessionIsRefusedAndLeftByteForByte() {
        auto w = startedWindow();
        enterResult(*w, "9");
        const Json before = stateOf(*w);
        const QString session = keeper(*w).sessionFile();
        chosen_ = inData("p.txt");
        write(chosen_, "12,5,30,7,19");
        trigger(*w, "SitzungOeffnen1");
        QCOMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(boxes_[0].contains("keine Sitzung") && boxes_[0].contains("Zeile 1"),
                 qPrintable(boxes_[0]));
        QCOMPARE(contents(chosen_), QByteArray("12,5,30,7,19"));
        COMPARE_STATE(stateOf(*w), before);
        // A refused file must not cut the running session off: the same file stays in use, and the
        // 7 entered next has to arrive in it.
        QCOMPARE(keeper(*w).sessionFile(), session);
        enterResult(*w, "7");
        COMPARE_STATE(replayedState(session), shown(*w));
    }

    void aFileInTheFolderThatIsNoSessionIsToldOnceAndNeverWritten() {
        write(QDir(folder()).filePath("p.session"), "12,5,30,7,19");
        const QString target = inData("target.session");
        // The target is a valid session, so only its being reached through a link can be the
        // reason for refusing it.
        write(target, kHeader + "spin 5\n");
        fs::create_symlink(target.toStdString(),
                           QDir(folder()).filePath("l.session").toStdString());
        // Even two answers of Yes must not open either file; the count of 0 below shows that.
        answers_ = {BoxAnswer::Yes, BoxAnswer::Yes};
        {
            auto w = startedWindow();
            // The order in which the two files are reported is left open, so the link's message
            // may be in either box.
            QTRY_COMPARE(boxes_.size(), std::size_t(2));
            QVERIFY2(boxes_[0].contains("symbolische Verknüpfung") ||
                         boxes_[1].contains("symbolische Verknüpfung"),
                     qPrintable(boxes_[0] + boxes_[1]));
            QCOMPARE(w->core().state.CoupZaehler, 0);
            enterResult(*w, "3");
        }
        auto again = startedWindow();
        // A box too many can't be waited for with QTRY, so the events get a fixed time to run
        // before the count is checked.
        QTest::qWait(50);
        QCOMPARE(boxes_.size(), std::size_t(3));  // only the crashed session of the last window
        QVERIFY2(boxes_[2].startsWith("Die letzte Sitzung"), qPrintable(boxes_[2]));
        QCOMPARE(contents(QDir(folder()).filePath("p.session")), QByteArray("12,5,30,7,19"));
        QCOMPARE(contents(target), kHeader + "spin 5\n");
    }

    void theExportRefusesTheSessionFileAndARemovedFileIsWrittenAnew() {
        auto w = startedWindow();
        for (const char* n : {"4", "8"}) enterResult(*w, n);
        const QString session = keeper(*w).sessionFile();
        // Exporting onto the running session's own file would replace its lines with a plain list
        // of numbers.
        chosen_ = session;
        trigger(*w, "PermanenzExportieren1");
        QCOMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(boxes_[0].contains("laufenden Sitzung"), qPrintable(boxes_[0]));
        COMPARE_STATE(replayedState(session), shown(*w));
        // After the removal the new file must hold 4, 8 and 15, not just the 15 that caused it to
        // be written.
        QFile::remove(session);
        enterResult(*w, "15");
        QVERIFY(QFile::exists(session));
        COMPARE_STATE(replayedState(session), shown(*w));
    }

    void aSecondWindowNeverRemovesTheLinesOfTheFirst() {
        const QString crashed = crashedSession({"1", "2", "3"});
        answers_ = {BoxAnswer::Yes};
        auto first = startedWindow();
        QTRY_COMPARE(keeper(*first).sessionFile(), crashed);
        auto second = startedWindow();
        QTest::qWait(50);
        QCOMPARE(boxes_.size(), std::size_t(1));  // held by the first: not offered
        chosen_ = crashed;
        trigger(*second, "SitzungOeffnen1");
        // The first window still holds the file, so the second takes over its 3 results but writes
        // on in a file of its own.
        QVERIFY2(boxes_.back().contains("neuen Datei"), qPrintable(boxes_.back()));
        QVERIFY(keeper(*second).sessionFile() != crashed);
        QCOMPARE(second->core().state.CoupZaehler, 3);
        enterResult(*first, "20");
        const Json firstShown = shown(*first);
        first->close();
        // Read after the first window has closed, so that anything closing adds is included; from
        // here on the 21 of the second window must change nothing in it.
        const QByteArray firstFile = contents(crashed);
        enterResult(*second, "21");
        QCOMPARE(contents(crashed), firstFile);
        COMPARE_STATE(replayedState(crashed), firstShown);
        COMPARE_STATE(replayedState(keeper(*second).sessionFile()), shown(*second));
    }

    void aFullDiskAtTheExportKeepsTheEarlierExportAndSaysSo() {
        auto w = startedWindow();
        enterResult(*w, "4");
        chosen_ = inData("perm.txt");
        write(chosen_, "a good earlier export\n");
        {
            // The limit ends with this block. The result was entered before it, so only the export
            // fails, and the same export succeeds afterwards.
            const FileSizeLimit limit(1);
            trigger(*w, "PermanenzExportieren1");
        }
        QCOMPARE(boxes_.size(), std::size_t(1));
        QVERIFY2(boxes_[0].contains("Datei zu groß") && boxes_[0].contains("unverändert"),
                 qPrintable(boxes_[0]));
        QCOMPARE(contents(chosen_), QByteArray("a good earlier export\n"));
        trigger(*w, "PermanenzExportieren1");
        QCOMPARE(contents(chosen_), QByteArray("4\n"));
    }

    void everyUnfinishedSessionIsOfferedNewestFirstAndLaterAsksAgain() {
        const QString older = crashedSession({"1"});
        age(older, 2);
        // This window must be gone before it asks about the older session, since the first box
        // recorded is expected to name the 2 results of the newer one.
        const QString newer = crashedSession({"2", "3"});
        // No goes to the newer session and marks it "# Not continued", so it isn't offered again.
        // Later leaves the older one open, and the next window asks about that one alone.
        answers_ = {BoxAnswer::No, BoxAnswer::Later};
        auto first = startedWindow();
        QTRY_COMPARE(boxes_.size(), std::size_t(2));
        QVERIFY2(boxes_[0].startsWith("Die letzte Sitzung wurde nicht beendet (2 Coups"),
                 qPrintable(boxes_[0]));
        QVERIFY2(boxes_[1].startsWith("Eine frühere Sitzung wurde nicht beendet (1 Coups"),
                 qPrintable(boxes_[1]));
        answers_ = {BoxAnswer::Yes};
        auto w = startedWindow();
        QTRY_COMPARE(boxes_.size(), std::size_t(3));
        QVERIFY2(boxes_[2].contains("(1 Coups"), qPrintable(boxes_[2]));
        QTRY_COMPARE(keeper(*w).sessionFile(), older);
        QCOMPARE(w->core().state.CoupZaehler, 1);
        QVERIFY(contents(newer).contains("# Not continued"));
    }

    void theRestoreQuestionClosedWithEscapeAsksAgainNextTime() {
        const QString crashed = crashedSession({"5"});
        const QByteArray before = contents(crashed);
        // Without an answer function the real box appears, which is needed to press a key in it.
        SessionKeeper::setBoxAnswer({});
        bool escaped = false;
        // Registered before the window starts, because the question comes up by itself once events
        // run.
        onModal(
            "RestoreQuestion", [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); },
            &escaped);
        {
            auto w = startedWindow();
            QTRY_VERIFY(escaped);
            QCOMPARE(w->core().state.CoupZaehler, 0);
        }
        // Escape must count as no answer: any mark written to the file, as No does, would show up
        // here.
        QCOMPARE(contents(crashed), before);
        answerBoxesHere();
        answers_ = {BoxAnswer::Yes};
        auto w = startedWindow();
        QTRY_COMPARE(keeper(*w).sessionFile(), crashed);
    }

    void aSessionThatCannotBeWrittenGoesOnInANewFileAndTheCurrentOneIsKept() {
        const QString locked = crashedSession({"7", "8"});
        if (!makeUnwritable(locked.toStdString(), true)) QSKIP("no unwritable files here");
        const QByteArray before = contents(locked);
        answers_ = {BoxAnswer::Later};
        auto w = startedWindow();
        enterResult(*w, "30");
        chosen_ = locked;
        trigger(*w, "SitzungOeffnen1");
        QVERIFY2(boxes_.back().contains("neuen Datei"), qPrintable(boxes_.back()));
        // The 2 results of the opened file replace the 30 in the window; reading works although
        // writing doesn't.
        QCOMPARE(w->core().state.CoupZaehler, 2);
        enterResult(*w, "9");
        makeUnwritable(locked.toStdString(), false);
        // The 9 went to the new file, so the locked one still has the bytes it had before.
        QCOMPARE(contents(locked), before);
        COMPARE_STATE(replayedState(keeper(*w).sessionFile()), shown(*w));
    }

    void quittingWithLinesNotWrittenTellsAndSavesTheSessionElsewhere() {
        auto w = startedWindow();
        enterResult(*w, "1");
        const QString session = keeper(*w).sessionFile();
        if (!makeUnwritable(session.toStdString(), true)) QSKIP("no unwritable files here");
        enterResult(*w, "2");
        enterResult(*w, "3");
        // Two results failed to be written, yet only the first failure brings up a box.
        QCOMPARE(boxes_.size(), std::size_t(1));  // told once while playing
        QVERIFY2(boxes_[0].contains("Zugriff verweigert"), qPrintable(boxes_[0]));
        // Taken before closing, as the reference for the rescued file.
        const Json played = shown(*w);
        // Answers the question whether to save elsewhere; the boxes after it get the default.
        answers_ = {BoxAnswer::Yes};
        chosen_ = inData("rescued.session");
        w->close();
        makeUnwritable(session.toStdString(), false);
        QVERIFY(boxes_.size() >= 3);
        // Only 2 and 3 are counted as unsaved, because the 1 was written before the file was
        // locked. The rescued file must still hold all three.
        QVERIFY2(boxes_[1].contains("2 Coups") && boxes_[1].contains("nicht gespeichert"),
                 qPrintable(boxes_[1]));
        COMPARE_STATE(replayedState(chosen_), played);
    }

    void pipesAndDevicesAreRefusedWithoutHoldingUpTheWindow() {
        auto w = startedWindow();
        const QString fifo = inData("fifo");
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        // Opening a pipe for reading waits for a writer, and /dev/zero never ends, so either could
        // block the window if it were read like a file.
        for (const QString& file : {fifo, QString("/dev/zero")}) {
            chosen_ = file;
            trigger(*w, "SitzungOeffnen1");
            QVERIFY2(boxes_.back().contains("keine gewöhnliche Datei"), qPrintable(boxes_.back()));
        }
        QCOMPARE(boxes_.size(), std::size_t(2));
        QTest::keyClicks(w->view().entryField(), QString(300, '7'));
        // Of 300 typed digits the field keeps 256, which also shows that it still takes input
        // after both refusals.
        QCOMPARE(w->view().entryField()->text().size(), 256);
    }

    void aFileWithAByteOrderMarkAndACutLineOpensAsTheReplayToolReadsIt() {
        chosen_ = inData("bom.session");
        // The byte order mark and the "\r\n" are accepted. The last line has no line end and may
        // be the start of a longer number, so "spin 3" is not counted and 2 results remain.
        write(chosen_, "\xEF\xBB\xBF" + kHeader + "spin 12\r\nspin 30\nspin 3");
        auto w = startedWindow();
        trigger(*w, "SitzungOeffnen1");
        QCOMPARE(w->core().state.CoupZaehler, 2);
        COMPARE_STATE(shown(*w), replayedState(chosen_));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// The class name is qualified because the macro stands outside the namespaces.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::SessionFaultTest)
#include "SessionFaultTest.moc"
