// The PDF report of a real evaluation as a reader sees it, read back by pdftotext and drawn by
// pdftoppm (poppler-utils): no word broken, no figure as "e-18", a first page that says what each
// part found, and the comparison's wide table on a page turned sideways, its header on one line.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>

#include "lib/evaluation/Evaluation.h"
#include "tests/ui/UiTest.h"
#include "ui/evaluation/report/ReportContents.h"
#include "ui/evaluation/report/ReportFile.h"

using namespace zandolor;
using namespace zandolor::ui;

namespace {

// Lets a test call evaluate(), which wants a watch, without showing progress. cancelRequested()
// answers false each time, so the run is not stopped from here.
class QuietWatch : public evaluation::EvaluationWatch {
  public:
    void progressed(const std::string&, std::int64_t, std::int64_t, const std::string&) override {}
    bool cancelRequested() const override { return false; }
};

// Splits at whatever is not a letter, so "p-Wert" gives "p" and "Wert", and "0,9 %" gives nothing.
// The set drops order and count. Both the PDF's text and the vocabulary go through here, so they
// are cut by the same rule.
QSet<QString> wordsOf(const QString& text) {
    QSet<QString> words;
    for (auto it = QRegularExpression("\\p{L}+").globalMatch(text); it.hasNext();)
        words.insert(it.next().captured());
    return words;
}

// Every word the report may show: its texts, cells, captions and the texts of its charts.
QSet<QString> vocabulary(const evaluation::Evaluation& e, const ReportCover& cover) {
    // The title, the date line and the fixed words of the report's frame stand in no section, so
    // they are added by hand. A new fixed word in the PDF has to be added here too, or the test
    // takes it for a piece of a word.
    QString all = reportdoc::title() + " " + reportdoc::dateLine(cover.date) +
                  " Das Wichtigste Einzelheiten Seite von " + reportdoc::missingChartText();
    // The space before each cell keeps neighbours apart; without it "Rang" and "Median" would join
    // to the unknown word "RangMedian".
    const auto addTable = [&](const figures::TextTable& t) {
        for (std::size_t c = 0; c < t.header().size(); ++c)
            all += " " + reportdoc::cell(t.header(), c);
        for (const auto& row : t.rows())
            for (std::size_t c = 0; c < row.size(); ++c) all += " " + reportdoc::cell(row, c);
    };
    addTable(reportdoc::fileTable(cover, e.spins));
    for (const reportdoc::Section& s : reportdoc::sections(e)) {
        all += " " + s.heading + " " + s.plain + " " + s.meaning;
        for (const reportdoc::Chart& c : s.charts) {
            all += " " + c.caption;
            // Chart labels become words of the PDF as well, so the content of the <text> elements
            // is taken from the SVG source. The pattern wants plain text between the tags, with no
            // nested element.
            const QString svg = QString::fromUtf8(c.svg);
            for (auto it = QRegularExpression("<text[^>]*>([^<]*)</text>").globalMatch(svg);
                 it.hasNext();)
                all += " " + it.next().captured(1);
        }
        for (const figures::PrintoutBlock& b : s.text->blocks()) {
            if (b.table) addTable(*b.table);
            all += " " + QString::fromStdString(b.text);
        }
    }
    // The chart texts are still escaped as XML. Without this step "&amp;" would add the word "amp"
    // to the vocabulary.
    return wordsOf(all.replace("&amp;", "&"));
}

// Returns what the program prints, after at most 60 seconds. The normal form KC turns a ligature
// such as "ﬁ" into the letters "fi", without which a word set with one would not match the
// vocabulary. A program that does not start gives an empty text.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

}  // namespace

