// The window "Permanenzen auswerten" shows the figures, tables and charts of zandolor-replay on
// the same files and options: the back-test, the fairness analysis and the comparison of a
// long permanence and a table, against --json figure by figure and --chart byte for byte.
#include <QTemporaryDir>
#include <random>

#include "tests/ui/EvaluationFixture.h"
#include "ui/evaluation/Results.h"

namespace zandolor::ui::test {
namespace {

// The window evaluates two files once; the test then describes the same run as an
// EvaluationRequest. Each compare function turns that request into arguments for zandolor-replay,
// runs it, and holds its JSON and chart files against what the window shows. Window and request
// must therefore agree in every option.
class EvaluationFiguresTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_ = std::make_unique<QTemporaryDir>();
    FileChooser chooser_;

    void compareBacktest(const EvaluationWindow& w, const evaluation::EvaluationRequest& request) {
        const QString chart = dir_->filePath("saldo.svg");
        // Also writes the chart to the path given, so the file can be read only after this call.
        const Json json = replayJsonWithChart(evaluation::backtestArguments(request, true), chart);
        const QTableWidget& t = resultTable(w, "BackTestTabelle1");
        // The row's label in the window, then its key in the JSON.
        const std::pair<const char*, const char*> rows[] = {
            {"Coups mit Satz", "betSpins"},
            {"Gesetzte Stücke", "staked"},
            {"Treffer", "hits"},
            {"Gewonnene Stücke", "won"},
            {"Ergebnis (Stücke)", "net"},
            {"Ergebnis je Stück", "perPiece"},
            {"z-Wert", "z"},
            {"Endsaldo", "finalBalance"},
            {"Tiefster Saldo", "lowestBalance"},
            {"Größter Rückgang", "maxDrawdown"},
            {"Längste Serie ohne Treffer", "longestDry"}};
        const std::pair<const char*, const char*> columns[] = {
            {"Zandolor", "zandolor"}, {"Favoriten", "favoriten"}, {"Zusammen", "together"}};
        // Three columns of eleven rows make 33 comparisons. Reading each value as double serves
        // whole counts and fractions alike.
        for (const auto& [column, key] : columns)
            for (const auto& [label, field] : rows)
                sameFigure(cell(t, label, column), json["games"][key][field].get<double>(),
                           QString("Back-Test %1 / %2").arg(label, column));
        QCOMPARE(w.findChild<SvgChart*>("SaldoChart")->svg(), fileBytes(chart));
    }

    void compareFairness(const EvaluationWindow& w, const evaluation::EvaluationRequest& request) {
        // Not a file name but the beginning of two: the charts read below end in "-zahlen.svg" and
        // "-kessel.svg".
        const QString prefix = dir_->filePath("analyse");
        const Json json = replayJsonWithChart(evaluation::fairnessArguments(request, true), prefix);
        const QTableWidget& t = resultTable(w, "FairnessTabelle1");
        // Checked first, because the loop would pass without a word over a table that is not
        // there.
        QCOMPARE(json["tables"].size(), std::size_t{3});
        for (const Json& table : json["tables"]) {
            const QString name = QString::fromStdString(table["name"].get<std::string>());
            // The table's name picks the column in the window, so the order of the columns doesn't
            // matter here.
            const auto same = [&](const char* label, const Json& value, int n = 1) {
                sameFigure(cell(t, label, name, n), value.get<double>(),
                           QString("Fairness %1 / %2").arg(label, name));
            };
            same("Coups", table["spins"]);
            same("Chi-Quadrat (36 FG)", table["numbers"]["chiSquare"]);
            same("p-Wert", table["numbers"]["p"]);
            same("p Monte Carlo", table["numbers"]["pMonteCarlo"]);
            same("Bayes-Faktor heiß : fair", table["bayes"]["bayesFactor"]);
            same("Zandolor: Ergebnis je Stück", table["games"]["zandolor"]["perPiece"]);
        }
        QCOMPARE(w.findChild<SvgChart*>("ZahlenChart")->svg(), fileBytes(prefix + "-zahlen.svg"));
        QCOMPARE(w.findChild<SvgChart*>("KesselChart")->svg(), fileBytes(prefix + "-kessel.svg"));
    }

