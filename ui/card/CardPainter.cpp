/*
 * Draws the permanence card with a QPainter, every position derived from a CardMetrics measured
 * for one font and one device. paintCardPage() puts heading and caption around paintCardColumns(),
 * which hands each column to paintColumn() and from there, coup by coup, to paintCoup() and
 * paintSpin(). These helpers change pen and font without putting them back; the two public
 * painting functions save and restore the painter around them. The metrics must belong to the
 * device painted on, because they hold its pixel sizes.
 */
#include "ui/card/CardPainter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zandolor::ui {

namespace {

using figures::CardCoup;
using figures::CardPage;
using figures::CardSide;

const QColor TableRed(190, 0, 0);
const QColor ZeroGreen(0, 120, 60);
const QColor Faint(110, 110, 110);
const QColor RuleColour(170, 170, 170);

// Measured against the device, since the same point size takes more pixels on a printer than on a
// screen.
qreal textWidth(const QFont& font, const QPaintDevice* device, const QString& text) {
    return QFontMetricsF(font, device).horizontalAdvance(text);
}

QString dayText(const QDate& day) {
    return day.isValid() ? QLocale(QLocale::German).toString(day, "dddd, d. MMMM yyyy")
                         : QString("ohne Datum");
}

// The head row of a column: "Coup", "Rot", "0", "Schwarz", "Saldo".
void paintHeadRow(QPainter& p, QPointF at, const CardMetrics& m) {
    p.setFont(m.small);
    p.setPen(Faint);
    qreal x = at.x();
    // Each call moves x on by its own width, so the order of the calls is the order on the card.
    // It has to match the slots in paintCoup(), or the heads stand over the wrong numbers.
    const auto cell = [&](qreal w, const QString& text, Qt::Alignment a) {
        p.drawText(QRectF(x, at.y(), w, m.rowHeight), a | Qt::AlignVCenter, text);
        x += w;
    };
    cell(m.coupWidth, "Coup", Qt::AlignLeft);
    cell(m.numberWidth, "Rot", Qt::AlignHCenter);
    cell(m.numberWidth, "0", Qt::AlignHCenter);
    cell(m.numberWidth, "Schwarz", Qt::AlignHCenter);
    if (m.balanceWidth > 0) cell(m.balanceWidth, "Saldo", Qt::AlignRight);
}

void paintSpin(QPainter& p, const QRectF& cell, const CardCoup& c, const CardMetrics& m) {
    const QString text = QString::number(c.spin);
    p.setFont(m.font);
    if (c.side == CardSide::Zero || c.side == CardSide::Outside) {
        // The mark is 1.6 times as wide as the cell is high, but never wider than the cell. A cell
        // of 60 × 20 gets a mark of 32 × 18, centred, and the radius of half its height rounds the
        // ends fully.
        const qreal w = std::min(cell.width(), cell.height() * 1.6);
        const QRectF mark(cell.center().x() - w / 2, cell.top() + 1, w, cell.height() - 2);
        QPen pen(c.side == CardSide::Zero ? ZeroGreen : Faint);
        // The dashes tell a number outside the wheel from the zero, as both stand in the middle.
        if (c.side == CardSide::Outside) pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawRoundedRect(mark, mark.height() / 2, mark.height() / 2);
    }
    p.setPen(c.side == CardSide::Red     ? TableRed
             : c.side == CardSide::Zero  ? ZeroGreen
             : c.side == CardSide::Black ? QColor(Qt::black)
                                         : Faint);
    p.drawText(cell, Qt::AlignCenter, text);
}

void paintCoup(QPainter& p, QPointF at, const CardCoup& c, const CardMetrics& m) {
    p.setFont(m.small);
    p.setPen(Faint);
    p.drawText(QRectF(at.x(), at.y(), m.coupWidth, m.rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(c.coup));
    // Slots run 0 red, 1 middle, 2 black; zero and outside numbers share the middle. With a coup
    // width of 30 and a number width of 40, black starts at 30 + 2 · 40 = 110 from the column's
    // left edge.
    const int slot = c.side == CardSide::Red ? 0 : c.side == CardSide::Black ? 2 : 1;
    const qreal x = at.x() + m.coupWidth + slot * m.numberWidth;
    paintSpin(p, QRectF(x, at.y(), m.numberWidth, m.rowHeight), c, m);
    // Needs both the room in the metrics and a balance in the coup; if either is absent, the row
    // ends after the numbers.
    if (m.balanceWidth > 0 && c.balance) {
        p.setFont(m.small);
        p.setPen(Qt::black);
        // Counted past all three number cells whatever the slot, so the balances line up below
        // each other.
        const qreal bx = at.x() + m.coupWidth + 3 * m.numberWidth;
        p.drawText(QRectF(bx, at.y(), m.balanceWidth, m.rowHeight),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(*c.balance));
    }
}

void paintColumn(QPainter& p, QPointF at, const figures::CardColumn& column, int rows,
                 const CardMetrics& m) {
    paintHeadRow(p, at, m);
    const qreal top = at.y() + m.rowHeight;
    // columnWidth() includes the gap; without it the rules end where the column's content ends.
    const qreal width = m.columnWidth() - m.gap;
    p.setPen(QPen(RuleColour, 0));
    p.drawLine(QPointF(at.x(), top), QPointF(at.x() + width, top));
    // A rule after every tenth coup, none at the lower edge: 30 rows get rules below rows 10 and
    // 20.
    for (int r = 10; r < rows; r += 10) {
        const qreal y = top + r * m.rowHeight;
        p.drawLine(QPointF(at.x(), y), QPointF(at.x() + width, y));
    }
    for (std::size_t r = 0; r < column.coups.size(); ++r)
        paintCoup(p, QPointF(at.x(), top + static_cast<qreal>(r) * m.rowHeight), column.coups[r],
                  m);
    // The divider stands in the middle of the gap. It runs down `rows` rows even where this column
    // holds fewer coups, so all dividers of a page are equally long.
    const qreal right = at.x() + width + m.gap / 2;
    p.setPen(QPen(RuleColour, 0));
    p.drawLine(QPointF(right, at.y()), QPointF(right, top + rows * m.rowHeight));
}

// The rows of the page's longest column (at least one).
int rowsOf(const CardPage& page) {
    // Starting at one leaves an empty page with a blank row below its head row.
    std::size_t rows = 1;
    for (const figures::CardColumn& c : page.columns) rows = std::max(rows, c.coups.size());
    return static_cast<int>(rows);
}

}  // namespace

CardMetrics::CardMetrics(const QFont& f, const QPaintDevice* device, std::int64_t lastCoup,
                         const std::vector<std::int32_t>* balances)
    : font(f), small(f), title(f) {
    // Both sizes scale from the point size, so `f` must be sized in points: 10 pt gives 8 pt for
    // the small font and 14 pt for the title.
    small.setPointSizeF(f.pointSizeF() * 0.8);
    title.setPointSizeF(f.pointSizeF() * 1.4);
    title.setBold(true);
    const QFontMetricsF fm(font, device);
    rowHeight = fm.height() * 1.15;
    const qreal pad = fm.horizontalAdvance("0");
    // Measures at least "999", so the columns keep their width while an evening grows to 999
    // coups; with 1200 coups "1200" is measured instead.
    coupWidth =
        std::max(textWidth(small, device, QString::number(std::max<std::int64_t>(lastCoup, 999))),
                 textWidth(small, device, "Coup")) +
        pad;
    numberWidth =
        std::max(fm.horizontalAdvance("36"), textWidth(small, device, "Schwarz")) + pad * 1.5;
    if (balances != nullptr) {
        qreal widest = textWidth(small, device, "Saldo");
        // Each balance is measured, because the widest text need not belong to the largest value:
        // "-1200" takes more room than "900".
        for (std::int32_t b : *balances)
            widest = std::max(widest, textWidth(small, device, QString::number(b)));
        balanceWidth = widest + pad;
    }
    gap = pad * 2;
    // Room for the title and 1.6 lines of text. The line with table and day uses 1.15 of them
    // (rowHeight), which leaves 0.45 of a line free above the columns.
    headingHeight = QFontMetricsF(title, device).height() + fm.height() * 1.6;
    captionHeight = fm.height() * 1.6;
}

figures::CardShape CardMetrics::shapeFor(qreal width, qreal height) const {
    // The last column needs no gap after it, so one gap is added to the width. Four columns of 100
    // with a gap of 20 inside fill only 380, and 380 + 20 is again four full widths.
    return figures::cardShapeFor(width + gap, height - headingHeight - rowHeight - captionHeight,
                                 rowHeight, columnWidth());
}

void paintCardPage(QPainter& p, const QRectF& area, const CardPage& page, std::size_t pageCount,
                   const CardHeading& heading, const CardMetrics& m) {
    p.save();
    p.setFont(m.title);
    p.setPen(Qt::black);
    const qreal titleHeight = QFontMetricsF(m.title, p.device()).height();
    p.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight),
               Qt::AlignLeft | Qt::AlignVCenter, "Permanenzkarte");
    p.setFont(m.font);
    const QString table = heading.table.trimmed().isEmpty() ? "—" : heading.table.trimmed();
    p.drawText(QRectF(area.left(), area.top() + titleHeight, area.width(), m.rowHeight),
               Qt::AlignLeft | Qt::AlignVCenter,
               QString("Tisch: %1     Datum: %2").arg(table, dayText(heading.day)));
    const qreal top = area.top() + m.headingHeight;
    // The room a full page leaves beside its columns goes between them.
    const int fit = m.shapeFor(area.width(), area.height()).columns;
    CardMetrics spread = m;
    // The spare width is shared equally among the gaps. With an area of 460, a gap of 20 and four
    // columns of 100, 80 is left over and each gap grows by 20; the last divider then falls
    // exactly on the right edge. The lower bound of 0 stops the gap from shrinking when a column
    // is wider than the area.
    spread.gap += std::max<qreal>(0, (area.width() + m.gap - fit * m.columnWidth()) / fit);
    paintCardColumns(p, QPointF(area.left(), top), page, spread);
    p.setFont(m.font);
    p.setPen(Faint);
    // Follows this page's own longest column, so the caption of a short page moves up beneath its
    // coups. Using `m` here is fine, since `spread` differs only in the gap.
    const qreal foot = top + cardColumnsHeight(page, m) + m.captionHeight * 0.2;
    p.drawText(QRectF(area.left(), foot, area.width(), m.captionHeight),
               Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(figures::pageCaption(page, pageCount)));
    p.restore();
}

qreal cardColumnsHeight(const CardPage& page, const CardMetrics& m) {
    return (rowsOf(page) + 1) * m.rowHeight;
}

void paintCardColumns(QPainter& p, QPointF topLeft, const CardPage& page, const CardMetrics& m,
                      qreal fromX, qreal toX) {
    p.save();
    const int rows = rowsOf(page);
    for (std::size_t c = 0; c < page.columns.size(); ++c) {
        const QPointF at = topLeft + QPointF(static_cast<qreal>(c) * m.columnWidth(), 0);
        // The gap counts as part of the column here, so a column whose divider alone reaches into
        // the band is still painted.
        if (at.x() + m.columnWidth() < fromX || at.x() > toX) continue;
        paintColumn(p, at, page.columns[c], rows, m);
    }
    p.restore();
}

QString sideName(CardSide side) {
    switch (side) {
        case CardSide::Red:
            return "rot";
        case CardSide::Black:
            return "schwarz";
        case CardSide::Zero:
            return "Zero";
        case CardSide::Outside:
            // Leaves the switch for the return below, which also catches any value that is not one
            // of the enumerators.
            break;
    }
    return "außerhalb des Kessels";
}

}  // namespace zandolor::ui
