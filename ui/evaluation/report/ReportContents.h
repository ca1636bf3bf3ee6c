#pragma once

// What the HTML and the PDF report both show, in the order they show it: the texts of the head,
// the files as a table, and one section per part of the evaluation.

#include <QByteArray>
#include <QString>
#include <vector>

#include "lib/figures/Printout.h"
#include "lib/figures/TextTable.h"
#include "ui/evaluation/report/ReportFile.h"

namespace zandolor::ui::reportdoc {

struct Chart {
    QByteArray svg;  // the <svg> element alone, without an XML declaration
    QString caption;
};

struct Section {
    QString heading;
    QString plain;    // what the figures mean in a player's words
    QString meaning;  // the same with the statistical terms and figures
    const figures::Printout* text = nullptr;
    std::vector<Chart> charts;
};

QString title();
// "Erstellt am 05.03.2025"
QString dateLine(const QDate& date);
// The files with their spins and layout, and the spins of all together when there are several.
figures::TextTable fileTable(const ReportCover& cover, std::int64_t totalSpins);
// The parts present, in the order the evaluation runs them; their figures as readableFigures()
// writes them.
std::vector<Section> sections(const evaluation::Evaluation& evaluation);

// The number of columns of a table: as many as its header has.
std::size_t columnCount(const figures::TextTable& table);
// The cell of a row, empty where the row is shorter.
QString cell(const std::vector<std::string>& row, std::size_t column);
// In a table of several columns, a row with a label and nothing in its other cells heads the
// rows below it.
bool isSectionRow(const std::vector<std::string>& row, std::size_t columns);

// A text with its figures in powers of ten written as a reader writes them: "3,8e-18" becomes
// "3,8 · 10⁻¹⁸".
QString readableFigures(const QString& text);

// Said in place of a chart that cannot be shown.
QString missingChartText();

}  // namespace zandolor::ui::reportdoc
