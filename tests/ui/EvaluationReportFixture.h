#pragma once

// An evaluation made by hand for the tests of the report files, with the real charts of the
// command line, and what an HTML report shows read back with an XML reader.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/evaluation/report/ReportFile.h"

namespace zandolor::ui::test {

// All three parts, each with lines, a table (with a section row and texts that need escaping)
// and its charts; the comparison's table has `comparisonRows` rows besides its section rows.
evaluation::Evaluation sampleEvaluation(int comparisonRows = 6);
// Two files of 250 and 120 spins, dated 5 March 2025.
ReportCover sampleCover();

// The non-empty cells of the table, header first, row by row.
QStringList tableCells(const figures::TextTable& table);
// The tables of a part's report, in order.
QList<const figures::TextTable*> tablesOf(const figures::Printout& text);

// What an HTML report holds, read as XML; `error` is empty when it is well-formed.
struct HtmlContents {
    QString error;
    QStringList headings;  // h1 and h2
    QStringList meanings;
    QStringList paragraphs;     // the paragraphs of the parts' lines
    QList<QStringList> tables;  // the non-empty cells of each, header first
    QStringList sectionRows;    // the labels of the rows that head rows below them
    int svgCharts = 0;          // <svg> elements in the SVG namespace
};
HtmlContents readHtml(const QByteArray& html);

}  // namespace zandolor::ui::test
