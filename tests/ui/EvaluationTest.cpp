// The window "Permanenzen auswerten": files previewed as the importer reads them, the column of a
// table chosen by the player, the figures, tables and charts of zandolor-replay on the same files
// and options, a run cancelled and started again, bad input told in German without changing
// anything else, the report saved, and the session's own permanence evaluated in one step.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <filesystem>
#include <random>
#include <sstream>

#include "core/SessionPlay.h"
#include "tests/ui/UiTest.h"
#include "tools/replay/Replay.h"
#include "ui/EvaluationFiles.h"
#include "ui/EvaluationLink.h"
#include "ui/EvaluationResults.h"
#include "ui/EvaluationRunner.h"
#include "ui/EvaluationWindow.h"
#include "ui/SessionKeeper.h"

namespace zandolor::ui::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr int RunTimeoutMs = 240'000;

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A German figure of a table as a number: "-1.234,5", "2,703 %", "3,1e-7".
double figure(QString text) {
    text.remove('.').remove(" %").replace(',', '.').replace(QChar(0x2212), '-');
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) qWarning("not a figure: %s", qPrintable(text));
    return v;
}

// The JSON that zandolor-replay prints for `args`, and the files it writes.
Json replayJson(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = replay::runReplay(args, in, out, err);
    if (status != 0) qWarning("zandolor-replay: %s", err.str().c_str());
    return Json::parse(out.str());
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The cell of the row whose first cell is `label` (the `n`th of that label) and of the column
// headed `column`.
QString cell(const QTableWidget& t, const QString& label, const QString& column, int n = 1) {
    int col = -1;
    for (int c = 0; c < t.columnCount(); ++c)
        if (t.horizontalHeaderItem(c)->text() == column) col = c;
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.item(r, 0) && t.item(r, 0)->text().trimmed() == label && --n == 0 && col >= 0)
            return t.item(r, col)->text();
    return QString("<no cell %1 / %2>").arg(label, column);
}

// The figure equals the JSON value to the decimals the table shows.
void sameFigure(const QString& shown, double json, const QString& what) {
    const auto dot = shown.indexOf(',');
    const int decimals = dot < 0 ? 0 : static_cast<int>(shown.size() - dot - 1);
    const double tolerance = shown.contains('e') ? std::abs(json) * 0.06
                                                 : 0.5 * std::pow(10.0, -decimals) + 1e-12;
    if (std::abs(figure(shown) - json) > tolerance)
        QFAIL(qPrintable(QString("%1: the window shows %2, zandolor-replay %3")
                             .arg(what, shown)
                             .arg(json, 0, 'g', 12)));
}

class EvaluationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MainWindow> main_;
    QStringList chosen_;

    EvaluationWindow& open() {
        main_->findChild<QAction*>("PermanenzenAuswerten1")->trigger();
        return *qobject_cast<EvaluationWindow*>(main_->evaluation().window());
    }
    // A fresh window, as the module makes it.
    static std::unique_ptr<EvaluationWindow> fresh() {
        auto w = std::make_unique<EvaluationWindow>();
        w->show();
        return w;
    }
    void add(EvaluationWindow& w, const QStringList& paths) {
        chosen_ = paths;
        child<QPushButton>(w, "DateienHinzufuegen")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.files().reading(), 60'000);
    }
    static QString message(const EvaluationWindow& w) { return labelText(w, "Meldung"); }
    // Presses "Auswerten" and waits for the run to end; false when it did not start.
    static bool run(EvaluationWindow& w) {
        QSignalSpy finished(&w.runner(), &EvaluationRunner::finished);
        QSignalSpy failed(&w.runner(), &EvaluationRunner::failed);
        child<QPushButton>(w, "Auswerten")->click();
        if (!w.runner().running()) return false;
        const bool ended = QTest::qWaitFor(
            [&] { return !w.runner().running() && finished.count() + failed.count() == 1; },
            RunTimeoutMs);
        if (!ended) qWarning("the evaluation did not end in time");
        return ended;
    }
    static void setField(EvaluationWindow& w, const char* name, const QString& text) {
        child<QLineEdit>(w, name)->setText(text);
    }
    static const QTableWidget& resultTable(const EvaluationWindow& w, const char* name) {
        return *w.findChild<QTableWidget*>(name);
    }

    void compareBacktest(const EvaluationWindow& w, const commands::EvaluationRequest& request) {
        std::vector<std::string> args = commands::backtestArguments(request, true);
        const QString chart = dir_->filePath("saldo.svg");
        args.insert(args.end(), {"--chart", chart.toStdString()});
        const Json json = replayJson(args);
        const QTableWidget& t = resultTable(w, "BackTestTabelle1");
        const std::pair<const char*, const char*> rows[] = {
            {"Coups mit Satz", "betSpins"},    {"Gesetzte Stücke", "staked"},
            {"Treffer", "hits"},               {"Gewonnene Stücke", "won"},
            {"Ergebnis (Stücke)", "net"},      {"Ergebnis je Stück", "perPiece"},
            {"z-Wert", "z"},                   {"Endsaldo", "finalBalance"},
            {"Tiefster Saldo", "lowestBalance"}, {"Größter Rückgang", "maxDrawdown"},
            {"Längste Serie ohne Treffer", "longestDry"}};
        const std::pair<const char*, const char*> columns[] = {
            {"Zandolor", "zandolor"}, {"Favoriten", "favoriten"}, {"Zusammen", "together"}};
        for (const auto& [column, key] : columns)
            for (const auto& [label, field] : rows)
                sameFigure(cell(t, label, column), json["games"][key][field].get<double>(),
                           QString("Back-Test %1 / %2").arg(label, column));
        QCOMPARE(w.findChild<SvgChart*>("SaldoChart")->svg(), fileBytes(chart));
    }

    void compareFairness(const EvaluationWindow& w, const commands::EvaluationRequest& request) {
        std::vector<std::string> args = commands::fairnessArguments(request, true);
        const QString prefix = dir_->filePath("analyse");
        args.insert(args.end(), {"--chart", prefix.toStdString()});
        const Json json = replayJson(args);
        const QTableWidget& t = resultTable(w, "FairnessTabelle1");
        QCOMPARE(json["tables"].size(), std::size_t{3});
        for (const Json& table : json["tables"]) {
            const QString name = QString::fromStdString(table["name"].get<std::string>());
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
                           const commands::EvaluationRequest& request) {
        std::vector<std::string> args = commands::comparisonArguments(request, true);
        const QString chart = dir_->filePath("streuung.svg");
        args.insert(args.end(), {"--chart", chart.toStdString()});
        const Json json = replayJson(args);
        const QTableWidget& t = resultTable(w, "VergleichTabelle1");
        const Json& combos = json["combinations"];
        QCOMPARE(static_cast<std::size_t>(t.rowCount()), combos.size());
        for (int r = 0; r < t.rowCount(); ++r) {
            const Json& c = combos[static_cast<std::size_t>(r)];
            QVERIFY(t.item(r, 0)->text().startsWith(QString("%1.").arg(r + 1)));
            sameFigure(t.item(r, 1)->text(), c["perPiece"].get<double>(), "Ergebnis je Stück");
            sameFigure(t.item(r, 3)->text(), c["pValueHolm"].get<double>(), "p (Holm)");
            sameFigure(t.item(r, 4)->text(), c["ruinShare"].get<double>() * 100, "Ruin");
            sameFigure(t.item(r, 5)->text(), c["medianFinalBalance"].get<double>(), "Median");
            sameFigure(t.item(r, 9)->text(), c["staked"].get<double>(), "Gesetzte Stücke");
        }
        QCOMPARE(labelText(w, "AussageVergleich"),
                 QString::fromStdString(json["verdict"].get<std::string>()));
        QCOMPARE(w.findChild<SvgChart*>("StreuungChart")->svg(), fileBytes(chart));
    }

  private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        main_ = startedWindow();
        EvaluationWindow::setFileChooser([this](bool) { return chosen_; });
    }
    void cleanup() {
        main_.reset();
        EvaluationWindow::setFileChooser({});
    }

    void aFileIsPreviewedWithItsTokensItsSkippedLinesAndItsSpins() {
        const QString file =
            write(*dir_, "abend.txt", "Tisch 3\n16.12.2026\n# Notiz\n12;05;7\n\n33\n");
        auto w = fresh();
        add(*w, {file});
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"abend.txt", "4", "bereit"}));
        const QString summary = labelText(*w, "VorschauZusammenfassung");
        QVERIFY2(summary.contains("4 Coups") && summary.contains("4 Zeilen übersprungen"),
                 qPrintable(summary));
        const QStringList lines = tableCells(*w, "Vorschau");
        QCOMPARE(lines.mid(0, 4), QStringList({"1", "Tisch 3", "", "Überschrift (Tisch, Abend oder Permanenz)"}));
        QCOMPARE(lines.mid(4, 4), QStringList({"2", "16.12.2026", "", "Datum"}));
        QCOMPARE(lines.mid(12, 4), QStringList({"4", "12;05;7", "12, „05“ → 5, 7", ""}));
        QVERIFY(!child<QComboBox>(*w, "Spalte")->isVisible());
    }

    void aTableWithoutARecognisableColumnIsRefusedUntilThePlayerChoosesTheColumn() {
        const QString file = write(*dir_, "tisch.csv", "Datum;Wert;Croupier\n1.1.;17;A\n1.1.;0;B\n");
        auto w = fresh();
        add(*w, {file});
        QCOMPARE(tableCells(*w, "Dateien").at(2), QString("abgelehnt"));
        QVERIFY2(labelText(*w, "VorschauZusammenfassung").contains("Zeile 1"),
                 qPrintable(labelText(*w, "VorschauZusammenfassung")));
        QVERIFY(!run(*w));
        QVERIFY2(message(*w).contains("die Spalte der Zahlen wählen"), qPrintable(message(*w)));
        auto* column = child<QComboBox>(*w, "Spalte");
        QVERIFY(column->isVisible());
        QCOMPARE(column->itemText(2), QString("2: Wert"));
        column->setCurrentIndex(2);
        Q_EMIT column->activated(2);
        QTRY_VERIFY(!w->files().reading());
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"tisch.csv", "2", "bereit"}));
        QCOMPARE(w->files().evaluationFiles().front().column, std::string("2"));
    }

    // The back-test, the fairness analysis and the comparison of two files with options
    // against zandolor-replay's --json and --chart on the same files and options.
    void theWindowShowsTheFiguresAndChartsOfTheCommandLine() {
        const QString recorded = QStringLiteral(ZANDOLOR_PERMANENCE_DIR "/wiesbaden-t1.txt");
        std::mt19937 rng(5);
        QByteArray table = "Datum;Zahl\n";
        for (int i = 0; i < 3000; ++i) table += "16.12.2026;" + QByteArray::number(rng() % 37) + "\n";
        const QString csv = write(*dir_, "tisch.csv", table);
        auto w = fresh();
        add(*w, {recorded, csv});
        child<QCheckBox>(*w, "SpielRestanten")->setChecked(false);
        setField(*w, "Anfangssaldo", "500");
        setField(*w, "Tischmaximum", "40");
        setField(*w, "StopLoss", "300");
        setField(*w, "CoupsJeSitzung", "2000");
        setField(*w, "Wiederholungen", "300");
        setField(*w, "Seed", "9");
        QVERIFY(run(*w));
        QVERIFY2(message(*w).startsWith("Ausgewertet: 190.630 Coups aus 2 Dateien"),
                 qPrintable(message(*w)));
        QString error;
        commands::EvaluationRequest request;
        request.files = w->files().evaluationFiles();
        request.games = cli::GameSet::only(Game::Zandolor);
        request.games.add(Game::Favoriten);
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

    void aCancelledRunShowsNothingOfItAndCanBeStartedAgain() {
        std::mt19937 rng(3);
        QByteArray many;
        for (int i = 0; i < 1'500'000; ++i) many += QByteArray::number(rng() % 37) + ",";
        many += "0\n";
        const QString file = write(*dir_, "lang.txt", many);
        auto w = fresh();
        add(*w, {file});
        QSignalSpy progressed(&w->runner(), &EvaluationRunner::progressed);
        QSignalSpy cancelled(&w->runner(), &EvaluationRunner::cancelled);
        child<QPushButton>(*w, "Auswerten")->click();
        QTRY_VERIFY_WITH_TIMEOUT(progressed.count() > 0, 60'000);
        QVERIFY(w->runner().running());
        QTest::mouseClick(child<QPushButton>(*w, "Abbrechen"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->runner().running(), 30'000);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY2(message(*w).contains("abgebrochen"), qPrintable(message(*w)));
        QVERIFY(w->findChild<QLabel*>("KeineErgebnisse") != nullptr);
        QVERIFY(!child<QPushButton>(*w, "BerichtSpeichern")->isEnabled());
        child<QCheckBox>(*w, "TeilVergleich")->setChecked(false);
        setField(*w, "Wiederholungen", "0");
        QVERIFY(run(*w));
        QVERIFY(w->findChild<QTableWidget*>("BackTestTabelle1") != nullptr);
    }

    // Each file is refused with its name and a German reason; the files and results before it
    // stay as they were, and nothing is run while it is in the list.
    void badInputIsToldInGermanAndChangesNothingElse() {
        const QString good = write(*dir_, "gut.txt", "1,2,3,4,5,6,7,8,9,10\n");
        QDir(dir_->path()).mkdir("ordner.txt");
        QFile big(dir_->filePath("gross.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64{2} << 30));
        big.close();
        const std::pair<QString, const char*> cases[] = {
            {write(*dir_, "leer.txt", ""), "leer"},
            {write(*dir_, "binaer.txt", QByteArray("12,13\n\x7f" "ELF\0\x01\x02", 13)), "Nullbyte"},
            {write(*dir_, "latin1.txt", "12\n\xe4\n"), "UTF-8"},
            {write(*dir_, "wort.txt", "12,dreizehn\n"), "„dreizehn“"},
            {dir_->filePath("gross.txt"), "1 GiB"},
            {dir_->filePath("ordner.txt"), "Ordner"},
            {dir_->filePath("fehlt.txt"), "nicht vorhanden"},
        };
        auto w = fresh();
        add(*w, {good});
        QVERIFY(run(*w));
        const QStringList before = tableCells(*w, "BackTestTabelle1");
        for (const auto& [path, reason] : cases) {
            add(*w, {path});
            const ListedFile& f = w->files().file(1);
            QCOMPARE(f.state, ListedFile::State::Refused);
            QVERIFY2(f.message.contains(QFileInfo(path).fileName()) && f.message.contains(reason),
                     qPrintable(f.message));
            QVERIFY(!run(*w));
            QVERIFY2(message(*w).contains("abgelehnt"), qPrintable(message(*w)));
            QCOMPARE(tableCells(*w, "BackTestTabelle1"), before);
            w->files().remove(1);
        }
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"gut.txt", "10", "bereit"}));
    }

    void aFileThatDisappearsBeforeTheRunIsToldAndTheResultsStay() {
        const QString good = write(*dir_, "gut.txt", "1,2,3,4,5,6,7,8,9,10\n");
        const QString gone = write(*dir_, "weg.txt", "11,12,13\n");
        auto w = fresh();
        add(*w, {good, gone});
        setField(*w, "Wiederholungen", "0");
        QVERIFY(run(*w));
        const QStringList before = tableCells(*w, "BackTestTabelle1");
        QVERIFY(QFile::remove(gone));
        QVERIFY(run(*w));
        QVERIFY2(message(*w).contains("weg.txt") && message(*w).contains("nicht vorhanden"),
                 qPrintable(message(*w)));
        QCOMPARE(tableCells(*w, "BackTestTabelle1"), before);
        QVERIFY(child<QPushButton>(*w, "BerichtSpeichern")->isEnabled());
    }

    void theReportIsSavedAsPdfOrHtmlAndNeverOverAnInput() {
        const QString input = write(*dir_, "t.txt", "1,2,3,4,5,6,7,8,9,10,0,36\n");
        auto w = fresh();
        add(*w, {input});
        setField(*w, "Wiederholungen", "0");
        QVERIFY(run(*w));
        for (const QString name : {"bericht.pdf", "bericht.html"}) {
            chosen_ = {dir_->filePath(name)};
            child<QPushButton>(*w, "BerichtSpeichern")->click();
            QVERIFY2(message(*w).startsWith("Der Bericht ist gespeichert"), qPrintable(message(*w)));
            const QByteArray report = fileBytes(dir_->filePath(name));
            QVERIFY(name.endsWith("pdf") ? report.startsWith("%PDF")
                                         : report.contains("Back-Test der Spiele"));
        }
        // The input under a name of a report: a hard link.
        const QString link = dir_->filePath("eingabe.pdf");
        std::filesystem::create_hard_link(input.toStdString(), link.toStdString());
        chosen_ = {link};
        child<QPushButton>(*w, "BerichtSpeichern")->click();
        QVERIFY2(message(*w).contains("„" + link + "“") && !message(*w).contains("gespeichert"),
                 qPrintable(message(*w)));
        QCOMPARE(fileBytes(input), QByteArray("1,2,3,4,5,6,7,8,9,10,0,36\n"));
    }

    void theSessionsPermanenceIsEvaluatedInOneStep() {
        for (const char* n : {"17", "5", "99", "32", "17", "0", "8"}) enterResult(*main_, n);
        EvaluationWindow& w = open();
        child<QCheckBox>(w, "TeilFairness")->setChecked(false);
        QSignalSpy finished(&w.runner(), &EvaluationRunner::finished);
        child<QPushButton>(w, "SitzungAuswerten")->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, RunTimeoutMs);
        QCOMPARE(tableCells(w, "Dateien").mid(0, 2), QStringList({"Diese Sitzung (7 Coups)", "7"}));
        const std::vector<std::int32_t> spins =
            session::acceptedSpins(main_->findChild<SessionKeeper*>()->log()->inEffect());
        QByteArray exported;
        for (std::int32_t n : spins) exported += QByteArray::number(n) + "\n";
        const QString file = write(*dir_, "export.txt", exported);
        const Json json = replayJson({"--permanence", file.toStdString(), "--json"});
        sameFigure(cell(resultTable(w, "BackTestTabelle1"), "Gesetzte Stücke", "Zusammen"),
                   json["games"]["together"]["staked"].get<double>(), "Gesetzte Stücke");
        sameFigure(cell(resultTable(w, "BackTestTabelle1"), "Endsaldo", "Zusammen"),
                   json["games"]["together"]["finalBalance"].get<double>(), "Endsaldo");
        // With the entry 99 the fairness of the wheel cannot be asked: told, nothing run.
        child<QCheckBox>(w, "TeilFairness")->setChecked(true);
        QVERIFY(!run(w));
        QVERIFY2(message(w).contains("außerhalb von 0 bis 36"), qPrintable(message(w)));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::EvaluationTest)
#include "EvaluationTest.moc"
