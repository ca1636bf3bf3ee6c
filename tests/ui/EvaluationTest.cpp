// The window "Permanenzen auswerten": files previewed as the importer reads them, the column of a
// table chosen by the player, a run cancelled and started again, bad input told in German without
// changing anything else, the report saved, and the session's own permanence evaluated in one
// step (its figures against the command line: EvaluationFiguresTest).
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStandardItemModel>
#include <QUrl>
#include <filesystem>
#include <random>

#include "session/SessionPlay.h"
#include "tests/ui/EvaluationFixture.h"
#include "ui/main/EvaluationLink.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::ui::test {
namespace {

// Each test starts from its own directory, main window and file chooser, made by init(), so the
// tests can run alone or in another order. Most work on a separate window from fresh(); the test
// of the session goes through open() instead.
class EvaluationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Used by the test of the session, whose permanence is entered here; it is started for the
    // other tests as well.
    std::unique_ptr<MainWindow> main_;
    // Stands in for the player in the file dialogs: the paths in its member chosen are the answer
    // to the next dialog, also when a report is saved.
    std::unique_ptr<FileChooser> chooser_;

    // Takes the player's way through the menu action, which has to create the window before
    // evaluation().window() is asked for it; without a window the cast would give null and the
    // dereference fail.
    EvaluationWindow& open() {
        main_->findChild<QAction*>("PermanenzenAuswerten1")->trigger();
        return *qobject_cast<EvaluationWindow*>(main_->evaluation().window());
    }
    static std::unique_ptr<EvaluationWindow> fresh() { return freshWindow(); }
    void add(EvaluationWindow& w, const QStringList& paths) { chooser_->add(w, paths); }

