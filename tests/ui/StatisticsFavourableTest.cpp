// The window "Statistik" on whether a number is worth a bet: the favourable-number test, the
// Bayesian view and the Kelly stake equal zandolor-replay --analyse for the session's numbers,
// and the planner shows the figures of zandolor-replay --plan and names bad input in German.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <fstream>
#include <random>

#include "lib/analyse/AnalysisText.h"
#include "session/SessionPlay.h"
#include "tests/ui/SessionFixture.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/QtText.h"
#include "ui/main/StatisticsLink.h"
#include "ui/session/SessionKeeper.h"
#include "ui/statistics/Favourable.h"
#include "ui/statistics/Planner.h"
#include "ui/statistics/StatisticsWindow.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui::test {
namespace {

// The first three labels need enough spins for the favourable-number test and still say "zu wenige
// Coups" after 12 spins. BayesFaktor and KellyAnteil show figures by then. An empty window shows
// the notice in each of the eight.
const char* const FavourableLabels[] = {"GuenstigUrteil", "GuenstigZaehlung", "GuenstigSchwellen",
                                        "BayesFaktor",    "BayesObergrenzen", "BayesHeisseZahl",
                                        "KellyAnteil",    "KellyWachstum"};

// What zandolor-replay prints for these arguments.
std::string replayed(const std::vector<std::string>& args) {
    // The command's input stream stays empty: the numbers come from the file named in the
    // arguments, the plan's values from the arguments themselves.
    std::istringstream in;
    std::ostringstream out, err;
    // A failed run only puts the command's error text into the test log. The caller gets whatever
    // was printed and fails when it parses or compares it.
    if (replay::runReplay(args, in, out, err) != 0) qWarning("%s", err.str().c_str());
    return out.str();
}

// The favourable test, the Bayesian view and the Kelly stake as the analysis's JSON gives them.
analyse::SessionFigures fromJson(const Json& t) {
    // Fields not assigned here keep their defaults. A text function that comes to need a further
    // figure needs it copied here too, or the expected text is built from a default.
    analyse::SessionFigures f;
    // The number of spins is needed beside the test's own figures, because cutOffsText takes it as
    // a separate argument.
    f.tally.spins = t["spins"];
    const Json& fa = t["favourable"];
    f.favourable.number = fa["number"];
    f.favourable.largest = fa["count"];
    f.favourable.pBound = fa["pBound"];
    f.favourable.monteCarloP = fa["pMonteCarlo"];
    f.favourable.fairnessCutOff = fa["fairnessCutOff"];
    f.favourable.favourableCutOff = fa["favourableCutOff"];
    f.favourable.hottestCutOff = fa["hottestCutOff"];
    const Json& b = t["bayes"];
    f.bayes.logBayesFactor = b["logBayesFactor"];
    f.bayes.posteriorFair = b["posteriorFair"];
    f.bayes.likeliest = b["likeliest"];
    // The JSON array is read by position, so entry k has to belong to pocket k.
    for (std::size_t k = 0; k < analyse::Pockets; ++k)
        f.bayes.posteriorHot[k] = b["posteriorHot"][k];
    // The three values are placed by position, so their order must follow the members of the
    // byBound entry. The entries keep the order of the report.
    for (const Json& r : b["byBound"])
        f.bayes.byBound.push_back({r["hotBound"], r["logBayesFactor"], r["posteriorFair"]});
    const Json& k = t["kelly"];
    f.kelly.best.number = k["number"];
    f.kelly.best.probability = k["probability"];
    f.kelly.best.fraction = k["fraction"];
    f.kelly.best.half = k["half"];
    f.kelly.best.growth = k["growth"];
    f.kelly.best.halfGrowth = k["halfGrowth"];
    // A JSON null cannot be converted to a double, so -1 stands for "no such figure". A number of
    // spins is not negative, so no real value can be mistaken for it.
    f.kelly.best.spinsToDouble =
        k["spinsToDouble"].is_null() ? -1.0 : k["spinsToDouble"].get<double>();
    f.kelly.best.belowStartAtDouble =
        k["belowStartAtDouble"].is_null() ? -1.0 : k["belowStartAtDouble"].get<double>();
    return f;
}

// Each test that plays a session feeds spins through the main window and reads the statistics
// window's labels. The expected texts come from running the replay command in the same process and
// passing its figures to the text functions, so window and command must agree to the last
// character shown.
class StatisticsFavourableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;

