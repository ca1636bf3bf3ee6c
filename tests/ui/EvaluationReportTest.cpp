// The report file of the window "Permanenzen auswerten": what the HTML and the PDF file show,
// the name a report is written under, and that writing it never harms an evaluated file or an
// earlier report.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/ui/EvaluationReportFixture.h"
#include "tests/ui/UiTest.h"
#include "ui/common/QtText.h"
#include "ui/evaluation/report/ReportFile.h"

using namespace zandolor;
using namespace zandolor::ui;
using namespace zandolor::ui::test;

namespace {

// The title comes first, then the parts in the order of the report. Tests pick single headings by
// index: 1 is the back-test, 2 fairness, 3 the comparison.
const QStringList kHeadings = {"Auswertung der Permanenz", "Back-Test der Spiele",
                               "Fairness des Kessels", "Vergleich der Spiele und Progressionen"};

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
}

// A failed check marks the test as failed but leaves just this helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in the folder with its content (a folder's content is its own listing).
QMap<QString, QByteArray> folderState(const QString& folder) {
    QMap<QString, QByteArray> state;
    const QDir dir(folder);
    // Hidden entries must be listed because a save's temporary file starts with a dot, and System
    // adds links that lead nowhere. Without these flags a leftover could go unseen.
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        state[f.fileName()] = f.isDir() && !f.isSymLink()
                                  ? QDir(f.filePath()).entryList().join('/').toUtf8()
                                  : contentOf(f.filePath());
    return state;
}

// The text of a PDF file as pdftotext reads it (its ligatures as letters), or a null string when
// pdftotext is missing.
QString pdfText(const QByteArray& pdf, const QTemporaryDir& dir) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
    const QString path = dir.filePath("gelesen.pdf");
    writeFile(path, pdf);
    QProcess p;
    // -layout keeps the cells of a row on one line, which the search for the repeated table header
    // relies on.
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The share of dark pixels on a page of the PDF file, or -1 when pdftoppm is missing.
double darkShareOfPage(const QByteArray& pdf, int page, const QTemporaryDir& dir) {
    // A negative share lets the caller skip the test, while a page that could not be drawn gives 0
    // below and so fails it.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) return -1;
    const QString path = dir.filePath("gemalt.pdf");
    writeFile(path, pdf);
    const QString number = QString::number(page);
    QProcess::execute("pdftoppm", {"-gray", "-r", "20", "-f", number, "-l", number, "-singlefile",
                                   path, dir.filePath("seite")});
    const QImage image(dir.filePath("seite.pgm"));
    if (image.isNull()) return 0;
    qint64 dark = 0;
    // A pixel darker than middle grey counts as ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return double(dark) / (double(image.width()) * image.height());
}

}  // namespace

