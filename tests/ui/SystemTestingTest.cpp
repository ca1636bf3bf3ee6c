// "Testen" of the editor shows the figures of zandolor-replay --system on the same files and
// options (the back-test and the fair-wheel simulation, --compare --json figure by figure), runs
// off the event loop and stops at "Abbrechen", and warns of overfitting once the player has
// tried a second variant of the system on the same files.
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <random>

#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemWriter.h"
#include "tests/ui/EvaluationFixture.h"
#include "tests/ui/SystemsFixture.h"
#include "ui/systems/RuleLine.h"
#include "ui/systems/TestWindow.h"

namespace zandolor::ui::test {
namespace {

namespace fs = std::filesystem;

// Presses "Testen" in an EditorWindow, waits for its TestWindow to finish and compares the table
// with the JSON of the replay command, run with arguments made from the window's own request. The
// files tested come from the setting "Auswertung/files", which initTestCase fills with one
// generated permanence and the tests share. A test that changes this setting has to put it back
// for those after it. The remaining tests cover the warning after a second variant and the
// cancelling of a run.
class SystemTestingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_ = std::make_unique<QTemporaryDir>();
    // Path of the generated file; dir_ owns the file and deletes it with the test object.
    QString permanence_;

    // Presses "Testen" in the editor and waits for the end of the run.
    TestWindow& testFromEditor(EditorWindow& e) {
        // The window returned belongs to the editor, so the reference holds only as long as e
        // does.
        QTest::mouseClick(button(e, "Testen"), Qt::LeftButton);
        TestWindow* t = e.testWindow();
        // qFatal ends the whole program, since QVERIFY returns without a value and cannot be used
        // in a function that returns a reference.
        if (t == nullptr || !QTest::qWaitFor([t] { return !t->running(); }, RunTimeoutMs))
            qFatal("the test did not run or did not end");
        return *t;
    }

    void compare(const QTableWidget& t, const Json& json, const QString& column) {
        // One system is tested per run, hence the first entry of both lists.
        const Json& row = json["comparison"][0];
        const Json& figures = json["systems"][0];
        const std::pair<const char*, Json> cells[] = {
            {"Coups", json["spins"]},
            {"Coups mit Satz", figures["betSpins"]},
            {"Gesetzte Stücke", figures["staked"]},
            {"Ergebnis (Stücke)", figures["net"]},
            {"Ergebnis je Stück", row["perPiece"]},
            {"95 %-Intervall von", row["perPieceLow95"]},
            {"95 %-Intervall bis", row["perPieceHigh95"]},
            {"Erwartung je Stück", row["expectedPerPiece"]},
            {"p-Wert (Holm)", row["pValueHolm"]},
            {"Anteil ruinierter Sitzungen", row["ruinShare"]},
            {"Größter Rückgang (Stücke)", figures["maxDrawdown"]},
            {"Endsaldo", figures["finalBalance"]},
            {"Sitzungen", figures["sessions"]}};
        // Every figure must be a number in the JSON; get<double> throws on null. Label and column
        // go along to name the cell that differs.
        for (const auto& [label, value] : cells)
            sameFigure(cell(t, label, column), value.get<double>(),
                       QString(label) + " / " + column);
    }