    // The planner's fields filled, "Berechnen" clicked and its plan computed.
    static void plan(StatisticsWindow& s, const QString& p, const QString& alpha,
                     const QString& power) {
        // The texts go in as a player writes them and are not checked here, so the tests can pass
        // bad input by the same way.
        s.findChild<QLineEdit*>("PlanerWahrscheinlichkeit")->setText(p);
        s.findChild<QLineEdit*>("PlanerAlpha")->setText(alpha);
        s.findChild<QLineEdit*>("PlanerTrennschaerfe")->setText(power);
        s.findChild<QPushButton*>("PlanerBerechnen")->click();
        waitForPlan(s);
    }
    // Waits up to 60 seconds and keeps the event loop running meanwhile. A failed QVERIFY leaves
    // only this helper, and the caller goes on to its own checks.
    static void waitForPlan(StatisticsWindow& s) {
        auto* form = s.findChild<PlannerForm*>("Planer");
        QVERIFY(QTest::qWaitFor([form] { return !form->computing(); }, 60000));
    }

    // The planner's table as zandolor-replay --plan --json gives it for these fields.
    static QStringList plannedByTheCommand(const std::string& p, const std::string& alpha,
                                           const std::string& power) {
        // The command is given shares with a decimal point, so callers translate: "5 %" in the
        // window is "0.05" here.
        const Json j = Json::parse(replayed(
            {"--plan", "--pocket-probability", p, "--alpha", alpha, "--power", power, "--json"}));
        // Only the label and key of each row are taken from this plan, the figures come from the
        // command. The 1/33 therefore does not matter as long as labels and keys are the same for
        // every probability.
        const analyse::Plan labels = analyse::plan(1.0 / 33);
        QStringList out;
        // Each row gives four cells: the label, then normal, exactFirst and exactFrom. This order
        // has to match the columns of the planner's table, since the lists are compared cell by
        // cell.
        for (const analyse::PlanRow& r : labels.rows) {
            out << qText(r.label);
            for (const char* way : {"normal", "exactFirst", "exactFrom"}) {
                const Json& n = j["spins"][r.key][way];
                // A figure the command gives as null is expected as a dash in the table.
                out << (n.is_null() ? QString("–") : countText(n.get<std::int64_t>()));
            }
        }
        return out;
    }

