// The window "Statistik": it follows the session played in the main window, shows the figures
// of zandolor-replay --analyse for the session's numbers, and after undo, redo and opening a
// session shows what a fresh window shows for the spins in effect.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <fstream>
#include <random>

#include "lib/analyse/PlainWords.h"
#include "session/SessionPlay.h"
#include "tests/ui/SessionFixture.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/QtText.h"
#include "ui/main/StatisticsLink.h"
#include "ui/modules/Modules.h"
#include "ui/session/SessionKeeper.h"
#include "ui/statistics/Charts.h"
#include "ui/statistics/Distance.h"
#include "ui/statistics/Sequential.h"
#include "ui/statistics/StatisticsWindow.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui::test {
namespace {

// Plays sessions into the main window and reads the statistics window back as text, which is then
// held against two references. One is the JSON that replay::runReplay prints for the same numbers;
// the other is a second StatisticsWindow given the same log in one go. Random play makes the
// sessions, and the helpers reduce log and window to lists that can be compared. The main window,
// its SessionKeeper and the statistics window share one undo log, so a comparison is taken right
// after the action it checks. Data directory and settings path are redirected before a test starts
// a window.
const char* const Labels[] = {
    "Aussage",         "Coups",           "Ausserhalb",          "HeissesteZahl",
    "KaeltesteZahl",   "HeissesterBogen", "LaengsteAbwesenheit", "AbwesenheitSitzung",
    "AbstandAussage",  "AbstandZahlen",   "JederzeitZahl",       "JederzeitZahlen",
    "JederzeitSektor", "JederzeitAbstand"};

// Found by object name, because the window also holds the NumbersChart "Zahlenhaeufigkeit" and a
// lookup by type alone could return either.
const NumbersChart& distanceChart(const StatisticsWindow& s) {
    return *s.findChild<NumbersChart*>("Abstandshaeufigkeit");
}

// Everything the window shows, as text.
QStringList everything(const StatisticsWindow& s) {
    // The order of the entries is fixed, so two windows showing the same give equal lists, and a
    // failed comparison names the index of the first difference.
    QStringList all;
    for (const char* name : Labels) all << labelText(s, name);
    all << tableCells(s, "Chancen") << tableCells(s, "Abwesenheiten");
    // One index serves both charts: in the first it is a number of the wheel, 0 to 36, in the
    // second a distance of 0 to 36 pockets.
    for (int n = 0; n < 37; ++n)
        all << QString::number(s.findChild<NumbersChart*>("Zahlenhaeufigkeit")->shownCount(n))
            << QString::number(distanceChart(s).shownCount(n));
    for (const QPointF& p : s.findChild<BalanceChart*>()->points())
        all << QString("%1:%2").arg(p.x()).arg(p.y());
    return all;
}

// The numbers of the wheel among the spins in effect, as the session file gives them.
std::vector<std::int32_t> wheelNumbers(const UndoLog& log) {
    // The accepted spins may hold entries such as 99 or -3, which play() makes on purpose. They
    // are dropped here because the analysis counts wheel numbers only; the window reports them
    // apart, as feed().outside().
    std::vector<std::int32_t> numbers;
    for (std::int32_t n : session::acceptedSpins(log.inEffect()))
        if (n >= 0 && n <= 36) numbers.push_back(n);
    return numbers;
}

class StatisticsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;
    // Seeded once for the test object and not again in init(), so a full run is repeatable, but a
    // test run alone plays other spins than it does after the tests before it.
    std::mt19937 rng_{22};

    static SessionKeeper& keeper(MainWindow& w) { return *w.findChild<SessionKeeper*>(); }
    // The remainder is taken unsigned and lies in 0 to n - 1, so pick(37) gives a number of the
    // wheel; n must be greater than 0.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // Spins with now and then an entry outside the wheel, a typed text left standing, "Reset".
    void play(MainWindow& w, int actions) {
        for (int i = 0; i < actions; ++i) {
            // Three of the 40 values are special, the other 37 enter a plain number. In 420
            // actions each special case comes up about ten times.
            switch (pick(40)) {
                case 0:
                    enterResult(w, pick(2) == 0 ? "99" : "-3");
                    break;
                case 1:
                    w.view().button(El::Button4)->click();
                    break;
                case 2:
                    // The number is put straight into the field, without enterResult, so it still
                    // stands there when Button1 is clicked.
                    w.view().entryField()->setText(QString::number(pick(37)));
                    w.view().button(El::Button1)->click();
                    break;
                default:
                    enterResult(w, QString::number(pick(37)));
            }
        }
    }

