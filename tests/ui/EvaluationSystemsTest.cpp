// The player's own systems in "Permanenzen auswerten": listed from the store whenever the window
// is shown, none ticked; a ticked system compared on the files with the figures of
// zandolor-replay --permanence FILE --system FILE --compare --json; the warning about overfitting
// with two; the part in the report, its sentence on the first page.
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <random>

#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemStore.h"
#include "tests/ui/EvaluationFixture.h"
#include "tests/ui/SystemsFixture.h"
#include "ui/evaluation/report/ReportFile.h"

namespace zandolor::ui::test {
namespace {

namespace fs = std::filesystem;

// Matches on the object name's prefix, not on the label, because the label is the system's own
// name and can be anything. The boxes are looked up on each call, so a list taken before the
// window is shown again should not be reused: the set of boxes follows the store.
QList<QCheckBox*> systemBoxes(const EvaluationWindow& w) {
    QList<QCheckBox*> boxes;
    for (QCheckBox* b : w.findChildren<QCheckBox*>())
        if (b->objectName().startsWith("EigenesSystem")) boxes << b;
    return boxes;
}

// Finds the box by its exact label; with two systems of the same name the first one found wins. A
// missing box gives a warning and nullptr, which windowWith() passes over but the direct uses
// below dereference.
QCheckBox* systemBox(const EvaluationWindow& w, const std::string& name) {
    for (QCheckBox* b : systemBoxes(w))
        if (b->text() == QString::fromStdString(name)) return b;
    qWarning("no check box for the system %s", name.c_str());
    return nullptr;
}

// Titles in tab order from left to right, so a comparison also checks the order of the parts. The
// tab widget has to exist already, since the pointer is dereferenced unchecked.
QStringList tabTitles(const EvaluationWindow& w) {
    const auto& tabs = *w.findChild<QTabWidget*>("Ergebnisse");
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i) titles << tabs.tabText(i);
    return titles;
}

// The tests build on one another: Qt Test runs the slots in the order of their declaration, and
// the first test fills stored_, which the later ones read. Run alone by name, a later test finds
// stored_ empty and its at() throws. Keep the first test in front when adding others.
class EvaluationSystemsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString permanence_;
    // Kept in the order of exampleSystems(), since the data rows below use an index into that list
    // as an index into this one.
    std::vector<fs::path> stored_;  // the example systems, saved to the store

    // A window with the permanence added and only the games' back-test (`backtest`) beside the
    // systems ticked by name.
    std::unique_ptr<EvaluationWindow> windowWith(const std::vector<std::string>& names,
                                                 bool backtest) {
        auto w = freshWindow();
        FileChooser chooser;
        chooser.add(*w, {permanence_});
        child<QCheckBox>(*w, "TeilBackTest")->setChecked(backtest);
        child<QCheckBox>(*w, "TeilFairness")->setChecked(false);
        child<QCheckBox>(*w, "TeilVergleich")->setChecked(false);
        // A name without a box leaves only the warning of systemBox() and a window with fewer
        // ticks; the test then fails later, at its figures or titles.
        for (const std::string& n : names)
            if (QCheckBox* b = systemBox(*w, n)) b->setChecked(true);
        return w;
    }

    // Repeats --system once per file, in the order given. The result is compared as text with the
    // window's JSON, so callers pass the files in the order in which the window is expected to
    // evaluate them.
    static Json commandLine(const QString& permanence, const std::vector<fs::path>& systems) {
        std::vector<std::string> args{"--permanence", permanence.toStdString()};
        for (const fs::path& s : systems) args.insert(args.end(), {"--system", s.string()});
        args.insert(args.end(), {"--compare", "--json"});
        return replayJson(args);
    }

    // The name is read from inside the file, as this is what the check box shows; the file's own
    // name may differ.
    static std::string nameOf(const fs::path& file) { return systems::readSystemFile(file).name; }

  private Q_SLOTS:
    void initTestCase() {
        // Set before the first window opens or the store is used, so that user data lies in the
        // temporary directory. The first test counts on an empty store at its start.
        qputenv("XDG_DATA_HOME", dir_.filePath("daten").toUtf8());
        // A fixed seed gives the same 6,000 numbers on every run and platform, because the
        // standard defines the sequence of mt19937; the remainder by 37 keeps them within 0 to 36.
        std::mt19937 random(35);
        QByteArray spins;
        for (int i = 0; i < 6000; ++i)
            spins += QByteArray::number(static_cast<int>(random() % 37)) + '\n';
        permanence_ = write(dir_, "permanenz.txt", spins);
    }