// initTestCase() evaluates one file and writes one PDF; the test slots then read that file and
// work out the expected texts from the kept evaluation and cover. A skip in initTestCase() skips
// the slots too.
class EvaluationPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    evaluation::Evaluation evaluation_;
    ReportCover cover_;
    QString pdf_;

  private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
            QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed");
        // The fixed seed gives the same 3000 numbers from 0 to 36 on each run, so the report's
        // figures do not depend on chance.
        std::mt19937 rng(8);
        const QString permanence = dir_.filePath("wiesbaden-t1.txt");
        QFile f(permanence);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 3000; ++i) f.write(QByteArray::number(rng() % 37) + "\n");
        // evaluate() opens the file by its path, so the buffered lines must be on disk before it
        // starts.
        f.close();
        evaluation::EvaluationRequest request;
        request.files = {{permanence.toStdString(), ""}};
        request.rules.sessionSpins = 1000;
        request.analysis.replicates = 100;
        request.threads = 2;
        request.analysis.threads = 2;
        QuietWatch watch;
        evaluation_ = evaluation::evaluate(request, watch);
        cover_ = {{{"wiesbaden-t1.txt", evaluation_.spins, "eine Zahl je Zeile"}},
                  QDate(2026, 12, 16)};
        pdf_ = dir_.filePath("bericht.pdf");
        // `out` is closed when the slot ends, which puts the last bytes on disk before pdftotext
        // opens the file.
        QFile out(pdf_);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(evaluationPdf(evaluation_, cover_));
    }

    // A word cut in two shows up as pieces that the vocabulary does not know: "Konfidenz-" and
    // "intervall" in place of "Konfidenzintervall".
    void noWordIsBrokenAndNoFigureIsWrittenWithAnExponentLetter() {
        const QString text = run("pdftotext", {pdf_, "-"});
        const QSet<QString> known = vocabulary(evaluation_, cover_);
        for (const QString& word : wordsOf(text))
            QVERIFY2(known.contains(word), qPrintable("a piece of a word: " + word));
        // The loop above would pass on an empty text. These words prove that the text was read and
        // that long words came through whole.
        for (const char* word : {"Restanten", "Martingale", "Konfidenzintervall", "Labouchère",
                                 "Wiederholungen", "Favoriten", "Einzelheiten"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
        // Finds a figure such as "1.2e-18" by the digit before the letter and the digit after the
        // sign, so the letter e inside words does not count.
        QVERIFY(!text.contains(QRegularExpression("\\d[eE][-+]?\\d")));
    }

    void theFirstPageSaysWhatEachPartFound() {
        const QString first = run("pdftotext", {"-f", "1", "-l", "1", pdf_, "-"});
        QVERIFY(first.contains("Das Wichtigste"));
        for (const reportdoc::Section& s : reportdoc::sections(evaluation_)) {
            QVERIFY2(first.contains(s.heading), qPrintable(s.heading));
            // The start of the sentence is enough to recognise it. simplified() turns line breaks
            // into single spaces, so a start that wraps is still found.
            const QString start = s.plain.left(30);
            QVERIFY2(first.simplified().contains(start), qPrintable(start));
        }
        // At 20 dpi an upright A4 page is about 165 by 234 pixels, enough to see where ink lies.
        // With -singlefile the image's name gets no page number.
        run("pdftoppm", {"-gray", "-r", "20", "-f", "1", "-l", "1", "-singlefile", pdf_,
                         dir_.filePath("seite1")});
        const QImage page(dir_.filePath("seite1.pgm"));
        QVERIFY(!page.isNull() && page.height() > page.width());
        // The lowest tenth is left out so that the page number does not count as content. With a
        // height of 234, rows 0 to 209 are looked at and the lowest ink must lie below row 70; a
        // page with little more than a title fails.
        int lowest = 0;  // the lowest line with ink above the page's foot
        for (int y = 0; y < page.height() * 9 / 10; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) lowest = y;
        QVERIFY2(lowest > page.height() * 3 / 10, qPrintable(QString::number(lowest)));
    }

    void theComparisonsWideTableGoesOnAPageTurnedSidewaysWithItsHeaderOnOneLine() {
        // Takes what stands between "Pages:" and the end of that line. Without output from pdfinfo
        // the number is 0, which the next check rejects.
        const int pages = run("pdfinfo", {pdf_}).section("Pages:", 1).section('\n', 0, 0).toInt();
        QVERIFY(pages >= 4);
        int found = 0;
        for (int n = 1; n <= pages && found == 0; ++n) {
            const QString page = QString::number(n);
            // -layout keeps cells that stand side by side on one line of text. A header wrapped
            // within its cells would spread over several lines, and none would hold the four
            // labels together.
            const QString text = run("pdftotext", {"-layout", "-f", page, "-l", page, pdf_, "-"});
            for (const QString& line : text.split('\n'))
                if (line.contains("Rang") && line.contains("Gekappt") &&
                    line.contains("Konfidenzintervall") && line.contains("Gesetzte Stücke"))
                    found = n;
        }
        QVERIFY2(found > 0, "no page with the comparison's header on one line");
        const QString page = QString::number(found);
        run("pdftoppm", {"-gray", "-r", "20", "-f", page, "-l", page, "-singlefile", pdf_,
                         dir_.filePath("vergleich")});
        // The drawn image shows the page as a reader sees it: wider than high means turned
        // sideways.
        const QImage image(dir_.filePath("vergleich.pgm"));
        QVERIFY(!image.isNull() && image.width() > image.height());
    }
};

ZANDOLOR_UI_TEST_MAIN(EvaluationPdfTest)
#include "EvaluationPdfTest.moc"