    // The window shows what a window opened afresh on the same session shows.
    static void compareWithFresh(MainWindow& w, const StatisticsWindow& live) {
        // The log is read anew at each call, since opening a session may replace it.
        const UndoLog& log = *keeper(w).log();
        StatisticsWindow fresh;
        fresh.follow(log.inEffect(), w.core());
        // The numbers are compared with the log and not with the fresh window, so a mistake both
        // windows share would still show. A failing QCOMPARE leaves only this helper: the test is
        // marked failed, but its caller goes on.
        QCOMPARE(live.feed().numbers(), wheelNumbers(log));
        QCOMPARE(live.feed().balances(), fresh.feed().balances());
        QCOMPARE(live.feed().outside(), fresh.feed().outside());
        QCOMPARE(everything(live), everything(fresh));
        // The last balance must also be the one the play itself holds. The check is skipped
        // without balances, because back() on an empty vector is undefined.
        if (!live.feed().balances().empty())
            QCOMPARE(live.feed().balances().back(), w.core().state.SaldoNeu);
    }

  private Q_SLOTS:
    // Qt Test calls this before each test function. Replacing data_ deletes the directory of the
    // test before, so no session or setting carries over from one test to the next.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        // Must come before a QSettings object is made, since setPath does not affect objects that
        // exist already.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data_->path());
        // The question is answered by code, so no test stands waiting for a click.
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        ErrorBox::setObserver([](QMessageBox&) {});
    }
    void cleanup() {
        // The handlers are static and outlive the test that set them. Emptying them here, where Qt
        // Test comes even after a failed check, keeps a lambda from being called once the locals
        // it refers to are gone.
        SessionKeeper::setFileChooser({});
        ErrorBox::setObserver({});
    }

    // The session's numbers are written to a file and analysed by the command. Its figures then
    // pass through the window's own text functions, and the results must equal the labels.
    void theFiguresShownAreThoseOfTheAnalysisOfTheSessionsNumbers() {
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        play(*w, 420);
        // The p-value of the arc is there only once it is no longer negative; the label
        // "HeissesterBogen" is compared with it below and must not be read earlier.
        QTRY_VERIFY_WITH_TIMEOUT(s.arcPValue() >= 0, 60000);
        const std::vector<std::int32_t> numbers = wheelNumbers(*keeper(*w).log());
        // Makes sure the play did contain entries outside the wheel, so that leaving them out is
        // tested too.
        QVERIFY(s.feed().outside() > 0);
        const QString file = data_->filePath("permanenz.txt");
        {
            // The block closes the stream, and so writes out its buffer, before runReplay opens
            // the file.
            std::ofstream out(file.toStdString());
            for (std::int32_t n : numbers) out << n << '\n';
        }
        std::istringstream in;
        std::ostringstream out, err;
        QCOMPARE(replay::runReplay({"--analyse", file.toStdString(), "--json"}, in, out, err), 0);
        const Json t = Json::parse(out.str())["tables"][0];

        // The figures as the analysis gives them, written by the window's texts.
        analyse::SessionFigures f = s.figures();
        // f starts as a copy of the window's figures and is overwritten field by field from the
        // JSON. A field left out keeps the window's own value and is not tested, so a text that
        // comes to use a further field needs it set here.
        const Json& nt = t["numbers"];
        f.numbers.hottest = nt["hottest"]["number"];
        f.numbers.coldest = nt["coldest"]["number"];
        f.numbers.hottestHolm = nt["hottest"]["pHolm"];
        f.numbers.coldestHolm = nt["coldest"]["pHolm"];
        for (std::size_t n = 0; n < 37; ++n) {
            f.tally.counts[n] = nt["counts"][n];
            f.numbers.z[n] = nt["z"][n];
            QCOMPARE(
                s.findChild<NumbersChart*>("Zahlenhaeufigkeit")->shownCount(static_cast<int>(n)),
                nt["counts"][n].get<double>());
        }
        const Json& best = t["sectors"]["best"];
        f.sectors.best.count = best["count"];
        f.sectors.best.expected = best["expected"];
        f.sectors.best.z = best["z"];
        f.sectors.best.length = static_cast<int>(best["pockets"].size());
        // The JSON lists the arc by the numbers in its pockets, while the figures hold the index
        // of its first pocket in WheelOrder. The first number is therefore looked up there and
        // turned into its position.
        const auto first = std::find(analyse::WheelOrder.begin(), analyse::WheelOrder.end(),
                                     best["pockets"][0].get<int>());
        f.sectors.best.start = static_cast<int>(first - analyse::WheelOrder.begin());
        const Json& la = t["sequence"]["longestAbsence"];
        f.history.longest = la["spins"];
        f.history.number = la["number"];
        f.history.typical = la["fairMedian"];
        f.history.pValue = la["p"];
        QCOMPARE(labelText(s, "Coups"),
                 QString("Coups mit Zahlen des Kessels: %1").arg(t["spins"].get<std::int64_t>()));
        QCOMPARE(labelText(s, "HeissesteZahl"), hottestText(f));
        QCOMPARE(labelText(s, "KaeltesteZahl"), coldestText(f));
        // The simulated p-value is compared by its text, so the window's simulation has to agree
        // with the command's in the digits shown.
        QCOMPARE(labelText(s, "HeissesterBogen"), arcText(f, t["sectors"]["pMonteCarlo"]));
        QCOMPARE(labelText(s, "AbwesenheitSitzung"), historyText(f));

        // The divisions: counts and p-values as the analysis gives them.
        const QStringList table = tableCells(s, "Chancen");
        // The cells come as one flat list, six to a table row: row 4 has its count at 4 * 6 + 2 =
        // 26 and its verdict at 29. The row runs on across the divisions and does not start again
        // with each.
        int row = 0;
        for (const analyse::CategoryTest& c : s.figures().categories) {
            const Json& j = t["categories"][c.key];
            for (std::size_t k = 0; k < c.labels.size(); ++k, ++row) {
                QCOMPARE(table[row * 6 + 2], countText(j["counts"][c.labels[k]]));
                // A division has one p-value for all its labels, and its words are checked in its
                // first row. The copy c keeps its other fields and takes only the p-value from the
                // JSON.
                if (k == 0) {
                    analyse::CategoryTest exact = c;
                    exact.pValue = j["p"];
                    QCOMPARE(table[row * 6 + 5], qText(analyse::divisionWords(exact)));
                }
            }
        }
        QCOMPARE(labelText(s, "Ausserhalb"), outsideText(s.feed().outside()));

        // The distances on the wheel: bars, sentence and figures as the analysis gives them.
        const Json& d = t["distance"];
        QVERIFY(d["enough"].get<bool>());
        // A reference into f, so the distance figures are overwritten in place like the others.
        analyse::DistanceTest& fd = f.distance;
        for (std::size_t k = 0; k < 37; ++k) {
            QCOMPARE(distanceChart(s).shownCount(static_cast<int>(k)),
                     d["counts"][k].get<double>());
            fd.counts[k] = d["counts"][k];
        }
        fd.chiSquare = d["chiSquare"];
        fd.pValue = d["chiSquareP"];
        fd.hottest.start = d["hottestArc"]["from"];
        fd.hottest.length = d["hottestArc"]["length"];
        fd.hottest.count = d["hottestArc"]["count"];
        fd.hottest.expected = d["hottestArc"]["expected"];
        fd.hottest.z = d["hottestArc"]["z"];
        fd.monteCarloP = d["hottestArc"]["p"];
        QCOMPARE(labelText(s, "AbstandAussage"), distanceSentenceText(fd));
        // The comparison above gets its expected text from the window's own function and would
        // follow any change of wording; these fixed opening words do not.
        QVERIFY(labelText(s, "AbstandAussage")
                    .startsWith("Der Abstand im Kessel von einem Ergebnis zum nächsten "));
        QCOMPARE(labelText(s, "AbstandZahlen"), distanceFiguresText(fd));
        QVERIFY(labelText(s, "AbstandZahlen").contains(pValueText(d["chiSquareP"])));
        // The e-values and alarms as --analyse --sequential gives them.
        std::ostringstream seqOut;
        // Only the part "sequential" of this second run is read, so it asks for no replicates.
        QCOMPARE(replay::runReplay({"--analyse", file.toStdString(), "--json", "--sequential",
                                    "--replicates", "0"},
                                   in, seqOut, err),
                 0);
        const Json sq = Json::parse(seqOut.str())["tables"][0]["sequential"];
        // Paired by index with AllQuestions, so the labels must stand in the order of the
        // questions there.
        const char* const lines[] = {"JederzeitZahl", "JederzeitZahlen", "JederzeitSektor",
                                     "JederzeitAbstand"};
        for (std::size_t k = 0; k < analyse::Questions; ++k) {
            const Json& q = sq[std::string(analyse::questionKey(analyse::AllQuestions[k]))];
            analyse::SequentialVerdict v;
            v.logE = q["logEValue"];
            // The JSON has null where no alarm was raised, the verdict has 0. The two cannot be
            // mixed up, since coups count from 1.
            v.firstAlarm = q["firstAlarm"].is_null() ? 0 : q["firstAlarm"].get<std::int64_t>();
            QCOMPARE(labelText(s, lines[k]), sequentialLineText(analyse::AllQuestions[k], v));
        }
    }

    // Five times the 17: the 37 counts' e-value reaches 80 at the fifth coup (the Dirichlet
    // mixture's factors 1, 2.85, 4.51, 6.02, 7.4); undo takes the alarm back, redo brings it.
    void anAlarmStandsSinceItsCoupAndGoesWithTheSpinsUndone() {
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        // Four coups stay just short of the alarm: 1 * 2.85 * 4.51 * 6.02 is about 77, under 80.
        // The fifth multiplies this by 7.4, to about 573.
        for (int i = 0; i < 4; ++i) enterResult(*w, "17");
        QVERIFY(labelText(s, "JederzeitZahlen").endsWith("kein Alarm"));
        enterResult(*w, "17");
        QVERIFY2(labelText(s, "JederzeitZahlen").contains("Alarm seit Coup 5 "),
                 qPrintable(labelText(s, "JederzeitZahlen")));
        keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(labelText(s, "JederzeitZahlen").endsWith("kein Alarm"));
        compareWithFresh(*w, s);
        keyInEntry(*w, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(labelText(s, "JederzeitZahlen").contains("Alarm seit Coup 5 "));
        // A coup with another number must not move the alarm, which keeps the coup where it was
        // first raised.
        enterResult(*w, "3");
        QVERIFY(labelText(s, "JederzeitZahlen").contains("Alarm seit Coup 5 "));
        compareWithFresh(*w, s);
        QVERIFY(labelText(s, "JederzeitZusage").contains("wie oft Sie auch hinsehen"));
        // The p-values beside them hold for one look and say so.
        for (int i = 0; i < 190; ++i) enterResult(*w, QString::number(i % 37));
        for (const char* single : {"HeissesteZahl", "KaeltesteZahl", "HeissesterBogen"})
            QVERIFY2(labelText(s, single).contains("bei einmaligem Hinsehen"), single);
    }

    void undoRedoAndOpeningASessionShowWhatAFreshWindowShows() {
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        play(*w, 230);
        compareWithFresh(*w, s);
        const QString copy = data_->filePath("copy.session");
        // Copied before the undos below, so the session opened later differs from the one then in
        // play. QFile::copy refuses to overwrite, which is no hindrance in a fresh directory.
        QVERIFY(QFile::copy(keeper(*w).sessionFile(), copy));
        for (int i = 0; i < 4; ++i) {
            keyInEntry(*w, Qt::Key_Z, Qt::ControlModifier);
            compareWithFresh(*w, s);
        }
        keyInEntry(*w, Qt::Key_Y, Qt::ControlModifier);
        compareWithFresh(*w, s);
        // Four undos and one redo leave three steps undone; the play goes on from there, and the
        // undone spins must not come back into the figures.
        play(*w, 20);
        compareWithFresh(*w, s);
        SessionKeeper::setFileChooser([copy](bool) { return copy; });
        const QString played = keeper(*w).sessionFile();
        w->findChild<QAction*>("SitzungOeffnen1")->trigger();
        // Without this check a session that failed to open would go unnoticed, as both windows
        // would agree on the old log.
        QVERIFY(keeper(*w).sessionFile() != played);
        compareWithFresh(*w, s);
        // Shows that the window follows the opened session further and did not just read it once.
        play(*w, 5);
        compareWithFresh(*w, s);
    }

    void aClosedWindowIsNotUpdatedAndCatchesUpWhenItOpens() {
        auto w = startedWindow();
        QVERIFY(w->statistics().window() == nullptr);  // built on first use only
        play(*w, 10);
        StatisticsWindow& s = openStatistics(*w);
        compareWithFresh(*w, s);
        s.close();
        // A copy on purpose: a reference would compare the feed with itself.
        const std::vector<std::int32_t> before = s.feed().numbers();
        play(*w, 10);
        QCOMPARE(s.feed().numbers(), before);
        // s is still the window of the first opening, so opening again has to bring that one up to
        // date, not build a second.
        openStatistics(*w);
        compareWithFresh(*w, s);
    }

    void tooFewSpinsSaySoInsteadOfAFigure() {
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        play(*w, 12);
        for (const char* name :
             {"Aussage", "HeissesteZahl", "KaeltesteZahl", "HeissesterBogen", "AbwesenheitSitzung"})
            QVERIFY2(labelText(s, name).contains("zu wenige Coups"),
                     qPrintable(labelText(s, name)));
        QVERIFY(!labelText(s, "HeissesteZahl").contains("p "));
        // Cell 5 is the last of the first row, where the verdict on the division stands.
        QCOMPARE(tableCells(s, "Chancen")[5], QString("zu wenige Coups"));
    }

    // Balances of the whole 32-bit range (the play wraps around), then small ones again: the
    // axis never lays out millions of ticks on the way.
    void balancesOfBillionsAndThenSmallOnesAreDrawn() {
        BalanceChart chart;
        chart.show();
        // The smallest 32-bit value is written as a difference because 2147483648 does not fit
        // into an int before the minus is applied.
        for (const std::vector<std::int32_t>& balances : {std::vector<std::int32_t>{1000, 990},
                                                          {-2147483647 - 1, 2147483647, 5},
                                                          {3, 4},
                                                          {-2147483647 - 1, 0}}) {
            chart.showBalances(balances, 1000);
            chart.repaint();
            // Each list replaces the one before: after the second there are three points, not
            // five.
            QCOMPARE(chart.points().size(), static_cast<qsizetype>(balances.size()));
        }
    }

    void theWindowKeepsItsPlaceAndSizeBetweenStarts() {
        QRect placed;
        {
            // The inner block destroys both windows, so the second start can know the place only
            // from what was stored.
            auto w = startedWindow();
            StatisticsWindow& s = openStatistics(*w);
            // Left of the main window, which stands at the right edge of the 800x600 screen.
            QVERIFY(s.minimumSizeHint().width() <= 560);
            // expandedTo takes the larger value in each direction, so the size asked for is not
            // below the window's minimum: a hint of 500x600 would give 560x600.
            s.setGeometry(QRect(QPoint(10, 20), s.minimumSizeHint().expandedTo(QSize(560, 480))));
            placed = s.geometry();
            s.close();
        }
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        QCOMPARE(s.geometry(), placed);
        QCOMPARE(s.objectName(), QString("Statistik"));
        QCOMPARE(s.windowTitle(), QString("Statistik"));
        QVERIFY(s.isWindow());
    }

    // Labels that have no room are shortened by Qt Charts: a narrow window labels fewer numbers.
    void aNarrowWindowLabelsEveryFourthNumber() {
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        auto* chart = s.findChild<NumbersChart*>("Zahlenhaeufigkeit");
        // The way back to 1240 shows that the step also shrinks again, from 4 to 2. QTRY_COMPARE
        // lets the event loop run until the resized chart has caught up.
        for (const auto& [width, step] : {std::pair{1240, 2}, {700, 4}, {1240, 2}}) {
            s.resize(width, 860);
            QTRY_COMPARE(chart->labelStep(), step);
        }
    }

    // The test program has no module beside it: the program it stands for would tell the
    // player, in German, and go on.
    void aMissingModuleIsToldAndThePlayGoesOn() {
        // Without a maker the window has to come from the module's file.
        statisticsModule().useMaker(nullptr);
        QString told;
        ErrorBox::setObserver([&told](QMessageBox& box) { told = box.text(); });
        auto w = startedWindow();
        w->findChild<QAction*>("Statistik1")->trigger();
        ErrorBox::setObserver({});
        // Done before the first check, because a failing check leaves the test at once and the
        // following tests need the window again.
        linkStatisticsWindow();
        QVERIFY(w->statistics().window() == nullptr);
        const QString expected = "Das Fenster „Statistik“ lässt sich nicht öffnen. Die Datei „" +
                                 statisticsModule().file() +
                                 "“ fehlt; das Programm ist nicht vollständig installiert.";
        QCOMPARE(told, expected);
        // Compared as text before and after a spin: a changed counter proves that the play accepts
        // results after the message.
        const QString spins = labelText(*w, "Label99");  // the counter of coups
        enterResult(*w, "17");
        QVERIFY(labelText(*w, "Label99") != spins);
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// The include after it is needed because a class with Q_OBJECT is defined in this .cpp: the code
// moc generates for it must be compiled here.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::StatisticsTest)
#include "StatisticsTest.moc"
