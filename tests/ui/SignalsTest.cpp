// The window "Signale": it follows the session played in the main window, and what it shows is
// the engine's play of the spins in effect (undo, redo, "Reset", a session opened); a system
// that starts a series flashes its row without touching the main window; the store is read again
// when its folder changes; the tab "Gruppen" with its thresholds.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <filesystem>
#include <random>

#include "lib/systems/Groups.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemStore.h"
#include "session/SessionPlay.h"
#include "tests/ui/SessionFixture.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"
#include "ui/main/SignalsLink.h"
#include "ui/modules/Modules.h"
#include "ui/session/SessionKeeper.h"
#include "ui/signals/Alarm.h"
#include "ui/signals/GroupsTab.h"
#include "ui/signals/SignalRows.h"
#include "ui/signals/SignalsWindow.h"
#include "ui/signals/TextLine.h"

namespace zandolor::ui::test {
namespace {

namespace fs = std::filesystem;

// The spins left after undos, limited to the numbers of a wheel. The range check keeps anything
// else, such as the 99 that play() types, away from the engine.
std::vector<std::int32_t> wheelNumbers(const UndoLog& log) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n : session::acceptedSpins(log.inEffect()))
        if (n >= 0 && n <= 36) numbers.push_back(n);
    return numbers;
}

QString lineText(const QWidget& w, const char* name) {
    return w.findChild<TextLine*>(name)->text();
}

// 2 and 4 are black on the wheel, so the tests complete the pattern with those two spins and
// expect the bet on red for the third.
const char* const RedAfterBlack = R"({"format": 1, "name": "Rot nach Schwarz", "rules": [
    {"bet": "red", "when": {"pattern": ["black", "black"]}, "progression": "martingale",
     "chase": 3}]})";

