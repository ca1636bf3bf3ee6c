/*
 * Measures report tables and writes them into a text document whose page has 300 dots per inch.
 * tableWidths() comes first; its result goes to writeTable(), which turns it into fixed column
 * widths and fills the cells. Both need the same table and point size, or the text no longer fits
 * its columns.
 */
#include "ui/evaluation/report/PdfTable.h"

#include <QFontMetricsF>
#include <QTextTable>
#include <algorithm>

#include "ui/evaluation/report/ReportContents.h"

namespace zandolor::ui::pdf {

namespace {

constexpr qreal kPadding = 1.5, kBorder = 0.5;  // points
// The layout scales a table's lengths (padding, borders, fixed widths) from 96 dots per inch
// to the page's 300.
constexpr qreal kScale = 300 / 96.0;

void writeCell(QTextTable& table, int row, int column, const QString& text, qreal pointSize,
               bool bold) {
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    block.setNonBreakableLines(true);
    cursor.setBlockFormat(block);
    cursor.insertText(text, textFormat(pointSize, bold));
}

QTextTableFormat tableFormat(const TableWidths& widths) {
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorderCollapse(true);
    // 0.5 points are 2.08 page units; divided by 3.125 they go in as 0.67, which the layout scales
    // back to 2.08.
    format.setBorder(points(kBorder) / kScale);
    format.setBorderBrush(QColor(0x90, 0x90, 0x90));
    format.setCellPadding(points(kPadding) / kScale);
    format.setCellSpacing(0);
    // Margins stay undivided: they are not among the lengths named at kScale.
    format.setTopMargin(points(4));
    format.setBottomMargin(points(6));
    // The layout takes fixed lengths in pixels of 96 dots per inch and scales them to the page.
    QList<QTextLength> lengths;
    for (qreal w : widths.columns) lengths << QTextLength(QTextLength::FixedLength, w / kScale);
    format.setColumnWidthConstraints(lengths);
    return format;
}

}  // namespace

qreal points(qreal pt) {
    return pt * 300 / 72.0;
}

QTextCharFormat textFormat(qreal pointSize, bool bold, bool italic) {
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

// The widths come out in the units of `device`, so it must have the page's 300 dots per inch. A
// widest cell of 100 units gives a column of 100 * 1.03 + 16.67 + 2, about 121.7, where 16.67 is
// points(4) for padding and border.
TableWidths tableWidths(const figures::TextTable& table, qreal pointSize, QPaintDevice& device) {
    // textFormat() sets no font family, so these widths hold only while the document's default
    // font is this same family.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, &device), strong(bold, &device);
    const std::size_t columns = reportdoc::columnCount(table);
    TableWidths w;
    w.columns.assign(columns, 0);
    for (std::size_t c = 0; c < columns; ++c)
        w.columns[c] = strong.horizontalAdvance(reportdoc::cell(table.header(), c));
    for (const auto& row : table.rows()) {
        if (reportdoc::isSectionRow(row, columns)) continue;  // spans the whole table
        for (std::size_t c = 0; c < columns; ++c)
            w.columns[c] = std::max(w.columns[c], plain.horizontalAdvance(reportdoc::cell(row, c)));
    }
    // Padding and border on both sides, and a little room for the rounding of the layout.
    for (qreal& c : w.columns) c = c * 1.03 + points(2 * kPadding + 2 * kBorder) + 2;
    for (qreal c : w.columns) w.total += c;
    return w;
}

void writeTable(QTextCursor& cursor, const figures::TextTable& source, qreal pointSize,
                const TableWidths& widths) {
    const std::size_t columns = reportdoc::columnCount(source);
    if (columns == 0) return;
    // Row 0 is the header, so row r of the document's table shows rows()[r - 1].
    const int rowCount = static_cast<int>(source.rows().size()) + 1;
    QTextTable* table =
        cursor.insertTable(rowCount, static_cast<int>(columns), tableFormat(widths));
    for (std::size_t c = 0; c < columns; ++c)
        writeCell(*table, 0, static_cast<int>(c), reportdoc::cell(source.header(), c), pointSize,
                  true);
    for (int r = 1; r < rowCount; ++r) {
        const auto& row = source.rows()[static_cast<std::size_t>(r - 1)];
        if (reportdoc::isSectionRow(row, columns)) {
            // Merged so that the label can run across all columns; tableWidths() left it out of
            // the measuring.
            table->mergeCells(r, 0, 1, static_cast<int>(columns));
            writeCell(*table, r, 0, reportdoc::cell(row, 0), pointSize, true);
            continue;
        }
        for (std::size_t c = 0; c < columns; ++c)
            writeCell(*table, r, static_cast<int>(c), reportdoc::cell(row, c), pointSize, false);
    }
    // insertTable() left the cursor inside the first cell. End is the end of the whole document,
    // so a table is to be written there and not in the middle.
    cursor.movePosition(QTextCursor::End);
}

}  // namespace zandolor::ui::pdf
