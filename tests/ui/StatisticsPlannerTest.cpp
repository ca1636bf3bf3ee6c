// The planner of the window "Statistik" computes off the event loop: the window answers while a
// plan is computed, shows "Wird berechnet …" and keeps the last result, a newer request
// supersedes an older one, and a plan no wheel can play is refused in German.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <mutex>
#include <nlohmann/json.hpp>
#include <semaphore>
#include <sstream>

#include "lib/analyse/Planner.h"
#include "tests/ui/UiTest.h"
#include "tools/replay/commands/AnalyseCommand.h"
#include "ui/common/QtText.h"
#include "ui/statistics/Planner.h"
#include "ui/statistics/StatisticsWindow.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui::test {
namespace {

// The fields of the planner filled and "Berechnen" clicked; the plan may still be computed.
void request(QWidget& w, const QString& p, const QString& alpha, const QString& power = "80 %") {
    w.findChild<QLineEdit*>("PlanerWahrscheinlichkeit")->setText(p);
    w.findChild<QLineEdit*>("PlanerAlpha")->setText(alpha);
    w.findChild<QLineEdit*>("PlanerTrennschaerfe")->setText(power);
    w.findChild<QPushButton*>("PlanerBerechnen")->click();
}

bool planned(const QWidget& w) {
    auto* form = w.findChild<PlannerForm*>("Planer");
    return QTest::qWaitFor([form] { return !form->computing(); }, 60000);
}

// The planner's table as zandolor-replay --plan prints it for the request the fields make.
QStringList tableOfTheCommand(const QString& p, const QString& alpha) {
    const PlanRequest r = readPlanRequest(p, alpha, "80 %");
    std::ostringstream out, err;
    const int status = commands::runPlanCommand(
        {"--plan", "--pocket-probability", QString::number(r.probability, 'g', 17).toStdString(),
         "--alpha", QString::number(r.alpha, 'g', 17).toStdString(), "--json"},
        out, err);
    if (status != 0) return {qText(err.str())};
    const auto j = nlohmann::json::parse(out.str());
    QStringList cells;
    for (const analyse::PlanRow& row : analyse::plan(1.0 / 33).rows) {
        cells << qText(row.label);
        for (const char* way : {"normal", "exactFirst", "exactFrom"}) {
            const auto& n = j["spins"][row.key][way];
            cells << (n.is_null() ? QString("–") : countText(n.get<std::int64_t>()));
        }
    }
    return cells;
}

class StatisticsPlannerTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // α 0,00000000000001 % took 14 s on the event loop; the plan of the command follows.
    void thePlanIsComputedOffTheEventLoopAndAnUnplayableOneRefused() {
        StatisticsWindow s;
        QVERIFY(planned(s));
        const QStringList first = tableCells(s, "PlanerErgebnis");
        const QString shownFor = labelText(s, "PlanerFuer");
        QCOMPARE(first, tableOfTheCommand("1/33", "5 %"));

        request(s, "1/33", "0,00000000000001 %");
        QCOMPARE(labelText(s, "PlanerMeldung"), QString("Wird berechnet …"));
        QCOMPARE(tableCells(s, "PlanerErgebnis"), first);
        QCOMPARE(labelText(s, "PlanerFuer"), shownFor);
        QVERIFY(planned(s));
        QCOMPARE(labelText(s, "PlanerMeldung"), QString());
        const QStringList tiny = tableCells(s, "PlanerErgebnis");
        QCOMPARE(tiny, tableOfTheCommand("1/33", "0,00000000000001 %"));

        // More spins than a wheel can play: the German refusal, and the last result stays.
        for (const auto& [p, alpha] :
             {std::pair{"0,02703", "0,00000000000001 %"}, std::pair{"0,02703", "5 %"}}) {
            request(s, p, alpha);
            QVERIFY(planned(s));
            QVERIFY2(labelText(s, "PlanerMeldung")
                         .startsWith("Kein Test erkennt eine solche Zahl in 100.000.000 Coups – "
                                     "mehr, als ein Kessel"),
                     qPrintable(labelText(s, "PlanerMeldung")));
            QCOMPARE(tableCells(s, "PlanerErgebnis"), tiny);
            QCOMPARE(s.findChild<QLineEdit*>("PlanerWahrscheinlichkeit")->text(), QString(p));
        }
        QVERIFY(
            tableOfTheCommand("0,02703", "5 %").front().contains(labelText(s, "PlanerMeldung")));
    }

    // A plan held back on the form's thread: the event loop runs meanwhile (a timer fires), the
    // global pool Qt's painter waits for stays free, the request typed meanwhile supersedes the
    // one before it, and bad input typed after them stays named.
    void theEventLoopRunsWhileAPlanIsComputedAndTheNewestRequestWins() {
        std::counting_semaphore<16> go(0);
        std::mutex mutex;
        QList<double> computed;
        auto* planner = new PlannerForm([&](const PlanRequest& r) {
            go.acquire();
            const std::lock_guard lock(mutex);
            computed << r.probability;
            return plannedByAnalysis(r);
        });
        QWidget window;
        planner->setParent(&window);
        struct Release {
            std::counting_semaphore<16>& go;
            ~Release() { go.release(4); }
        } release{go};
        QSignalSpy shown(planner, &PlannerForm::computed);
        QVERIFY(planner->computing());  // the fields' defaults, 1/33
        request(window, "1/30", "5 %");
        request(window, "1/31", "5 %");
        QCOMPARE(labelText(window, "PlanerMeldung"), QString("Wird berechnet …"));

        bool fired = false, computingThen = false;
        int globalThreads = -1;
        QTimer::singleShot(0, [&] {
            fired = true;
            computingThen = planner->computing();
            globalThreads = QThreadPool::globalInstance()->activeThreadCount();
            go.release(2);
        });
        QVERIFY(shown.wait(60000));
        QVERIFY(fired && computingThen);
        QCOMPARE(globalThreads, 0);
        QCOMPARE(shown.count(), 1);
        {
            const std::lock_guard lock(mutex);
            QCOMPARE(computed, (QList<double>{1.0 / 33, 1.0 / 31}));
        }
        QCOMPARE(tableCells(window, "PlanerErgebnis"), tableOfTheCommand("1/31", "5 %"));
        QCOMPARE(labelText(window, "PlanerMeldung"), QString());

        // Bad input while a plan is computed: its message stays, and so does the last table.
        const QStringList last = tableCells(window, "PlanerErgebnis");
        request(window, "1/29", "5 %");
        request(window, "abc", "5 %");
        go.release(1);
        QVERIFY(planned(window));
        QVERIFY(labelText(window, "PlanerMeldung").contains("„abc“ ist keine Wahrscheinlichkeit"));
        QCOMPARE(tableCells(window, "PlanerErgebnis"), last);
        QCOMPARE(shown.count(), 1);
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::StatisticsPlannerTest)
#include "StatisticsPlannerTest.moc"
