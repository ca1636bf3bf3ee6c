// The report as a PDF file: one QTextDocument laid out on A4 pages by Qt's own paged layout (a
// table row is never cut across two pages, and the header row of a table comes again on each
// page it continues on), with the charts inside it as vector drawings, painted page by page by
// QPdfWriter with "Seite N von M" at the foot.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "ui/evaluation/report/ReportContents.h"
#include "ui/evaluation/report/ReportFile.h"
#include "ui/evaluation/report/SvgTextObject.h"

namespace zandolor::ui {

namespace {

constexpr int kResolution = 300;  // dots per inch of the page's coordinates

qreal points(qreal pt) {
    return pt * kResolution / 72.0;
}

QTextCharFormat textFormat(qreal pointSize, bool bold = false, bool italic = false) {
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

// Writes `text` as a new paragraph, or into the current one while it is empty (the document's
// first paragraph, the one after a table).
void paragraph(QTextCursor& cursor, const QString& text, const QTextCharFormat& format,
               const QTextBlockFormat& block = {}) {
    if (cursor.position() == 0)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block, format);
    cursor.setCharFormat(format);
    cursor.insertText(text, format);
}

QTextBlockFormat spaced(qreal above, qreal below, Qt::Alignment alignment = Qt::AlignLeft) {
    QTextBlockFormat block;
    block.setTopMargin(points(above));
    block.setBottomMargin(points(below));
    block.setAlignment(alignment);
    return block;
}

void writeCell(QTextTable& table, int row, int column, const QString& text, bool bold) {
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
    cursor.setBlockFormat(block);
    cursor.insertText(text, textFormat(8, bold));
}

QTextTableFormat tableFormat() {
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorderCollapse(true);
    format.setBorder(points(0.5));
    format.setBorderBrush(QColor(0x90, 0x90, 0x90));
    format.setCellPadding(points(1.5));
    format.setCellSpacing(0);
    format.setTopMargin(points(4));
    format.setBottomMargin(points(6));
    return format;
}

void writeTable(QTextCursor& cursor, const figures::TextTable& source) {
    const std::size_t columns = reportdoc::columnCount(source);
    if (columns == 0) return;
    const int rowCount = static_cast<int>(source.rows().size()) + 1;
    QTextTable* table = cursor.insertTable(rowCount, static_cast<int>(columns), tableFormat());
    for (std::size_t c = 0; c < columns; ++c)
        writeCell(*table, 0, static_cast<int>(c), reportdoc::cell(source.header(), c), true);
    for (int r = 1; r < rowCount; ++r) {
        const auto& row = source.rows()[static_cast<std::size_t>(r - 1)];
        if (reportdoc::isSectionRow(row, columns)) {
            table->mergeCells(r, 0, 1, static_cast<int>(columns));
            writeCell(*table, r, 0, reportdoc::cell(row, 0), true);
            continue;
        }
        for (std::size_t c = 0; c < columns; ++c)
            writeCell(*table, r, static_cast<int>(c), reportdoc::cell(row, c), false);
    }
    cursor.movePosition(QTextCursor::End);
}

// The lines and tables of a report; an empty line is a gap above the next line.
void writeTextReport(QTextCursor& cursor, const figures::Printout& text) {
    qreal gap = 0;
    for (const figures::PrintoutBlock& block : text.blocks()) {
        if (block.table) {
            writeTable(cursor, *block.table);
        } else if (block.text.empty()) {
            gap = 6;
            continue;
        } else {
            paragraph(cursor, QString::fromStdString(block.text), textFormat(9), spaced(gap, 0));
        }
        gap = 0;
    }
}

void writeChart(QTextCursor& cursor, const reportdoc::Chart& chart) {
    if (chart.svg.isEmpty()) {
        paragraph(cursor, reportdoc::missingChartText(), textFormat(9),
                  spaced(8, 2, Qt::AlignHCenter));
    } else {
        paragraph(cursor, {}, textFormat(9), spaced(8, 2, Qt::AlignHCenter));
        SvgTextObject::insert(cursor, chart.svg);
    }
    paragraph(cursor, chart.caption, textFormat(8, false, true), spaced(0, 6, Qt::AlignHCenter));
}

void writeSection(QTextCursor& cursor, const reportdoc::Section& section) {
    // Each part on a page of its own: the break is after the block before the heading, since a
    // break before a block that follows a table leaves the block drawn on both pages.
    QTextBlockFormat last = cursor.blockFormat();
    last.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
    cursor.setBlockFormat(last);
    paragraph(cursor, section.heading, textFormat(14, true), spaced(0, 6));
    if (!section.meaning.isEmpty())
        paragraph(cursor, section.meaning, textFormat(9.5, false, true), spaced(0, 6));
    writeTextReport(cursor, *section.text);
    for (const reportdoc::Chart& chart : section.charts) writeChart(cursor, chart);
}

void writeDocument(QTextDocument& document, const evaluation::Evaluation& evaluation,
                   const ReportCover& cover) {
    QTextCursor cursor(&document);
    // One edit: the document is laid out once, not again after every cell.
    cursor.beginEditBlock();
    paragraph(cursor, reportdoc::title(), textFormat(18, true), spaced(0, 2));
    paragraph(cursor, reportdoc::dateLine(cover.date), textFormat(9), spaced(0, 8));
    writeTable(cursor, reportdoc::fileTable(cover, evaluation.spins));
    for (const reportdoc::Section& section : reportdoc::sections(evaluation))
        writeSection(cursor, section);
    cursor.endEditBlock();
}

void paintPages(QPdfWriter& writer, QTextDocument& document, qreal footerHeight) {
    QPainter painter(&writer);
    const QSizeF page = document.pageSize();
    const int pageCount = document.pageCount();
    QFont footerFont = document.defaultFont();
    footerFont.setPointSizeF(8);
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0) writer.newPage();
        painter.save();
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -clip.top());
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, page.height(), page.width(), footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pageCount));
    }
}

}  // namespace

QByteArray evaluationPdf(const evaluation::Evaluation& evaluation, const ReportCover& cover) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter));
    writer.setTitle(reportdoc::title());
    writer.setCreator(QStringLiteral("Zandolor"));

    QTextDocument document;
    SvgTextObject charts;
    charts.serve(document);
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    document.setDocumentMargin(0);
    const QSizeF area = writer.pageLayout().paintRectPixels(kResolution).size();
    const qreal footerHeight = points(18);
    document.setPageSize(QSizeF(area.width(), area.height() - footerHeight));
    writeDocument(document, evaluation, cover);
    paintPages(writer, document, footerHeight);
    buffer.close();
    return buffer.data();
}

}  // namespace zandolor::ui