// Most checks play the same spins through a second, fresh engine and compare it with the window,
// so no expected signals have to be written down.
class SignalsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;
    // A fixed seed of its own, so a failure comes back with the same spins when the same tests are
    // run.
    std::mt19937 rng_{35};

    static SessionKeeper& keeper(MainWindow& w) { return *w.findChild<SessionKeeper*>(); }
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // The action builds the window if there is none yet. The cast holds because main() has the
    // module make a SignalsWindow.
    static SignalsWindow& openSignals(MainWindow& w) {
        w.findChild<QAction*>("Signale1")->trigger();
        return *qobject_cast<SignalsWindow*>(w.signalsLink().window());
    }

    // copy_file() throws if the target exists, so this needs the empty data folder of init() and
    // may be called once in a test.
    static void copyExamples() {
        fs::create_directories(systems::storeFolder());
        for (const auto& e : fs::directory_iterator(ZANDOLOR_SYSTEMS_DIR))
            fs::copy_file(e.path(), systems::storeFolder() / e.path().filename());
    }

    // Switches on every system of the window's list, as the player ticks them.
    static void switchAllOn(SignalsWindow& s) {
        auto* list = child<QListWidget>(s, "Systeme");
        for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
    }

    // Of 30 draws one types 99, one presses "Reset" and 28 are spins from 0 to 36, so long
    // stretches of play come between the exceptions.
    void play(MainWindow& w, int actions) {
        for (int i = 0; i < actions; ++i) {
            switch (pick(30)) {
                case 0:
                    enterResult(w, "99");
                    break;
                case 1:
                    w.view().button(El::Button4)->click();  // "Reset"
                    break;
                default:
                    enterResult(w, QString::number(pick(37)));
            }
        }
    }

    // Each system's signal and balance is the engine's play of the spins in effect, as the
    // back-test plays them, and the window's rows say so.
    static void compareWithEngine(MainWindow& w, const SignalsWindow& s) {
        // Calculated anew at each call from the keeper's log, so the same check serves after
        // spins, undo, redo and opening a file.
        const std::vector<std::int32_t> numbers = wheelNumbers(*keeper(w).log());
        const auto& rows = s.signalRows().rows();
        // The rows must stand in the order of this list, as index k is used for both below.
        const std::vector<std::string> on = systems::switchedOn(systems::storeFolder());
        QCOMPARE(rows.size(), on.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // found points into stored, so the store's content has to live until the end of this
            // pass.
            const auto stored = systems::readStore(systems::storeFolder());
            const systems::System* found = nullptr;
            for (const auto& x : stored.systems)
                if (x.file.filename() == on[k]) found = &x.system;
            QVERIFY(found != nullptr);
            // A new play from the first spin on: the window may have got to its state by undo or
            // by opening a file, but must show the same.
            systems::SystemPlay play(*found);
            std::int64_t inSession = 0;
            for (const std::int32_t n : numbers) {
                play.spin(n);
                // With sessionSpins 3 the engine's session ends after spins 3, 6, 9 and so on.
                // Without a value the comparison is with 0, which the count, already raised to at
                // least 1, does not meet.
                if (++inSession == found->sessionSpins.value_or(0)) {
                    play.endSession();
                    inSession = 0;
                }
            }
            QCOMPARE(rows[k].netHalves, play.figures().netHalves());
            std::vector<systems::PlannedBet> bets = play.nextBets();
            std::size_t b = 0;
            for (const auto& bet : bets) {
                // The window's rows leave out bets without chips. b therefore counts only the
                // others: of three planned bets with the second one empty, the third is compared
                // with bets[1].
                if (bet.chips.empty()) continue;
                QVERIFY(b < rows[k].bets.size());
                QCOMPARE(rows[k].bets[b].bet.chips, bet.chips);
                QCOMPARE(rows[k].bets[b].bet.unit, bet.unit);
                ++b;
            }
            // The loop only shows that each engine bet is in the row; this shows that the row has
            // none beyond them.
            QCOMPARE(rows[k].bets.size(), b);
            // The widgets are numbered from 1: row 0 is shown in "Setzen1" and "Saldo1".
            const QByteArray n = QByteArray::number(static_cast<int>(k + 1));
            QCOMPARE(lineText(s, ("Setzen" + n).constData()), betsText(rows[k]));
            QCOMPARE(lineText(s, ("Saldo" + n).constData()), balanceText(rows[k]));
        }
    }

  private Q_SLOTS:
    // Sessions, systems and settings all go to the new folder. Cleared settings matter because
    // tests here store the sound switch and a threshold, which would otherwise be found by the
    // next one.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data_->path());
        QSettings("zandolor", "zandolor").clear();
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        ErrorBox::setObserver([](QMessageBox&) {});
    }
    void cleanup() {
        SessionKeeper::setFileChooser({});
        ErrorBox::setObserver({});
    }

    void theSignalsAreTheEnginesPlayOfTheSpinsInEffect() {
        copyExamples();
        auto w = startedWindow();
        QVERIFY(w->signalsLink().window() == nullptr);  // built on first use only
        SignalsWindow& s = openSignals(*w);
        switchAllOn(s);
        // The number of files in the folder of example systems, each switched on above; it changes
        // when an example is added or removed.
        QCOMPARE(systems::switchedOn(systems::storeFolder()).size(), std::size_t{8});
        // Compared at the very end: signals during all the play must leave the main window's title
        // alone.
        const QString title = w->windowTitle();
        play(*w, 150);
        compareWithEngine(*w, s);
        const QString copy = data_->filePath("copy.session");
        // Keeps the session as it is after 150 actions. The undos and 20 more actions below make
        // the running one differ, so opening the copy is a real change for the window.
        QVERIFY(QFile::copy(keeper(*w).sessionFile(), copy));
        // Compared after each single undo, as a signal that is wrong for one step might be right
        // again after the next.
        for (int i = 0; i < 4; ++i) {
            keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
            compareWithEngine(*w, s);
        }
        keyInEntry(*w, Qt::Key_Y, Qt::ControlModifier);
        compareWithEngine(*w, s);
        play(*w, 20);
        compareWithEngine(*w, s);
        SessionKeeper::setFileChooser([copy](bool) { return copy; });
        w->findChild<QAction*>("SitzungOeffnen1")->trigger();
        compareWithEngine(*w, s);
        play(*w, 5);
        compareWithEngine(*w, s);
        QCOMPARE(w->windowTitle(), title);
    }

    void aSystemThatStartsASeriesFlashesItsRowAndUndoTakesTheSignalBack() {
        // Saved before the window is opened, so the system is already in the list when
        // switchAllOn() ticks it.
        systems::saveToStore(systems::storeFolder(), systems::readSystem(RedAfterBlack));
        auto w = startedWindow();
        SignalsWindow& s = openSignals(*w);
        switchAllOn(s);
        QVERIFY(!s.alarm().soundOn());  // off until the player switches it on
        QVERIFY(!child<QCheckBox>(s, "Ton")->isChecked());
        const QString title = w->windowTitle();
        // One black is only half of the pattern, so there is no bet and no alarm.
        enterResult(*w, "2");
        QCOMPARE(lineText(s, "Setzen1"), QString("Kein Einsatz auf den nächsten Coup."));
        QCOMPARE(s.alarm().rung(), 0);
        // The second black in a row completes the pattern and starts the series at its first step.
        enterResult(*w, "4");
        QCOMPARE(lineText(s, "Setzen1"),
                 QString("Neue Serie: 1 Stück auf Rot, Stufe 1 der Martingale."));
        QCOMPARE(s.alarm().rung(), 1);
        QVERIFY(s.alarm().flashing());
        QVERIFY(child<AlarmFrame>(s, "Signal1")->lit());
        QCOMPARE(w->windowTitle(), title);
        // Takes back the 4, so a single black remains and the signal has to go.
        keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lineText(s, "Setzen1"), QString("Kein Einsatz auf den nächsten Coup."));
        QCOMPARE(s.alarm().rung(), 1);  // an undo rings nothing
        // The flashing runs on a while after the undo and stops by itself, hence the waiting
        // compare; only then is the frame's light checked.
        QTRY_VERIFY(!s.alarm().flashing());
        QVERIFY(!child<AlarmFrame>(s, "Signal1")->lit());
        child<QCheckBox>(s, "Ton")->setChecked(true);
        // Read through a new QSettings object, which shows that the tick was stored and not just
        // kept in the window.
        QVERIFY(QSettings("zandolor", "zandolor").value("Signale/Ton").toBool());
    }

    void theStoreIsReadAgainWhenTheEditorSavesASystem() {
        auto w = startedWindow();
        SignalsWindow& s = openSignals(*w);
        auto* list = child<QListWidget>(s, "Systeme");
        QCOMPARE(list->count(), 0);
        QCOMPARE(labelText(s, "KeinSystem").isEmpty(), false);
        // Written straight into the store, with no word to the window: the list can only learn of
        // it from the change of the folder.
        const fs::path file =
            systems::saveToStore(systems::storeFolder(), systems::readSystem(RedAfterBlack));
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("Rot nach Schwarz"));
        list->item(0)->setCheckState(Qt::Checked);
        // The store remembers the system by its file name, not by the name shown in the list.
        QCOMPARE(systems::switchedOn(systems::storeFolder()),
                 std::vector<std::string>{file.filename().string()});
        QCOMPARE(s.signalRows().rows().size(), std::size_t{1});
        systems::removeFromStore(file);
        QTRY_COMPARE(list->count(), 0);
        // Deleting the file of a system that is switched on must also take away its row, not only
        // its entry in the list.
        QCOMPARE(s.signalRows().rows().size(), std::size_t{0});
    }

    void theGroupsShowEachAbsenceWithItsChanceAndMarkThosePastTheThreshold() {
        auto w = startedWindow();
        SignalsWindow& s = openSignals(*w);
        auto* zeroThreshold = child<QSpinBox>(s, "Schwelle7");  // the numbers
        zeroThreshold->setValue(4);
        // Three spins without a zero, one short of the threshold of 4.
        for (const char* n : {"1", "2", "3"}) enterResult(*w, n);
        auto* table = child<QTableWidget>(s, "Gruppen");
        const auto& groups = systems::bettingGroups();
        // The last 37 groups are the single numbers from 0 to 36, so zero is the row of number 0
        // and zero + 1 that of number 1.
        const int zero = static_cast<int>(groups.size()) - 37;
        QCOMPARE(table->item(zero, 0)->text(), QString("Zahl 0"));
        QCOMPARE(table->item(zero, 2)->text(), QString("3 Coups"));
        QCOMPARE(table->item(zero, 4)->text(), chanceText(systems::absenceChance(1, 3, 3)));
        QVERIFY(table->item(zero, 5)->text().isEmpty());
        // Other groups may have rung already or may ring with the next spin, so only an increase
        // is checked, not a fixed count.
        const int rung = s.alarm().rung();
        // The fourth spin without a zero reaches the threshold.
        enterResult(*w, "5");
        QCOMPARE(table->item(zero, 5)->text(), QString("Schwelle erreicht"));
        QVERIFY(s.alarm().rung() > rung);
        // Waits for the end of the flashing, so the colour read next is the lasting mark of the
        // row.
        QTRY_VERIFY(!s.alarm().flashing());
        QCOMPARE(table->item(zero, 0)->background().color(), alarmColour());  // marked
        // Number 1 came with the first of the four spins and has been absent for three, so it is
        // not marked.
        QVERIFY(table->item(zero + 1, 0)->background() == QBrush());
        // Back to three spins: the absence falls below the threshold and the note disappears.
        keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(table->item(zero, 5)->text().isEmpty());
        // The threshold is kept for the next window.
        QCOMPARE(QSettings("zandolor", "zandolor").value("Signale/Schwelle/zahlen").toInt(), 4);
        // Built without a main window, so its threshold can only come from the settings.
        SignalsWindow again;
        QCOMPARE(child<QSpinBox>(again, "Schwelle7")->value(), 4);
        QVERIFY(labelText(s, "FairerKessel").contains("Anteil an den 37 Zahlen"));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// Written out instead of using the macro, because the module needs its maker before the tests run.
int main(int argc, char** argv) {
    // Has to come before QApplication, whose constructor chooses the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tests close and destroy their windows one after another, which must not count as the end of
    // the application.
    QApplication::setQuitOnLastWindowClosed(false);
    zandolor::ui::useGermanQtTexts();
    QTemporaryDir data;
    zandolor::ui::test::keepSessionsAside(data.path());
    // Must be set before the first "Signale1" action, which asks the module for the window.
    zandolor::ui::signalsModule().useMaker(
        []() -> zandolor::ui::SignalsView* { return new zandolor::ui::SignalsWindow; });
    // Created after the application and therefore destroyed before it, along with what the test
    // still holds.
    zandolor::ui::test::SignalsTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "SignalsTest.moc"
