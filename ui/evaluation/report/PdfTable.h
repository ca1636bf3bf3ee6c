#pragma once

// A table of the PDF report at the widths its cells need: each column as wide as its widest
// cell in the table's font, so that no cell wraps and no word is broken; the header row comes
// again on each page the table goes on to, and a row, being one line high, is never split.

#include <QFont>
#include <QTextCursor>
#include <vector>

#include "lib/figures/TextTable.h"

class QPaintDevice;

namespace zandolor::ui::pdf {

qreal points(qreal pt);  // points in the page's coordinates (300 dots per inch)

QTextCharFormat textFormat(qreal pointSize, bool bold = false, bool italic = false);

// The widths of the table's columns in `pointSize` on `device`, cell padding and borders
// included, and their sum.
struct TableWidths {
    std::vector<qreal> columns;
    qreal total = 0;
};
TableWidths tableWidths(const figures::TextTable& table, qreal pointSize, QPaintDevice& device);

// Writes the table at `widths` in `pointSize` at the cursor, which it leaves after the table.
void writeTable(QTextCursor& cursor, const figures::TextTable& table, qreal pointSize,
                const TableWidths& widths);

}  // namespace zandolor::ui::pdf