    void theStoreIsListedAgainWheneverTheWindowIsShown() {
        auto w = freshWindow();
        QVERIFY(systemBoxes(*w).isEmpty());
        QVERIFY(child<QLabel>(*w, "KeineEigenenSysteme")->isVisibleTo(w.get()));
        for (const fs::path& p : exampleSystems())
            stored_.push_back(
                systems::saveToStore(systems::storeFolder(), systems::readSystemFile(p)));
        // The window was created while the store was empty, so the new systems can appear only if
        // showing it reads the store again.
        w->hide();
        w->show();
        QStringList names, listed;
        for (const fs::path& p : stored_) names << QString::fromStdString(nameOf(p));
        for (QCheckBox* b : systemBoxes(*w)) {
            listed << b->text();
            QVERIFY2(!b->isChecked(), qPrintable(b->text()));
        }
        // Both lists are sorted because the order of the boxes is not what is tested here.
        names.sort();
        listed.sort();
        QCOMPARE(listed, names);
        QVERIFY(!child<QLabel>(*w, "KeineEigenenSysteme")->isVisibleTo(w.get()));
        // A tick stays while its system stays; a system gone is gone from the list.
        systemBox(*w, nameOf(stored_.front()))->setChecked(true);
        // From here until the system is saved again at the end, the last path in stored_ names a
        // file that is gone; nothing may read it in between.
        systems::removeFromStore(stored_.back());
        w->hide();
        w->show();
        QCOMPARE(systemBoxes(*w).size(), names.size() - 1);
        QVERIFY(systemBox(*w, nameOf(stored_.front()))->isChecked());
        // Puts the removed system back for the later tests, which need the full set. The returned
        // path replaces the old one, so the two need not be equal.
        stored_.back() = systems::saveToStore(systems::storeFolder(),
                                              systems::readSystemFile(exampleSystems().back()));
    }

