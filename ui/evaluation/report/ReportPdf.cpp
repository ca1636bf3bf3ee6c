// The report as a PDF file on A4 pages. A first page with the files and what each part found in a
// player's words; then each part on pages of its own: its sentence, "Einzelheiten" with the
// statistical sentence, its lines and tables (at the widths their cells need, see PdfTable.h) and
// its charts as vector drawings. A part whose widest table does not fit an upright page goes on
// pages turned sideways, and one wider still in a smaller type. Each run of pages is a
// QTextDocument laid out by Qt's paged layout, painted page by page by QPdfWriter with "Seite N
// von M" at the foot.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "ui/evaluation/report/PdfTable.h"
#include "ui/evaluation/report/ReportContents.h"
#include "ui/evaluation/report/ReportFile.h"
#include "ui/evaluation/report/SvgTextObject.h"

namespace zandolor::ui {

namespace {

using pdf::points;
using pdf::textFormat;

constexpr int kResolution = 300;  // dots per inch of the page's coordinates
constexpr qreal kTablePoints = 8, kSmallestPoints = 5;
const QMarginsF kMargins(18, 15, 18, 12);  // millimetres

QPageLayout pageLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, kMargins, QPageLayout::Millimeter);
}

qreal footerHeight() {
    return points(18);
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

// A run of pages of one orientation.
struct Pages {
    std::unique_ptr<QTextDocument> document;
    std::unique_ptr<SvgTextObject> charts;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

Pages newPages(QPdfWriter& writer, QPageLayout::Orientation orientation) {
    Pages p{std::make_unique<QTextDocument>(), std::make_unique<SvgTextObject>(), orientation};
    p.charts->serve(*p.document);
    p.document->documentLayout()->setPaintDevice(&writer);
    p.document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    p.document->setDocumentMargin(0);
    QTextOption option = p.document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);  // a line breaks between words, never in one
    p.document->setDefaultTextOption(option);
    const QSizeF area = pageLayout(orientation).paintRectPixels(kResolution).size();
    p.document->setPageSize(QSizeF(area.width(), area.height() - footerHeight()));
    return p;
}

// The lines and tables of a report; an empty line is a gap above the next line.
void writeTextReport(QTextCursor& cursor, const figures::Printout& text, qreal tablePoints,
                     QPaintDevice& device) {
    qreal gap = 0;
    for (const figures::PrintoutBlock& block : text.blocks()) {
        if (block.table) {
            pdf::writeTable(cursor, *block.table, tablePoints,
                            pdf::tableWidths(*block.table, tablePoints, device));
        } else if (block.text.empty()) {
            gap = 6;
            continue;
        } else {
            paragraph(cursor, reportdoc::readableFigures(QString::fromStdString(block.text)),
                      textFormat(9), spaced(gap, 0));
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

// The widest table of a section in `pointSize`.
qreal widestTable(const reportdoc::Section& section, qreal pointSize, QPaintDevice& device) {
    qreal widest = 0;
    for (const figures::PrintoutBlock& block : section.text->blocks())
        if (block.table)
            widest = std::max(widest, pdf::tableWidths(*block.table, pointSize, device).total);
    return widest;
}

// A section on pages of their own: upright when its tables fit, else sideways, in the type size
// that lets its widest table fit.
Pages sectionPages(QPdfWriter& writer, const reportdoc::Section& section) {
    const qreal upright = pageLayout(QPageLayout::Portrait).paintRectPixels(kResolution).width();
    const qreal sideways = pageLayout(QPageLayout::Landscape).paintRectPixels(kResolution).width();
    qreal size = kTablePoints;
    const qreal widest = widestTable(section, size, writer);
    const auto orientation = widest <= upright ? QPageLayout::Portrait : QPageLayout::Landscape;
    while (size > kSmallestPoints && widestTable(section, size, writer) > sideways) size -= 0.5;
    Pages pages = newPages(writer, orientation);
    QTextCursor cursor(pages.document.get());
    cursor.beginEditBlock();
    paragraph(cursor, section.heading, textFormat(14, true), spaced(0, 6));
    if (!section.plain.isEmpty()) paragraph(cursor, section.plain, textFormat(10), spaced(0, 6));
    for (const reportdoc::Chart& chart : section.charts) writeChart(cursor, chart);
    paragraph(cursor, QStringLiteral("Einzelheiten"), textFormat(11, true), spaced(8, 4));
    if (!section.meaning.isEmpty())
        paragraph(cursor, section.meaning, textFormat(9, false, true), spaced(0, 6));
    writeTextReport(cursor, *section.text, size, writer);
    cursor.endEditBlock();
    return pages;
}

// The first page: the title, the files, and what each part found in a player's words.
Pages firstPages(QPdfWriter& writer, const evaluation::Evaluation& evaluation,
                 const ReportCover& cover, const std::vector<reportdoc::Section>& sections) {
    Pages pages = newPages(writer, QPageLayout::Portrait);
    QTextCursor cursor(pages.document.get());
    cursor.beginEditBlock();
    paragraph(cursor, reportdoc::title(), textFormat(18, true), spaced(0, 2));
    paragraph(cursor, reportdoc::dateLine(cover.date), textFormat(9), spaced(0, 8));
    const figures::TextTable files = reportdoc::fileTable(cover, evaluation.spins);
    pdf::writeTable(cursor, files, kTablePoints, pdf::tableWidths(files, kTablePoints, writer));
    paragraph(cursor, QStringLiteral("Das Wichtigste"), textFormat(14, true), spaced(10, 4));
    for (const reportdoc::Section& section : sections) {
        paragraph(cursor, section.heading, textFormat(11, true), spaced(8, 2));
        paragraph(cursor, section.plain, textFormat(10), spaced(0, 2));
    }
    cursor.endEditBlock();
    return pages;
}

void paintPages(QPdfWriter& writer, const std::vector<Pages>& runs) {
    int pageCount = 0;
    for (const Pages& run : runs) pageCount += run.document->pageCount();
    QPainter painter(&writer);
    QFont footerFont(QStringLiteral("DejaVu Sans"));
    footerFont.setPointSizeF(8);
    int number = 0;
    for (const Pages& run : runs) {
        const QSizeF page = run.document->pageSize();
        for (int i = 0; i < run.document->pageCount(); ++i) {
            if (number > 0) {
                writer.setPageLayout(pageLayout(run.orientation));
                writer.newPage();
            }
            painter.save();
            const QRectF clip(0, i * page.height(), page.width(), page.height());
            painter.translate(0, -clip.top());
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = clip;
            run.document->documentLayout()->draw(&painter, context);
            painter.restore();
            painter.setFont(footerFont);
            painter.drawText(QRectF(0, page.height(), page.width(), footerHeight()),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("Seite %1 von %2").arg(++number).arg(pageCount));
        }
    }
}

}  // namespace

QByteArray evaluationPdf(const evaluation::Evaluation& evaluation, const ReportCover& cover) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(pageLayout(QPageLayout::Portrait));
    writer.setTitle(reportdoc::title());
    writer.setCreator(QStringLiteral("Zandolor"));
    const std::vector<reportdoc::Section> sections = reportdoc::sections(evaluation);
    std::vector<Pages> runs;
    runs.push_back(firstPages(writer, evaluation, cover, sections));
    for (const reportdoc::Section& section : sections)
        runs.push_back(sectionPages(writer, section));
    paintPages(writer, runs);
    buffer.close();
    return buffer.data();
}

}  // namespace zandolor::ui