  private Q_SLOTS:
    void initTestCase() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_->path());
        // The output of mt19937 for a given seed is laid down by the standard, and the remainder
        // is taken by hand, because the library's distributions may differ between
        // implementations. The 20000 spins are thus the same everywhere.
        std::mt19937 random(7);
        QByteArray spins;
        for (int i = 0; i < 20000; ++i)
            spins += QByteArray::number(static_cast<int>(random() % 37)) + '\n';
        permanence_ = write(*dir_, "permanenz.txt", spins);
        // Stands in for an earlier run of the evaluation, from which the test window takes its
        // files.
        QSettings("zandolor", "zandolor").setValue("Auswertung/files", QStringList{permanence_});
    }

    void theFilesOfTheLastRunOfTheEvaluationAreThoseTested() {
        const QString other = write(*dir_, "andere.txt", "1\n2\n3\n0\n36\n");
        {
            // The block ends the evaluation's window before the editor opens, so the files can
            // reach the test only through what was stored.
            FileChooser chooser;
            auto w = freshWindow();
            chooser.add(*w, {other});
            QVERIFY(run(*w));
        }
        const systems::System s = systems::readSystem(fileText(exampleSystems().front()));
        EditorWindow e(s, dir_->path().toStdString(), {});
        e.show();
        QCOMPARE(testFromEditor(e).files(), QStringList{other});
        // The evaluation has left andere.txt in the setting, while the tests after this one expect
        // the generated file.
        QSettings("zandolor", "zandolor").setValue("Auswertung/files", QStringList{permanence_});
    }

    void theFiguresAreThoseOfTheCommandLineOnTheFilesLastEvaluated_data() {
        QTest::addColumn<QString>("example");
        // One row per example system; the test of the same name runs once for each.
        for (const fs::path& p : exampleSystems())
            QTest::newRow(p.filename().string().c_str()) << QString::fromStdString(p.string());
    }
    void theFiguresAreThoseOfTheCommandLineOnTheFilesLastEvaluated() {
        QFETCH(QString, example);
        const systems::System s = systems::readSystem(fileText(example.toStdString()));
        EditorWindow e(s, dir_->path().toStdString(), {});
        e.show();
        TestWindow& t = testFromEditor(e);
        QCOMPARE(t.files(), QStringList{permanence_});
        QVERIFY(t.result() != nullptr);
        const auto& table = *t.findChild<QTableWidget*>("SystemZahlen");
        const std::string file = example.toStdString();
        // Built from the request the window ran with, so the command gets the same files and
        // options; the system itself is read from the example's file.
        compare(table, replayJson(evaluation::systemBacktestArguments(t.request(), file)),
                "Rückblick (Permanenzen)");
        compare(table, replayJson(evaluation::systemSimulationArguments(t.request(), file)),
                "Fairer Kessel (Simulation)");
        QVERIFY(!labelText(t, "Urteil").isEmpty());
        QVERIFY(labelText(t, "Ueberanpassung").isEmpty());
    }

    void aSecondVariantOnTheSameFilesBringsTheWarningAboutOverfitting() {
        const systems::System s = systems::readSystem(fileText(exampleSystems().back()));
        EditorWindow e(s, dir_->path().toStdString(), {});
        e.show();
        testFromEditor(e);
        QVERIFY(labelText(*e.testWindow(), "Ueberanpassung").isEmpty());
        // Changing the pieces per chip makes another variant of the system; the unchanged one of
        // the first run counts as one and brings no warning.
        typeInto(named<QLineEdit>(*e.rules().front(), "Stücke je Chip"), "3");
        TestWindow& t = testFromEditor(e);
        const QString warning = labelText(t, "Ueberanpassung");
        QVERIFY2(warning.startsWith("Sie haben 2 Varianten dieses Systems"), qPrintable(warning));
        // Both variants go into the request, not just the latest.
        QCOMPARE(t.request().variants.size(), std::size_t{2});
    }

    void abbrechenStopsTheRun() {
        QByteArray many;
        // Two million spins, a hundred times the other file, so that the run is still going when
        // "Abbrechen" is clicked.
        for (int i = 0; i < 2'000'000; ++i) many += QByteArray::number(i % 37) + '\n';
        const QString big = write(*dir_, "lang.txt", many);
        const systems::System s = systems::readSystem(fileText(exampleSystems().front()));
        EditorWindow e(s, dir_->path().toStdString(), {});
        e.show();
        QTest::mouseClick(button(e, "Testen"), Qt::LeftButton);
        TestWindow& t = *e.testWindow();
        // This first run only serves to open the window. It has to end before the long file is set
        // and a new run started.
        t.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!t.running(), RunTimeoutMs);
        t.setFiles({big});
        t.start(s);
        // Holds only if start returns before the run is over, that is, if the run is off the event
        // loop.
        QVERIFY(t.running());
        QTest::mouseClick(button(t, "Abbrechen"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!t.running(), 20000);
        // The message tells a cancelled run from one that simply came to its end, which would also
        // stop running.
        QCOMPARE(labelText(t, "Meldung"), QString("Der Test wurde abgebrochen."));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::SystemTestingTest)
#include "SystemTestingTest.moc"