    // One row for each example, labelled with its file name so that a failure tells which system
    // differs.
    void aTickedSystemHasTheFiguresOfTheCommandLine_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < exampleSystems().size(); ++i)
            QTest::newRow(exampleSystems()[i].filename().string().c_str()) << static_cast<int>(i);
    }
    void aTickedSystemHasTheFiguresOfTheCommandLine() {
        QFETCH(int, index);
        const fs::path file = stored_.at(static_cast<std::size_t>(index));
        const std::string name = nameOf(file);
        auto w = windowWith({name}, false);
        QVERIFY(run(*w));
        QVERIFY2(w->runner().result() != nullptr, qPrintable(message(*w)));
        const auto& part = w->runner().result()->systems;
        QVERIFY(part.has_value());
        const Json json = commandLine(permanence_, {file});
        // Comparing the whole JSON as text covers every figure at once; the table cells below are
        // then checked for two of them, as the player sees them.
        QCOMPARE(part->json.dump(), json.dump());
        QCOMPARE(tabTitles(*w), QStringList{"Eigene Systeme"});
        const QTableWidget& table = resultTable(*w, "EigeneSystemeErgebnisTabelle1");
        // A single system has rank 1. The spaces after the rank are part of the label and
        // trimmed() leaves them alone, since it strips only the ends.
        const QString row = QString::fromStdString("1.    " + name).trimmed();
        const Json& figures = json["comparison"][0];
        sameFigure(cell(table, row, "Ergebnis je Stück"), figures["perPiece"].get<double>(),
                   "Ergebnis je Stück");
        sameFigure(cell(table, row, "Erwartung je Stück"),
                   figures["expectedPerPiece"].get<double>(), "Erwartung je Stück");
        const QString plain = labelText(*w, "AussageEigeneSystemeErgebnis");
        QVERIFY2(plain.startsWith(QString::fromStdString("„" + name + "“: ")), qPrintable(plain));
        // These words belong to a comparison of several systems and would mislead with just one
        // ticked.
        QVERIFY2(!plain.contains("Varianten") && !plain.contains("Systemen"), qPrintable(plain));
    }

    void twoSystemsAreComparedAfterTheBacktestWithTheWarningAboutOverfitting() {
        const std::vector<fs::path> two{stored_.at(0), stored_.at(1)};
        auto w = windowWith({nameOf(two[0]), nameOf(two[1])}, true);
        QVERIFY(run(*w));
        QCOMPARE(tabTitles(*w), (QStringList{"Back-Test", "Eigene Systeme"}));
        const evaluation::Evaluation& e = *w->runner().result();
        QCOMPARE(e.systems->json.dump(), commandLine(permanence_, two).dump());
        QVERIFY(e.systems->comparison.overfitting.has_value());
        // The expected warning is built from the result's own figures, so this checks that the
        // label ends with it, not how it is worded.
        const std::string warning = output::overfittingSentence(*e.systems->comparison.overfitting,
                                                                e.systems->comparison.systems);
        QVERIFY(labelText(*w, "AussageEigeneSystemeErgebnis")
                    .endsWith(QString::fromStdString(warning)));
        // Under "Einzelheiten", the ranked table, wider than the page, shows every row above its
        // scroll bar.
        w->findChild<QTabWidget*>("Ergebnisse")->setCurrentIndex(1);
        w->findChild<QToolButton*>("EinzelheitenEigeneSystemeErgebnis")->click();
        const QTableWidget& table = resultTable(*w, "EigeneSystemeErgebnisTabelle1");
        // The layout settles only in the event loop, hence the waiting. The scroll bar must be
        // there before measuring, because it takes its height from the viewport.
        QTRY_VERIFY(table.isVisible() && table.horizontalScrollBar()->isVisible());
        int rows = 0;
        for (int r = 0; r < table.rowCount(); ++r) rows += table.rowHeight(r);
        QVERIFY2(table.viewport()->height() >= rows,
                 qPrintable(QString("%1 < %2").arg(table.viewport()->height()).arg(rows)));
    }

    void theSystemsShowTheirProgressAndStopAtAbbrechen() {
        QByteArray many;
        // Three million spins keep the run going long enough to be caught at work; the repeating 0
        // to 36 needs no random numbers, as no figure is checked.
        for (int i = 0; i < 3'000'000; ++i) many += QByteArray::number(i % 37) + '\n';
        const QString big = write(dir_, "lang.txt", many);
        auto w = freshWindow();
        FileChooser chooser;
        chooser.add(*w, {big});
        // With the other parts off, the run soon reaches the systems, and their name in the
        // progress bar is what the test waits for.
        for (const char* part : {"TeilBackTest", "TeilFairness", "TeilVergleich"})
            child<QCheckBox>(*w, part)->setChecked(false);
        for (QCheckBox* b : systemBoxes(*w)) b->setChecked(true);
        child<QPushButton>(*w, "Auswerten")->click();
        const auto* bar = child<QProgressBar>(*w, "Fortschritt");
        QTRY_VERIFY_WITH_TIMEOUT(bar->format().startsWith("Eigene Systeme"), 20000);
        QVERIFY(w->runner().running());
        child<QPushButton>(*w, "Abbrechen")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->runner().running(), 20000);
        QCOMPARE(message(*w), QString("Die Auswertung wurde abgebrochen; sie kann neu gestartet "
                                      "werden."));
        // No run has finished in this window, so there is no earlier result that could remain.
        QVERIFY(w->runner().result() == nullptr);
    }

    void theReportHasThePartAndItsSentenceOnTheFirstPage() {
        // Skips the whole test, the checks of the HTML report included.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const std::string name = nameOf(stored_.at(2));
        auto w = windowWith({name}, true);
        QVERIFY(run(*w));
        const evaluation::Evaluation& e = *w->runner().result();
        // The date is fixed, so the report does not depend on the day of the test.
        const ReportCover cover{{{"permanenz.txt", e.spins, "eine Zahl je Zeile"}},
                                QDate(2027, 1, 2)};
        const QString pdf = write(dir_, "bericht.pdf", evaluationPdf(e, cover));
        QProcess p;
        // Extracts page 1 alone and writes it to standard output, so a sentence that slipped to a
        // later page is not found.
        p.start("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
        QVERIFY(p.waitForFinished(60000));
        // simplified() turns line breaks and runs of spaces into single spaces; otherwise a
        // sentence wrapped on the page would not match.
        const QString first = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        QVERIFY2(first.contains("Eigene Systeme"), qPrintable(first));
        const QString start = QString::fromStdString(e.systems->plain).left(30);
        QVERIFY2(first.contains(start), qPrintable(start + "\n" + first));
        const QString html = QString::fromUtf8(evaluationHtml(e, cover));
        QVERIFY(html.contains("Eigene Systeme"));
        // The name is escaped as HTML needs it: a system called "A & B" stands in the report as "A
        // &amp; B".
        QVERIFY(html.contains(QString::fromStdString(name).toHtmlEscaped()));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// Stands outside the namespaces, hence the full name. The .moc file has to be included after the
// class, because a class with Q_OBJECT defined in a source file gets its meta-object code that
// way.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::EvaluationSystemsTest)
#include "EvaluationSystemsTest.moc"