  private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        main_ = startedWindow();
        chooser_ = std::make_unique<FileChooser>();
    }
    // Runs after a failed test too. The directory is left to the next init(), so the files still
    // exist while the windows are being taken down.
    void cleanup() {
        chooser_.reset();
        main_.reset();
    }

    void aFileIsPreviewedWithItsTokensItsSkippedLinesAndItsSpins() {
        const QString file =
            write(*dir_, "abend.txt", "Tisch 3\n16.12.2026\n# Notiz\n12;05;7\n\n33\n");
        auto w = fresh();
        add(*w, {file});
        // Four spins come from "12;05;7" (three) and "33" (one). The four skipped lines are the
        // heading, the date, the note and the empty line.
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"abend.txt", "4", "bereit"}));
        const QString summary = labelText(*w, "VorschauZusammenfassung");
        QVERIFY2(summary.contains("4 Coups") && summary.contains("4 Zeilen übersprungen"),
                 qPrintable(summary));
        const QStringList lines = tableCells(*w, "Vorschau");
        QCOMPARE(lines.mid(0, 4),
                 QStringList({"1", "Tisch 3", "", "Überschrift (Tisch, Abend oder Permanenz)"}));
        QCOMPARE(lines.mid(4, 4), QStringList({"2", "16.12.2026", "", "Datum"}));
        // A number written otherwise than it is read is shown with its reading, here "05" as 5;
        // plain numbers stand alone.
        QCOMPARE(lines.mid(12, 4), QStringList({"4", "12;05;7", "12, „05“ → 5, 7", ""}));
        QVERIFY(!child<QComboBox>(*w, "Spalte")->isVisible());
    }

    void filesDroppedOnTheWindowAreAddedAndOtherDropsRefused() {
        const QString a = write(*dir_, "a.txt", "1,2,3\n");
        const QString b = write(*dir_, "b.txt", "4\n5\n");
        auto w = fresh();
        // Plays a drag as the window system delivers it: the drop is sent only if entering was
        // accepted. The result is true when both events were accepted.
        const auto drop = [&](const QList<QUrl>& urls) {
            QMimeData data;
            data.setUrls(urls);
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(w.get(), &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(w.get(), &dropped);
            return dropped.isAccepted();
        };
        QVERIFY(!drop({QUrl("https://example.org/t.txt")}));
        // One address that is no local file refuses the whole drop, the good file included; the
        // list at the end would otherwise hold a.txt twice.
        QVERIFY(!drop({QUrl::fromLocalFile(a), QUrl("https://example.org/t.txt")}));
        QVERIFY(drop({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}));
        // Reading can go on after the drop event has returned, so the table is compared only once
        // it is done.
        QTRY_VERIFY(!w->files().reading());
        QCOMPARE(tableCells(*w, "Dateien"),
                 QStringList({"a.txt", "3", "bereit", "b.txt", "2", "bereit"}));
    }

    void aTableWithoutARecognisableColumnIsRefusedUntilThePlayerChoosesTheColumn() {
        const QString file =
            write(*dir_, "tisch.csv", "Datum;Wert;Croupier\n1.1.;17;A\n1.1.;0;B\n");
        auto w = fresh();
        add(*w, {file});
        // Each file takes three cells, name, number of spins and state, so cell 2 is the state of
        // the first file.
        QCOMPARE(tableCells(*w, "Dateien").at(2), QString("abgelehnt"));
        QVERIFY2(labelText(*w, "VorschauZusammenfassung").contains("Zeile 1"),
                 qPrintable(labelText(*w, "VorschauZusammenfassung")));
        QVERIFY(!run(*w));
        QVERIFY2(message(*w).contains("die Spalte der Zahlen wählen"), qPrintable(message(*w)));
        auto* column = child<QComboBox>(*w, "Spalte");
        QVERIFY(column->isVisible());
        // Entry 0 is the automatic choice, so the index of an entry equals the number of its
        // column, counted from 1.
        QCOMPARE(column->itemText(2), QString("2: Wert"));
        column->setCurrentIndex(2);
        // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the
        // user, so the test sends it itself.
        Q_EMIT column->activated(2);
        QTRY_VERIFY(!w->files().reading());
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"tisch.csv", "2", "bereit"}));
        // The choice has to reach the evaluation and not just the preview; it is passed on as the
        // column's number in text form.
        QCOMPARE(w->files().evaluationFiles().front().column, std::string("2"));
    }

    void aHeaderOfVeryManyFieldsListsTheFirstAndSaysHowManyMore() {
        QByteArray header, row;
        // The comma operator puts both appends into the loop's body. They give Feld1 to Feld299,
        // and with "Zahl" the table has 300 columns.
        for (int i = 1; i < 300; ++i) header += "Feld" + QByteArray::number(i) + ";", row += "x;";
        const QString file = write(*dir_, "breit.csv", header + "Zahl\n" + row + "17\n");
        auto w = fresh();
        add(*w, {file});
        // The one spin, 17, is in column 300, far beyond the entries listed: the limit applies to
        // the choice offered, not to the recognition of the column.
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"breit.csv", "1", "bereit"}));
        auto* column = child<QComboBox>(*w, "Spalte");
        // 1 + 100 + 1 entries; 300 − 100 leaves the 200 columns named in the note.
        QCOMPARE(column->count(), 102);  // "automatisch", the first 100, the note
        QCOMPARE(column->itemText(100), QString("100: Feld100"));
        QCOMPARE(column->itemText(101), QString("… und 200 weitere Spalten, nicht aufgeführt"));
        // The note is an entry like the others to the combo box, so it has to be disabled or a
        // player could choose it as a column.
        const auto* model = qobject_cast<QStandardItemModel*>(column->model());
        QVERIFY(model != nullptr && !model->item(101)->isEnabled());
    }

    void aCancelledRunShowsNothingOfItAndCanBeStartedAgain() {
        std::mt19937 rng(3);
        QByteArray many;
        // A million and a half spins make the run last until the test has seen progress and
        // clicked; a run that ended sooner would leave nothing to cancel.
        for (int i = 0; i < 1'500'000; ++i) many += QByteArray::number(rng() % 37) + ",";
        many += "0\n";
        const QString file = write(*dir_, "lang.txt", many);
        auto w = fresh();
        add(*w, {file});
        // Both spies are connected before the click, so that no signal of the run is missed.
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
        // The same window and file serve for the second run; without the comparison and with no
        // repetitions there is far less to compute.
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
        // 2 GiB, above the limit of 1 GiB named in the message. The shift is done in 64 bits
        // because 2 << 30 does not fit a 32-bit int. Resizing writes no data, and file systems
        // with sparse files need hardly any space for it.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64{2} << 30));
        big.close();
        // The binary sample needs its length of 13 because it contains a null byte, at which a
        // plain C string would end. Its literal is split after \x7f since the E of "ELF" would
        // otherwise be read as another hexadecimal digit. In latin1.txt the lone byte \xe4
        // followed by a line end is not valid UTF-8.
        const std::pair<QString, const char*> cases[] = {
            {write(*dir_, "leer.txt", ""), "leer"},
            {write(*dir_, "binaer.txt",
                   QByteArray("12,13\n\x7f"
                              "ELF\0\x01\x02",
                              13)),
             "Nullbyte"},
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
            // The good file keeps index 0, so each bad one is at index 1 until the end of the loop
            // removes it; without that removal the next case would look at the wrong file.
            const ListedFile& f = w->files().file(1);
            QCOMPARE(f.state, ListedFile::State::Refused);
            QVERIFY2(f.message.contains(QFileInfo(path).fileName()) && f.message.contains(reason),
                     qPrintable(f.message));
            // One refused file in the list stops the run, although the good file could be
            // evaluated by itself.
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
        // True here means that the run was started, not that it succeeded: the list still has the
        // file as ready from its first reading, and its absence shows only when the run opens it.
        QVERIFY(run(*w));
        QVERIFY2(message(*w).contains("weg.txt") && message(*w).contains("nicht vorhanden"),
                 qPrintable(message(*w)));
        QCOMPARE(tableCells(*w, "BackTestTabelle1"), before);
        // The report can still be saved because the results of the first run are still there.
        QVERIFY(child<QPushButton>(*w, "BerichtSpeichern")->isEnabled());
    }

    void theReportIsSavedAsPdfOrHtmlAndNeverOverAnInput() {
        const QString input = write(*dir_, "t.txt", "1,2,3,4,5,6,7,8,9,10,0,36\n");
        auto w = fresh();
        add(*w, {input});
        setField(*w, "Wiederholungen", "0");
        QVERIFY(run(*w));
        for (const QString name : {"bericht.pdf", "bericht.html"}) {
            // Set before the click, since the click asks the chooser for the path.
            chooser_->chosen = {dir_->filePath(name)};
            child<QPushButton>(*w, "BerichtSpeichern")->click();
            QVERIFY2(message(*w).startsWith("Der Bericht ist gespeichert"),
                     qPrintable(message(*w)));
            const QByteArray report = fileBytes(dir_->filePath(name));
            QVERIFY(name.endsWith("pdf") ? report.startsWith("%PDF")
                                         : report.contains("Back-Test der Spiele"));
        }
        // The input under a name of a report: a hard link.
        const QString link = dir_->filePath("eingabe.pdf");
        // A hard link is a second name of the same file, so comparing paths would not recognise
        // the input; only the identity of the file tells. Writing to the link would destroy the
        // input, which the bytes compared at the end rule out.
        std::filesystem::create_hard_link(input.toStdString(), link.toStdString());
        chooser_->chosen = {link};
        child<QPushButton>(*w, "BerichtSpeichern")->click();
        QVERIFY2(message(*w).contains("„" + link + "“") && !message(*w).contains("gespeichert"),
                 qPrintable(message(*w)));
        QCOMPARE(fileBytes(input), QByteArray("1,2,3,4,5,6,7,8,9,10,0,36\n"));
    }

    void theSessionsPermanenceIsEvaluatedInOneStep() {
        // 99 is not on the wheel but is kept as an entry of the session, so all seven count below.
        // It is also why the fairness part is switched off before the first run.
        for (const char* n : {"17", "5", "99", "32", "17", "0", "8"}) enterResult(*main_, n);
        EvaluationWindow& w = open();
        child<QCheckBox>(w, "TeilFairness")->setChecked(false);
        QSignalSpy finished(&w.runner(), &EvaluationRunner::finished);
        child<QPushButton>(w, "SitzungAuswerten")->click();
        // The single click both lists the session as a file and runs the evaluation, so the test
        // waits for finished without pressing "Auswerten".
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, RunTimeoutMs);
        QCOMPARE(tableCells(w, "Dateien").mid(0, 2), QStringList({"Diese Sitzung (7 Coups)", "7"}));
        // Takes the numbers from the session's log as it stands in effect and writes them one to a
        // line, so the command line evaluates the same spins as the window.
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
        // The earlier run succeeded with the same numbers; ticking the fairness part is the only
        // change, so the refusal comes from it.
        QVERIFY(!run(w));
        QVERIFY2(message(w).contains("außerhalb von 0 bis 36"), qPrintable(message(w)));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// Provides the program's main() for this class. The .moc file follows because the class with
// Q_OBJECT is defined in this source file and must be known first.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::EvaluationTest)
#include "EvaluationTest.moc"