// The tests share no state: each builds its own evaluation, and those that need files make a
// temporary folder that goes when the test ends. Tests that need poppler-utils do their other
// checks first and skip the rest when the program is missing.
class EvaluationReportTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Compares the whole lists rather than searching for single texts, so an extra heading, cell
    // or chart fails as well as a missing one.
    void theHtmlReportHoldsEveryHeadingSentenceCellAndChart() {
        const evaluation::Evaluation evaluation = sampleEvaluation();
        const HtmlContents html = readHtml(evaluationHtml(evaluation, sampleCover()));
        QVERIFY2(html.error.isEmpty(), qPrintable(html.error));
        QCOMPARE(html.headings, kHeadings);
        QCOMPARE(html.meanings, QStringList({qText(evaluation.backtest->meaning),
                                             qText(evaluation.fairness->meaning),
                                             qText(evaluation.comparison->meaning)}));
        QVERIFY(html.paragraphs.contains("Erstellt am 05.03.2025"));
        QVERIFY(html.paragraphs.contains("Permanenz: 2 Dateien, 370 Coups"));
        QVERIFY(html.paragraphs.contains("Größter Verlust in Folge: 17 Coups"));

        // The tables are collected in the order in which the report shows its parts, since they
        // are compared by position.
        QList<const figures::TextTable*> expected;
        for (const figures::Printout* text :
             {&evaluation.backtest->text, &evaluation.fairness->text, &evaluation.comparison->text})
            expected << tablesOf(*text);
        // One table more than the parts have: the list of files, which comes first and moves the
        // others by one.
        QCOMPARE(html.tables.size(), expected.size() + 1);
        // The last two cells are the sum over the files, 250 + 120 = 370.
        QCOMPARE(html.tables[0], QStringList({"Datei", "Coups", "Aufbau", "wiesbaden-t1.txt", "250",
                                              "eine Zahl je Zeile", "wiesbaden-t2.txt", "120",
                                              "Tabelle, Spalte „Zahl“", "Zusammen", "370"}));
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(html.tables[i + 1], tableCells(*expected[i]));
        // Each label appears once with no empty entry after it, so a section row must be a single
        // cell in the HTML.
        QCOMPARE(html.sectionRows, QStringList({"Einsätze", "Martingale"}));
        QCOMPARE(html.svgCharts, 4);
    }

    void aPartLeftOutHasNoSectionAndABrokenChartIsTold() {
        evaluation::Evaluation evaluation = sampleEvaluation();
        evaluation.backtest.reset();
        evaluation.comparison.reset();
        // The <g> is left open, so this chart is not well-formed XML. Put into the page as it is,
        // it would break the whole document; the check of `html.error` shows that it was kept out.
        evaluation.fairness->wheelSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>";
        const QByteArray bytes = evaluationHtml(evaluation, sampleCover());
        const HtmlContents html = readHtml(bytes);
        QVERIFY2(html.error.isEmpty(), qPrintable(html.error));
        QCOMPARE(html.headings, QStringList({kHeadings[0], kHeadings[2]}));
        // The numbers chart is still there. A broken chart costs just itself and leaves a sentence
        // in its place.
        QCOMPARE(html.svgCharts, 1);
        QVERIFY(html.paragraphs.contains("(Diese Grafik kann nicht gezeigt werden.)"));

        // The PDF is made from the same changed evaluation, so both formats have to leave out the
        // part and tell of the chart.
        const QTemporaryDir dir;
        const QString text = pdfText(evaluationPdf(evaluation, sampleCover()), dir);
        if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(!text.contains(kHeadings[1]));
        QVERIFY(text.contains("(Diese Grafik kann nicht gezeigt werden.)"));
    }

    void thePdfReportShowsHeadingsFiguresChartsAsTextAndPageNumbers() {
        const QByteArray pdf = evaluationPdf(sampleEvaluation(), sampleCover());
        QVERIFY(pdf.startsWith("%PDF-"));
        // A line break may follow the end mark, so the bytes are trimmed before the comparison.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        const QTemporaryDir dir;
        const QString text = pdfText(pdf, dir);
        if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
        for (const QString& heading : kHeadings)
            QVERIFY2(text.contains(heading), qPrintable(heading));
        // One sample from each kind of content: cover, file table, table cells, section row and
        // meaning. "Restanten & <Favoriten>" must appear with its signs as they are, neither
        // escaped nor swallowed as markup.
        for (const char* figure : {"Erstellt am 05.03.2025", "Tabelle, Spalte „Zahl“", "-1.234",
                                   "Restanten & <Favoriten>", "0,7391", "Einsätze",
                                   "Keine Progression schlägt den Hausvorteil."})
            QVERIFY2(text.contains(QString::fromUtf8(figure)), figure);
        QVERIFY(text.contains("Seite 1 von "));
    }

    void aChartIsDrawnAsVectorsAcrossItsPage() {
        evaluation::Evaluation evaluation;
        evaluation.fairness = sampleEvaluation().fairness;
        // A wholly black chart makes its size measurable: the share of dark pixels on the page is
        // nearly the share the chart covers. The wheel chart is emptied below so that it adds no
        // ink.
        evaluation.fairness->numbersSvg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" "
            "viewBox=\"0 0 400 300\"><rect width=\"400\" height=\"300\" fill=\"#000\"/></svg>";
        evaluation.fairness->wheelSvg.clear();
        const QByteArray pdf = evaluationPdf(evaluation, sampleCover());
        // A chart turned into pixels would be stored as an image object, which this text marks in
        // the PDF.
        QVERIFY(!pdf.contains("/Subtype /Image"));
        const QTemporaryDir dir;
        // The chart is expected on page 2, after the first page. If the text were 170 mm wide, for
        // example, the chart would be 127.5 mm high and cover 0.35 of the A4 page, well within the
        // limits below.
        const double dark = darkShareOfPage(pdf, 2, dir);
        if (dark < 0) QSKIP("pdftoppm (poppler-utils) is not installed");
        // As wide as the text, three quarters as high: about a third of the A4 page.
        QVERIFY2(dark > 0.25 && dark < 0.45, qPrintable(QString::number(dark)));
    }

    void aLongTableGoesOnOverPagesWithItsHeaderAndEveryRow() {
        const QTemporaryDir dir;
        const QString text = pdfText(evaluationPdf(sampleEvaluation(200), sampleCover()), dir);
        if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
        for (int i = 1; i <= 200; ++i) {
            // The space at the end keeps "Kombination 1 " from matching "Kombination 10" or
            // "Kombination 100". A count of exactly one shows that a page break neither drops a
            // row nor prints it twice.
            const QString row = QStringLiteral("Kombination %1 ").arg(i);
            QVERIFY2(text.count(row) == 1, qPrintable(row));
        }
        // The header appears once for each page the table reaches, so three or more mean that it
        // is repeated after a break.
        const auto headerRows = text.count(QRegularExpression("Kombination +Median +p5 +p95"));
        QVERIFY2(headerRows >= 3, qPrintable(QString::number(headerRows)));
        // pdftotext ends each page with a form feed, so their count is the number of pages. Both
        // places take the same number: a report of seven pages must contain "Seite 7 von 7".
        const QString lastPage = QStringLiteral("Seite %1 von %1").arg(text.count('\f'));
        QVERIFY2(text.contains(lastPage), qPrintable(lastPage));
    }

    void aReportNameGetsPdfUnlessItEndsInAReportFormat_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("html");
        QTest::newRow("no extension") << "bericht"
                                      << "bericht.pdf" << false;
        QTest::newRow("pdf in capitals") << "bericht.PDF"
                                         << "bericht.PDF" << false;
        QTest::newRow("html") << "bericht.html"
                              << "bericht.html" << true;
        QTest::newRow("htm in capitals") << "bericht.HTM"
                                         << "bericht.HTM" << true;
        // An unknown extension is kept and .pdf is added after it, so the name the player typed
        // stays recognisable.
        QTest::newRow("another extension") << "bericht.txt"
                                           << "bericht.txt.pdf" << false;
        // The dot already there is used; simply adding the extension would give "bericht..pdf".
        QTest::newRow("a dot at the end") << "bericht."
                                          << "bericht.pdf" << false;
        // The extension is looked for in the file's name alone. Taken from the whole path,
        // ".html/bericht" would mislead the choice.
        QTest::newRow("a dot only in the folder") << "/tmp/a.html/bericht"
                                                  << "/tmp/a.html/bericht.pdf" << false;
    }
    void aReportNameGetsPdfUnlessItEndsInAReportFormat() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, html);
        // The format is asked of the finished name, not of the chosen one, as that is the name the
        // report is written under.
        QCOMPARE(reportFileName(chosen), written);
        QCOMPARE(reportFormat(written) == ReportFormat::Html, html);
    }

    void theReportIsWrittenInTheFormatItsNameSaysAndNothingElseIsLeft() {
        const QTemporaryDir dir;
        const evaluation::Evaluation evaluation = sampleEvaluation();
        const QString html = dir.filePath("bericht.htm"), pdf = dir.filePath("bericht.pdf");
        // An empty string means that the report was saved; otherwise the string is the message for
        // the player.
        QCOMPARE(saveEvaluationReport(html, evaluation, sampleCover(), {}), QString());
        QCOMPARE(saveEvaluationReport(pdf, evaluation, sampleCover(), {}), QString());
        // Compares with a second rendering byte for byte, so evaluationHtml() must give the same
        // bytes for the same input.
        QCOMPARE(contentOf(html), evaluationHtml(evaluation, sampleCover()));
        QVERIFY(contentOf(pdf).startsWith("%PDF-"));
        QCOMPARE(folderState(dir.path()).keys(), QStringList({"bericht.htm", "bericht.pdf"}));
    }

    // Each row names a target inside the folder the test builds and the reason its message must
    // give. The last row replaces an existing file in a folder that allows no new entries.
    void aReportIsNeverWrittenOverAnInputOrWhereItCannotBe_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the input itself") << "permanenz.txt"
                                          << "ist eine der ausgewerteten Dateien";
        // The hard link has another name but is the same file as permanenz.txt, so comparing paths
        // would not find it out.
        QTest::newRow("a hard link to the input") << "bericht.pdf"
                                                  << "ist eine der ausgewerteten Dateien";
        // The list of inputs names eingabe.txt, a symbolic link, and not echt.txt itself. The
        // match is found only when the input's link is followed.
        QTest::newRow("the file an input's symbolic link leads to")
            << "echt.txt"
            << "ist eine der ausgewerteten Dateien";
        // This link leads to an input as well, yet the message gives the link as the reason.
        QTest::newRow("a symbolic link to the input") << "verweis.html"
                                                      << "ist eine symbolische Verknüpfung";
        QTest::newRow("a folder") << "ordner.pdf"
                                  << "ist ein Ordner";
        QTest::newRow("a missing folder") << "fehlt/bericht.pdf"
                                          << "Datei oder Ordner nicht vorhanden";
        QTest::newRow("a folder without write permission") << "gesperrt/alt.pdf"
                                                           << "Zugriff verweigert";
    }
    void aReportIsNeverWrittenOverAnInputOrWhereItCannotBe() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        const QTemporaryDir dir;
        const QDir d(dir.path());
        writeFile(d.filePath("permanenz.txt"), "17\n4\n0\n");
        writeFile(d.filePath("echt.txt"), "32\n15\n");
        QVERIFY(::link(qPrintable(d.filePath("permanenz.txt")),
                       qPrintable(d.filePath("bericht.pdf"))) == 0);
        // The link holds the bare name, which is resolved from the folder the link stands in, so
        // it works wherever the temporary folder lies.
        QVERIFY(QFile::link("permanenz.txt", d.filePath("verweis.html")));
        QVERIFY(QFile::link("echt.txt", d.filePath("eingabe.txt")));
        QVERIFY(d.mkpath("ordner.pdf") && d.mkpath("gesperrt"));
        writeFile(d.filePath("gesperrt/alt.pdf"), "ein früherer Bericht");
        // Reading and entering stay allowed, so folderState() can still look inside; creating or
        // renaming a file there is refused.
        QFile::setPermissions(d.filePath("gesperrt"), QFile::ReadOwner | QFile::ExeOwner);
        if (target.startsWith("gesperrt") && ::geteuid() == 0)
            QSKIP("as root every folder can be written");
        const auto before = folderState(dir.path());
        // Taken separately because folderState() records just the names in a subfolder, and a
        // changed content of alt.pdf would not show in `before`.
        const auto lockedBefore = folderState(d.filePath("gesperrt"));
        const QString path = d.filePath(target);
        const QString message =
            saveEvaluationReport(path, sampleEvaluation(), sampleCover(),
                                 {d.filePath("permanenz.txt"), d.filePath("eingabe.txt")});
        // Restored before the comparisons, since a failing one leaves the test at once and the
        // temporary folder could then not be removed.
        QFile::setPermissions(d.filePath("gesperrt"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(message, QStringLiteral("Der Bericht kann nicht nach „%1“ geschrieben werden: "
                                         "%2. Eine frühere Datei dieses Namens bleibt "
                                         "unverändert.")
                              .arg(path, reason));
        QCOMPARE(folderState(dir.path()), before);
        QCOMPARE(folderState(d.filePath("gesperrt")), lockedBefore);
    }

    void anEarlierReportIsReplacedWholeByANewFile() {
        const QTemporaryDir dir;
        const QString target = dir.filePath("bericht.html"), copy = dir.filePath("kopie.html");
        // One MiB, meant to be longer than the new report: written over in place without cutting
        // the file, a tail of "x" would remain and the comparison would fail.
        const QByteArray earlier(1 << 20, 'x');
        writeFile(target, earlier);
        // Both names lead to the same file. Writing into it would change the copy too, so the copy
        // shows whether the report came as a new file that took over the name.
        QVERIFY(::link(qPrintable(target), qPrintable(copy)) == 0);
        const evaluation::Evaluation evaluation = sampleEvaluation();
        QCOMPARE(saveEvaluationReport(target, evaluation, sampleCover(), {}), QString());
        QCOMPARE(contentOf(target), evaluationHtml(evaluation, sampleCover()));
        // A new file took the name: another name of the earlier file still shows that one.
        QCOMPARE(contentOf(copy), earlier);
        QCOMPARE(folderState(dir.path()).keys(), QStringList({"bericht.html", "kopie.html"}));
    }

    // A report only the player may read stays so; what a killed save left goes, a save that
    // runs at the same time keeps its file.
    void anEarlierReportKeepsItsModeAndAKilledSavesFileGoes() {
        const QTemporaryDir dir;
        const QString target = dir.filePath("r7.pdf");
        writeFile(target, "%PDF-1.4 alt");
        QVERIFY(::chmod(qPrintable(target), 0600) == 0);
        // Both leftovers have the name of a temporary file for r7.pdf: a dot, the report's name,
        // ".tmp-" and a number. The names do not tell a dead save from a running one; the lock
        // taken below on the second does.
        writeFile(dir.filePath(".r7.pdf.tmp-416789532"), "%PDF-1.4 halb");
        writeFile(dir.filePath(".r7.pdf.tmp-23"), "%PDF-1.4 wird geschrieben");
        const int saving = ::open(qPrintable(dir.filePath(".r7.pdf.tmp-23")), O_WRONLY);
        // A flock lock belongs to the opened file, not to the process. So the save finds the file
        // locked although the test runs in the same process, as it would with a second program.
        // The descriptor must stay open until the save returns.
        QVERIFY(::flock(saving, LOCK_EX | LOCK_NB) == 0);
        QCOMPARE(saveEvaluationReport(target, sampleEvaluation(), sampleCover(), {}), QString());
        ::close(saving);
        // For a file of the current user Qt reports the owner's rights a second time as the
        // user's, so mode 0600 reads as four flags.
        QCOMPARE(QFile::permissions(target),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QVERIFY(contentOf(target).startsWith("%PDF"));
        // The unlocked leftover is gone and the locked one is still there. The dot sorts before
        // the letter, hence the order.
        QCOMPARE(folderState(dir.path()).keys(), QStringList({".r7.pdf.tmp-23", "r7.pdf"}));
    }
};

ZANDOLOR_UI_TEST_MAIN(EvaluationReportTest)
#include "EvaluationReportTest.moc"