    void compareComparison(const EvaluationWindow& w,
                           const evaluation::EvaluationRequest& request) {
        const QString chart = dir_->filePath("streuung.svg");
        const Json json =
            replayJsonWithChart(evaluation::comparisonArguments(request, true), chart);
        const QTableWidget& t = resultTable(w, "VergleichTabelle1");
        const Json& combos = json["combinations"];
        // Equal counts first: the loop then uses r as an index into both lists.
        QCOMPARE(static_cast<std::size_t>(t.rowCount()), combos.size());
        for (int r = 0; r < t.rowCount(); ++r) {
            // Rows are matched by position, not by name, so a different ranking in the window
            // fails as well.
            const Json& c = combos[static_cast<std::size_t>(r)];
            // A combination whose sessions were all ruined gets a dash in place of a rank; the
            // others show their row, "1." for r = 0.
            QVERIFY(t.item(r, 0)->text().startsWith(
                c["allRuined"].get<bool>() ? QString::fromUtf8("–") : QString("%1.").arg(r + 1)));
            sameFigure(t.item(r, 1)->text(), c["perPiece"].get<double>(), "Ergebnis je Stück");
            sameFigure(t.item(r, 3)->text(), c["pValueHolm"].get<double>(), "p (Holm)");
            // The JSON holds a share of one, the window a percentage: 0.25 is shown as 25.
            sameFigure(t.item(r, 4)->text(), c["ruinShare"].get<double>() * 100, "Ruin");
            sameFigure(t.item(r, 5)->text(), c["medianSpins"].get<double>(), "Coups Median");
            sameFigure(t.item(r, 6)->text(), c["medianFinalBalance"].get<double>(), "Median");
            sameFigure(t.item(r, 10)->text(), c["staked"].get<double>(), "Gesetzte Stücke");
        }
        QCOMPARE(labelText(w, "GenauVergleich"),
                 QString::fromStdString(json["verdict"].get<std::string>()));
        QCOMPARE(w.findChild<SvgChart*>("StreuungChart")->svg(), fileBytes(chart));
    }

  private Q_SLOTS:
    // The back-test, the fairness analysis and the comparison of two files with options
    // against zandolor-replay's --json and --chart on the same files and options.
    void theWindowShowsTheFiguresAndChartsOfTheCommandLine() {
        // A fixed seed gives the same spins on every run, so a failure can be repeated.
        std::mt19937 rng(5);
        // A long evening in the recorded files' layout, its tables headed, and a table.
        QByteArray evening;
        for (int line = 0; line < 6000; ++line) {
            if (line % 1000 == 0) evening += "Tisch " + QByteArray::number(line / 1000 + 1) + "\n";
            for (int i = 0; i < 10; ++i)
                evening += QByteArray::number(rng() % 37) + (i < 9 ? "," : "\n");
        }
        const QString recorded = write(*dir_, "abend.txt", evening);
        QByteArray table = "Datum;Zahl\n";
        // One spin a row, so 3000 more and 63,000 with the evening, the total the window's message
        // must name.
        for (int i = 0; i < 3000; ++i)
            table += "16.12.2026;" + QByteArray::number(rng() % 37) + "\n";
        const QString csv = write(*dir_, "tisch.csv", table);
        auto w = freshWindow();
        chooser_.add(*w, {recorded, csv});
        // Leaves this game out of the run; the request below lists the games that remain.
        child<QCheckBox>(*w, "SpielRestanten")->setChecked(false);
        setField(*w, "Anfangssaldo", "500");
        setField(*w, "Tischmaximum", "40");
        setField(*w, "StopLoss", "300");
        setField(*w, "CoupsJeSitzung", "2000");
        setField(*w, "Wiederholungen", "300");
        setField(*w, "Seed", "9");
        QVERIFY(run(*w));
        QVERIFY2(message(*w).startsWith("Ausgewertet: 63.000 Coups aus 2 Dateien"),
                 qPrintable(message(*w)));
        QString error;
        evaluation::EvaluationRequest request;
        // Taken from the window's own list, so both sides read the same files in the same way.
        request.files = w->files().evaluationFiles();
        request.games = GameSet::only(Game::DistinctRun);
        request.games.add(Game::Favourites);
        // From here on each value repeats a field set above, such as 40 for "Tischmaximum" and 9
        // for "Seed". A value changed in one place only makes the figures differ.
        request.startingBalance = "500";
        request.rules.limits.max = 40;
        request.rules.stops.stopLoss = 300;
        request.rules.sessionSpins = 2000;
        request.analysis.replicates = 300;
        request.analysis.seed = 9;
        compareBacktest(*w, request);
        compareFairness(*w, request);
        compareComparison(*w, request);
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// below it.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::EvaluationFiguresTest)
#include "EvaluationFiguresTest.moc"
