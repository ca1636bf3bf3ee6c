/*
 * Builds a small evaluation from fixed texts and figures, and reads an HTML report back into lists
 * that a test can compare. The three part builders fill lines, a table, the sentences and the
 * charts, and sampleEvaluation() joins them; the charts come from the program's own drawing
 * functions, fed with made-up data. tableCells() and tablesOf() turn the source tables into the
 * same shape that readHtml() gives, header first and without empty cells, so both sides compare
 * directly. The evaluation and the cover both speak of 370 spins, and a change to one needs the
 * other changed too.
 */
#include "tests/ui/EvaluationReportFixture.h"

#include <QXmlStreamReader>

#include "lib/analyse/CountChart.h"
#include "lib/analyse/Tally.h"
#include "lib/figures/BalanceChart.h"
#include "lib/output/SpreadChart.h"
#include "ui/common/QtText.h"

namespace zandolor::ui::test {

namespace {

// Gives 38 points, one per ten spins. The remainder by 40 makes the line rise and fall: 1020 at
// spin 30, 987 at spin 40, 887 at spin 370.
std::string balanceChart() {
    std::vector<figures::TracePoint> points;
    for (std::int64_t spin = 0; spin <= 370; spin += 10)
        points.push_back({spin, 1000 - spin / 3 + (spin % 40), spin * 4});
    return figures::balanceChartSvg(
        points, {"Zandolor + Restanten", {"wiesbaden-t1.txt", "wiesbaden-t2.txt"}, 370, 1000});
}

// 17 and 37 have no common factor, so each block of 37 spins holds each number once, and i / 37
// shifts the next block by one. Ten blocks give each number exactly ten times. The test figures in
// fairnessPart() are typed in and do not follow from this tally.
analyse::TableAnalysis tallied() {
    std::vector<std::int32_t> spins;
    for (std::int32_t i = 0; i < 370; ++i) spins.push_back((i * 17 + i / 37) % 37);
    return analyse::analyseTally("Zusammen", analyse::tally(spins));
}

// Holds the awkward cases for a report writer: an empty line, a header with "&" and "<", a row
// with just a label, and an indented row below it.
evaluation::BacktestPart backtestPart() {
    evaluation::BacktestPart part;
    part.text.line("Permanenz: 2 Dateien, 370 Coups");
    part.text.line("");
    figures::TextTable table({"", "Zandolor", "Restanten & <Favoriten>"});
    table.addRow({"Coups gesetzt", "120", "98"});
    table.addRow({"Saldo", "-1.234", "+56"});
    table.addRow({"Einsätze", "", ""});
    table.addRow({"  Stück", "4.560", "3.210"});
    part.text.table(table);
    part.text.line("Größter Verlust in Folge: 17 Coups");
    part.meaning = "Beide Spiele haben verloren, wie es ein fairer Kessel erwarten lässt.";
    part.plain = "Die Spiele verloren so viel, wie ein fairer Kessel im Mittel nimmt.";
    part.balanceSvg = balanceChart();
    return part;
}

evaluation::FairnessPart fairnessPart() {
    evaluation::FairnessPart part;
    const analyse::TableAnalysis all = tallied();
    part.text.line("Chi-Quadrat der 37 Zahlen: 30,12 bei 36 Freiheitsgraden");
    figures::TextTable table({"Test", "Wert", "p-Wert"});
    table.addRow({"Zahlen", "30,12", "0,7391"});
    table.addRow({"Sektoren", "5,43", "0,4898"});
    part.text.table(table);
    part.meaning = "Nichts spricht dagegen, dass der Kessel fair ist.";
    part.plain = "Keine Prüfung fand etwas, das ein fairer Kessel nicht ebenso oft bringt.";
    part.numbersSvg = analyse::numbersChartSvg(all);
    part.wheelSvg = analyse::wheelChartSvg(all);
    return part;
}

// `rows` does not count the "Martingale" row, whose other cells are empty. Each row has its own
// number in its cells, so a lost or doubled one can be found: row 7 reads "Kombination 7", "77",
// "-72", "799", "7,5 %", "0,97".
evaluation::ComparisonPart comparisonPart(int rows) {
    evaluation::ComparisonPart part;
    part.text.line("Jede Kombination in 1.000 Sitzungen zu 370 Coups");
    figures::TextTable table({"Kombination", "Median", "p5", "p95", "Ruin", "p (Holm)"});
    table.addRow({"Martingale", "", "", "", "", ""});
    for (int i = 1; i <= rows; ++i) {
        const std::string n = std::to_string(i);
        table.addRow({"Kombination " + n, n + "7", "-" + n + "2", n + "99", n + ",5 %", "0,9" + n});
    }
    part.text.table(table);
    part.meaning = "Keine Progression schlägt den Hausvorteil.";
    part.plain = "Jede Kombination verliert auf Dauer.";
    part.spreadSvg = output::spreadSvg(
        {{"Martingale", -600, -200, -20, 40, 90, 0.12}, {"D'Alembert", -300, -90, -10, 20, 60, 0}},
        {"Zandolor + Restanten", "1.000 Sitzungen zu 370 Coups", 1000});
    return part;
}

}  // namespace

// The charts add up to four: one for the back-test, two for fairness, one for the comparison.
// Tests that count charts rely on this.
evaluation::Evaluation sampleEvaluation(int comparisonRows) {
    evaluation::Evaluation evaluation;
    evaluation.spins = 370;
    evaluation.backtest = backtestPart();
    evaluation.fairness = fairnessPart();
    evaluation.comparison = comparisonPart(comparisonRows);
    return evaluation;
}

// 250 and 120 add up to the 370 spins of sampleEvaluation().
ReportCover sampleCover() {
    return {{{"wiesbaden-t1.txt", 250, "eine Zahl je Zeile"},
             {"wiesbaden-t2.txt", 120, "Tabelle, Spalte „Zahl“"}},
            QDate(2025, 3, 5)};
}

QStringList tableCells(const figures::TextTable& table) {
    QStringList cells;
    auto add = [&](const std::vector<std::string>& row) {
        for (const std::string& c : row)
            if (!c.empty()) cells << qText(c);
    };
    add(table.header());
    for (const auto& row : table.rows()) add(row);
    return cells;
}

// The pointers lead into `text`, which must outlive the list and stay unchanged while it is used.
QList<const figures::TextTable*> tablesOf(const figures::Printout& text) {
    QList<const figures::TextTable*> tables;
    for (const figures::PrintoutBlock& block : text.blocks())
        if (block.table) tables << &*block.table;
    return tables;
}

// Goes through the document once and sorts elements by name and class. A parse error ends the
// loop, and what was read up to then is returned along with the error.
HtmlContents readHtml(const QByteArray& html) {
    HtmlContents contents;
    QXmlStreamReader reader(html);
    bool inSectionRow = false;
    while (!reader.atEnd()) {
        // readElementText() consumes a cell up to its own end tag, so the end of the row still
        // arrives here and clears the flag.
        if (reader.readNext() == QXmlStreamReader::EndElement && reader.name() == u"tr")
            inSectionRow = false;
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        const QString cls = reader.attributes().value("class").toString();
        if (name == u"svg" && reader.namespaceUri() == u"http://www.w3.org/2000/svg") {
            ++contents.svgCharts;
        } else if (name == u"table") {
            contents.tables.append(QStringList());
        } else if (name == u"tr") {
            inSectionRow = cls == u"section";
        } else if (name == u"h1" || name == u"h2") {
            contents.headings << reader.readElementText();
        } else if (name == u"p") {
            (cls == u"meaning" ? contents.meanings : contents.paragraphs)
                << reader.readElementText();
        } else if (name == u"td" || name == u"th") {
            // A cell goes to the table started last, so the tables must not be nested. An empty
            // cell is left out of `tables` but not of `sectionRows`, so a section row with blank
            // cells after its label shows up as extra empty entries.
            const QString text = reader.readElementText();
            if (!text.isEmpty()) contents.tables.last() << text;
            if (inSectionRow) contents.sectionRows << text;
        }
    }
    if (reader.hasError())
        contents.error =
            QStringLiteral("Zeile %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return contents;
}

}  // namespace zandolor::ui::test