  private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so each starts with an
    // empty directory.
    void init() {
        // The new directory replaces the one of the previous test, which is deleted with its
        // files.
        data_ = std::make_unique<QTemporaryDir>();
        // Data and settings both go to the temporary directory. This has to be set before
        // startedWindow creates the main window, or the test could meet the user's own files.
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data_->path());
        // The question is answered in code, as nobody is there to click.
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        ErrorBox::setObserver([](QMessageBox&) {});
    }
    // Takes the observer away so that it does not outlast the test. The box answer is left as it
    // is, since init sets it anew.
    void cleanup() { ErrorBox::setObserver({}); }

    // A fair session, one whose 17 comes three times as often and one of nothing but 17 (its
    // Bayes factor far beyond what a double holds in linear scale), played in the main window.
    void theFiguresShownAreThoseOfTheAnalysis_data() {
        // hot is the number of equal chances the 17 gets in the draw, with 0 standing for a
        // session of nothing but 17. favourable is the verdict expected from the command.
        QTest::addColumn<int>("hot");
        QTest::addColumn<bool>("favourable");
        QTest::newRow("fair") << 1 << false;
        QTest::newRow("17 hot") << 3 << true;
        QTest::newRow("only 17") << 0 << true;
    }
    void theFiguresShownAreThoseOfTheAnalysis() {
        QFETCH(int, hot);
        QFETCH(bool, favourable);
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        // A fixed seed and a plain remainder give the same spins on every platform, because the
        // standard fixes the output of mt19937 but not that of its distributions.
        std::mt19937 rng(5);
        std::vector<std::int32_t> numbers;
        for (int i = 0; i < 320; ++i) {
            // With hot = 1 the remainder runs from 0 to 36 and every number has one chance in 37.
            // With hot = 3 it runs to 38, and 37 and 38 also become 17, so the 17 has 3 chances in
            // 39 and each other number 1.
            auto n = static_cast<std::int32_t>(rng() % (36u + static_cast<unsigned>(hot)));
            if (n > 36 || hot == 0) n = 17;
            numbers.push_back(n);
            enterResult(*w, QString::number(n));
        }
        // Straight after the last spin the simulation is still running, and the verdict has to say
        // so instead of showing an unfinished result.
        QVERIFY2(labelText(s, "GuenstigUrteil").contains("wird berechnet"),
                 qPrintable(labelText(s, "GuenstigUrteil")));
        // monteCarloP is negative until the simulation has finished. The verdict is compared only
        // after this wait, as its text changes with the result.
        QTRY_VERIFY_WITH_TIMEOUT(s.figures().favourable.monteCarloP >= 0, 60000);
        QCOMPARE(s.feed().numbers(), numbers);

        const QString file = data_->filePath("permanenz.txt");
        {
            // The inner block closes the stream, so that all numbers are on disk before the
            // command opens the file.
            std::ofstream out(file.toStdString());
            for (std::int32_t n : numbers) out << n << '\n';
        }
        const Json t =
            Json::parse(replayed({"--analyse", file.toStdString(), "--json"}))["tables"][0];
        // Checks the drawn session itself first: if the seed or the draw changes, this line shows
        // that the data row no longer has the verdict it is meant to have.
        QCOMPARE(t["favourable"]["favourable"].get<bool>(), favourable);
        QCOMPARE(labelText(s, "GuenstigUrteil"),
                 qText(t["favourable"]["verdict"].get<std::string>()));
        const analyse::SessionFigures f = fromJson(t);
        QCOMPARE(labelText(s, "GuenstigZaehlung"), largestCountText(f.favourable));
        QCOMPARE(labelText(s, "GuenstigSchwellen"), cutOffsText(f.favourable, f.tally.spins));
        QCOMPARE(labelText(s, "BayesFaktor"), bayesFactorText(f.bayes));
        QCOMPARE(labelText(s, "BayesObergrenzen"), priorBoundsText(f.bayes));
        if (hot == 0) {
            // 320 spins of 17: ln factor 117.20 by the closed form, P(fair) 0 at every bound.
            QVERIFY(std::abs(f.bayes.logBayesFactor - 117.197) < 0.001);
            // e to the power 117.197 is about 7.9 times 10 to the power 50, hence the ending e+50.
            QVERIFY2(labelText(s, "BayesFaktor").endsWith("e+50; P(fair | Coups) = 0,0 %"),
                     qPrintable(labelText(s, "BayesFaktor")));
            QVERIFY(labelText(s, "BayesHeisseZahl").contains("die 17 (P = 100,0 %)"));
            QVERIFY(f.kelly.best.fraction > 0.012);  // nearly the cap of the prior
            // The cap worked out: 36 × 0.04 = 1.44, less 1 is 0.44, divided by 35 is 0.01257, or
            // 1.257 %. The fraction checked above lies just below it.
            QVERIFY2(
                labelText(s, "KellyAnteil").contains("höchstens 1,257 % = (36 × 0,0400 − 1) / 35"),
                qPrintable(labelText(s, "KellyAnteil")));
            QVERIFY(labelText(s, "GuenstigUrteil").contains("Monte-Carlo-Grenze; Schranke"));
        }
        QCOMPARE(labelText(s, "BayesHeisseZahl"), likeliestHotText(f.bayes));
        QCOMPARE(labelText(s, "KellyAnteil"), kellyText(f.bayes, f.kelly));
        QCOMPARE(labelText(s, "KellyWachstum"), growthText(f.bayes, f.kelly));
        // Only a favourable number makes the bankroll grow, and only a growing bankroll has a time
        // to double, so both lines must follow the verdict.
        QCOMPARE(f.kelly.best.growth > 0, favourable);
        QVERIFY(labelText(s, "KellyWachstum").contains("verdoppelt") == favourable);
        QCOMPARE(labelText(s, "KellyFairerKessel"), qText(t["kelly"]["note"].get<std::string>()));

        // The prior in the words of the command's report.
        const std::string report = replayed({"--analyse", file.toStdString()});
        const std::size_t at = report.find("Bayes: a priori ");
        // Without this check a missing line would go unnoticed: npos + 7 wraps round to 6 and
        // substr would cut out some other text.
        QVERIFY(at != std::string::npos);
        // The 7 skips "Bayes: ", so the text runs from "a priori" to the end of the line. Should
        // the line end without a newline, substr stops at the end of the report.
        const QString prior = qText(report.substr(at + 7, report.find('\n', at) - at - 7));
        QCOMPARE(labelText(s, "BayesVorannahme"), "Vorannahme: " + prior);
    }

    void tooFewSpinsSaySoInsteadOfAFigure() {
        // This window is created without a main window and so has received no spins at all.
        StatisticsWindow empty;
        for (const char* name : FavourableLabels)
            QVERIFY2(labelText(empty, name).contains("zu wenige Coups (ab "),
                     qPrintable(labelText(empty, name)));
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        // Twelve spins, 0 to 11, are well below the 185 the favourable-number test asks for.
        for (int i = 0; i < 12; ++i) enterResult(*w, QString::number(i));
        for (const char* name : {"GuenstigUrteil", "GuenstigZaehlung", "GuenstigSchwellen"})
            QVERIFY2(labelText(s, name).endsWith("zu wenige Coups (ab 185)"),
                     qPrintable(labelText(s, name)));
        // The Bayesian view and the stake are figures from the first spin on.
        QVERIFY(labelText(s, "BayesFaktor").startsWith("Bayes-Faktor heiß : fair = "));
        QVERIFY(labelText(s, "KellyAnteil").contains("der Bankroll"));
    }

    void thePlannerShowsTheFiguresOfThePlan() {
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        plan(s, "1/33", "5 %", "80 %");
        // An empty message is the sign that the input was accepted.
        QCOMPARE(labelText(s, "PlanerMeldung"), QString());
        const QStringList table = tableCells(s, "PlanerErgebnis");
        QCOMPARE(table, plannedByTheCommand("1/33", "0.05", "0.8"));
        // A number named in advance first reaches the power after 15,931 spins by exact
        // binomial tails and stays there from 16,503 on; the sentence says why there are two.
        QCOMPARE(table.mid(0, 4),
                 QStringList({qText(analyse::plan(1.0 / 33).rows[0].label), countText(15'740),
                              countText(15'931), countText(16'503)}));
        QCOMPARE(labelText(s, "PlanerSaegezahn"), QString::fromUtf8(analyse::WhyTwoExactFigures));
        QVERIFY(labelText(s, "PlanerFuer").contains("(1/33), Fehlalarm α 5 %, Trennschärfe 80 %"));

        // A decimal comma, a point, per cent and a fraction for the same figures.
        plan(s, "0,0303", "2,5", "90%");
        // "2,5" has no per cent sign but is not below 1, so it is read as 2.5 per cent, which is
        // 0.025 for the command.
        QCOMPARE(tableCells(s, "PlanerErgebnis"), plannedByTheCommand("0.0303", "0.025", "0.9"));
        // All spellings stand for 0.0303, for example 3,03/100 with a comma inside a fraction. The
        // comparison is fuzzy because a quotient may differ from the literal in its last bits.
        for (const char* p : {"0.0303", "0,0303", " 3,03 % ", "303/10000", "3,03/100"})
            QVERIFY2(qFuzzyCompare(readPlanRequest(p, "2,5", "90").probability, 0.0303),
                     qPrintable(p));
        // α and the power in per cent, or as shares below 1 without "%".
        for (const auto& [alpha, power] : {std::pair{"5", "80"}, std::pair{"0,05", "0,8"},
                                           std::pair{" 5 % ", "80%"}, std::pair{"1/20", "4/5"}}) {
            const PlanRequest r = readPlanRequest("1/33", alpha, power);
            QVERIFY2(qFuzzyCompare(r.alpha, 0.05) && qFuzzyCompare(r.power, 0.8), alpha);
        }
        // 0,5 is below 1 and would be a share of one half without the sign. With "%" it is half a
        // per cent, so the sign takes precedence.
        QCOMPARE(readPlanRequest("1/33", "0,5 %", "80").alpha, 0.005);
    }

    // Each row spoils one field and leaves the other two valid, so the message can only come from
    // that field. The message column holds a fragment, not the whole text.
    void badInputIsNamedAndTheLastResultStays_data() {
        QTest::addColumn<QString>("probability");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "5 %"
                               << "80 %"
                               << "Bitte die Wahrscheinlichkeit";
        QTest::newRow("abc") << "abc"
                             << "5 %"
                             << "80 %"
                             << "„abc“ ist keine Wahrscheinlichkeit";
        // 1/40 is 0.025 and lies below 1/37, about 0.0270, the chance of a number on a fair wheel.
        QTest::newRow("below 1/37") << "1/40"
                                    << "5 %"
                                    << "80 %"
                                    << "über 1/37 (0,0270)";
        // The upper end is excluded too: a probability of exactly 1 is refused.
        QTest::newRow("one") << "1"
                             << "5 %"
                             << "80 %"
                             << "unter 1 liegen";
        QTest::newRow("by zero") << "1/0"
                                 << "5 %"
                                 << "80 %"
                                 << "keine Wahrscheinlichkeit";
        QTest::newRow("alpha 60 %") << "1/33"
                                    << "60 %"
                                    << "80 %"
                                    << "α muss";
        // An empty α gets the same message as one out of range, whereas an empty probability has a
        // request of its own.
        QTest::newRow("alpha empty") << "1/33"
                                     << ""
                                     << "80 %"
                                     << "α muss";
        QTest::newRow("power 100 %") << "1/33"
                                     << "5 %"
                                     << "100 %"
                                     << "Trennschärfe muss";
        // In exponent notation 1e2 would be 100, which the row before refuses as well. It must get
        // the same message.
        QTest::newRow("power 1e2") << "1/33"
                                   << "5 %"
                                   << "1e2"
                                   << "Trennschärfe muss";
    }
    void badInputIsNamedAndTheLastResultStays() {
        QFETCH(QString, probability);
        QFETCH(QString, alpha);
        QFETCH(QString, power);
        QFETCH(QString, message);
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        // A good plan comes first, so that there is a result the bad input could wrongly clear or
        // replace.
        plan(s, "1/33", "5 %", "80 %");
        const QStringList before = tableCells(s, "PlanerErgebnis");
        // The caption is kept along with the table, because it names the input the figures belong
        // to. If only one of them changed, the two would contradict each other.
        const QString shownFor = labelText(s, "PlanerFuer");
        plan(s, probability, alpha, power);
        QVERIFY2(labelText(s, "PlanerMeldung").contains(message),
                 qPrintable(labelText(s, "PlanerMeldung")));
        QCOMPARE(tableCells(s, "PlanerErgebnis"), before);
        QCOMPARE(labelText(s, "PlanerFuer"), shownFor);
        // The bad text stays in its field for the player to correct.
        QCOMPARE(s.findChild<QLineEdit*>("PlanerWahrscheinlichkeit")->text(), probability);
        QCOMPARE(s.findChild<QLineEdit*>("PlanerAlpha")->text(), alpha);
        // Enter in a field computes as well, and a good result clears the message.
        auto* field = s.findChild<QLineEdit*>("PlanerTrennschaerfe");
        // All three fields are put right before Return is pressed, since the plan is computed from
        // all of them.
        field->setText("80 %");
        s.findChild<QLineEdit*>("PlanerWahrscheinlichkeit")->setText("1/33");
        // "5" without the sign means the same as the "5 %" of the first plan, so the table must
        // come out equal to the one saved before.
        s.findChild<QLineEdit*>("PlanerAlpha")->setText("5");
        QTest::keyClick(field, Qt::Key_Return);
        waitForPlan(s);
        QCOMPARE(labelText(s, "PlanerMeldung"), QString());
        QCOMPARE(tableCells(s, "PlanerErgebnis"), before);
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// The class with its Q_OBJECT is defined in this .cpp, so the generated .moc has to be included
// after it.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::StatisticsFavourableTest)
#include "StatisticsFavourableTest.moc"
