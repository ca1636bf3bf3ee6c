// The report as one HTML file that needs nothing beside it: written as XHTML, so that it is also
// well-formed XML, with the charts' <svg> elements inline and a small stylesheet of its own.

#include <QStringList>

#include "ui/evaluation/report/ReportContents.h"
#include "ui/evaluation/report/ReportFile.h"

namespace zandolor::ui {

namespace {

// Goes into the style element unescaped, so it must stay free of "<" and "&", or the file is no
// longer well-formed XML. The class names are those written by the functions below; the pre-wrap
// of p.lines is what keeps the line breaks inside a paragraph.
const char* const kStyle = R"(
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 10pt;
       color: #202020; max-width: 60em; margin: 2em auto; padding: 0 1em; }
h1 { font-size: 18pt; margin-bottom: 0.2em; }
h2 { font-size: 14pt; margin-top: 1.6em; border-bottom: 1px solid #909090; }
h3 { font-size: 11pt; margin-top: 1.2em; }
p.date { color: #505050; margin-top: 0; }
p.meaning { font-style: italic; }
p.lines { white-space: pre-wrap; margin: 0.6em 0; }
div.table { overflow-x: auto; margin: 0.6em 0; }
table { border-collapse: collapse; }
th, td { padding: 0.15em 0.7em; text-align: right; white-space: pre; }
th:first-child, td:first-child { text-align: left; }
thead th { border-bottom: 1px solid #606060; }
tbody tr:nth-child(even) td { background: #f2f2f2; }
tr.section th { text-align: left; padding-top: 0.6em; }
figure { margin: 1em 0; break-inside: avoid; }
figure svg { max-width: 100%; height: auto; }
figcaption { color: #505050; font-size: 9pt; }
tr { break-inside: avoid; }
)";

// Markup characters and double quotes become entities, so a text such as "<5" shows as written
// instead of opening a tag. Whatever is not meant as markup has to pass through here.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The head and the ordinary rows run over the same column count, taken once from the whole table,
// so they get equally many cells.
QString tableHtml(const figures::TextTable& table) {
    const std::size_t columns = reportdoc::columnCount(table);
    QString html = QStringLiteral("<div class=\"table\"><table>\n<thead><tr>");
    for (std::size_t c = 0; c < columns; ++c)
        html += QStringLiteral("<th>") + escaped(reportdoc::cell(table.header(), c)) + "</th>";
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const auto& row : table.rows()) {
        // A section row shows only its first cell, stretched over the full width: in a table of 4
        // columns it gets a colspan of 4, and the loop over the columns is skipped.
        if (reportdoc::isSectionRow(row, columns)) {
            // The number is filled in before the cell's text is appended, so a "%1" in that text
            // stays as it is.
            html += QStringLiteral("<tr class=\"section\"><th colspan=\"%1\">").arg(columns) +
                    escaped(reportdoc::cell(row, 0)) + "</th></tr>\n";
            continue;
        }
        // The even-row shading matches td cells only. Section rows hold a th and stay plain, yet
        // they count in the alternation.
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < columns; ++c)
            html += QStringLiteral("<td>") + escaped(reportdoc::cell(row, c)) + "</td>";
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table></div>\n");
}

// The lines of a report, those between empty lines together in one paragraph, and its tables.
QString textReportHtml(const figures::Printout& text) {
    QString html;
    QStringList lines;
    // Closes the paragraph collected so far. With nothing collected it writes nothing, so several
    // empty lines in a row, or one before a table, leave no empty paragraph. The blocks "A", "B",
    // "", table, "C" give one paragraph with A and B on two lines, the table, then a paragraph
    // with C.
    auto endParagraph = [&] {
        if (!lines.isEmpty())
            html += QStringLiteral("<p class=\"lines\">") + escaped(lines.join('\n')) + "</p>\n";
        lines.clear();
    };
    for (const figures::PrintoutBlock& block : text.blocks()) {
        if (block.table) {
            // The waiting lines must be written before the table, or they would end up below it.
            endParagraph();
            html += tableHtml(*block.table);
        } else if (block.text.empty()) {
            endParagraph();
        } else {
            lines << QString::fromStdString(block.text);
        }
    }
    // The last lines need no empty line after them; without this call they would be lost.
    endParagraph();
    return html;
}

QString chartHtml(const reportdoc::Chart& chart) {
    // The SVG is inserted as markup, not escaped, so it has to be a well-formed element without an
    // XML declaration. An empty one is replaced by a sentence, and the caption follows in both
    // cases.
    const QString picture = chart.svg.isEmpty()
                                ? QStringLiteral("<p>") + escaped(reportdoc::missingChartText()) +
                                      QStringLiteral("</p>")
                                : QString::fromUtf8(chart.svg);
    return QStringLiteral("<figure>\n") + picture + QStringLiteral("\n<figcaption>") +
           escaped(chart.caption) + QStringLiteral("</figcaption>\n</figure>\n");
}

QString sectionHtml(const reportdoc::Section& section) {
    QString html = QStringLiteral("<section>\n<h2>") + escaped(section.heading) + "</h2>\n";
    // Tested here because an empty paragraph would still take up its margins.
    if (!section.plain.isEmpty())
        html += QStringLiteral("<p class=\"plain\">") + escaped(section.plain) + "</p>\n";
    for (const reportdoc::Chart& chart : section.charts) html += chartHtml(chart);
    html += QStringLiteral("<h3>Einzelheiten</h3>\n");
    if (!section.meaning.isEmpty())
        html += QStringLiteral("<p class=\"meaning\">") + escaped(section.meaning) + "</p>\n";
    // The section's text is dereferenced without a test, so it must be set even when it holds no
    // blocks.
    html += textReportHtml(*section.text);
    return html + QStringLiteral("</section>\n");
}

}  // namespace

QByteArray evaluationHtml(const evaluation::Evaluation& evaluation, const ReportCover& cover) {
    // Escaped once, then used for both the title element and the heading.
    const QString title = escaped(reportdoc::title());
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                       "lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>") +
                   title + QStringLiteral("</title>\n<style>") + QString::fromUtf8(kStyle) +
                   QStringLiteral("</style>\n</head>\n<body>\n<h1>") + title + "</h1>\n";
    html +=
        QStringLiteral("<p class=\"date\">") + escaped(reportdoc::dateLine(cover.date)) + "</p>\n";
    html += tableHtml(reportdoc::fileTable(cover, evaluation.spins));
    for (const reportdoc::Section& section : reportdoc::sections(evaluation))
        html += sectionHtml(section);
    html += QStringLiteral("</body>\n</html>\n");
    // The encoding must match the charset declared in the head.
    return html.toUtf8();
}

}  // namespace zandolor::ui
