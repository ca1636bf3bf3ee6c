#pragma once

#include <limits>

// Draws the pages of the permanence card (lib/figures/PermanenceCard) with a painter, the same
// on the screen and on paper: the heading with the table and the day, the columns of coups with
// the coup number, red numbers left, black right, the zero marked in the middle, the balance
// beside each coup when the card shows it, and the page's caption at its foot.

#include <QDate>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include "lib/figures/PermanenceCard.h"

class QPaintDevice;
class QPainter;

namespace zandolor::ui {

// What the card says about the evening besides its coups.
struct CardHeading {
    QString table;  // the table's name as the player typed it; may be empty
    QDate day;
};

// The sizes of the card's parts drawn in `font` on `device`, for coups up to `lastCoup` and,
// when `balances` is given, those balances beside them.
struct CardMetrics {
    CardMetrics(const QFont& font, const QPaintDevice* device, std::int64_t lastCoup,
                const std::vector<std::int32_t>* balances);

    QFont font;
    QFont small;  // the coup numbers
    QFont title;
    qreal rowHeight = 0;
    qreal coupWidth = 0;
    qreal numberWidth = 0;
    qreal balanceWidth = 0;  // 0 without the balance
    qreal gap = 0;           // between the columns
    qreal headingHeight = 0;
    qreal captionHeight = 0;

    qreal columnWidth() const { return coupWidth + 3 * numberWidth + balanceWidth + gap; }
    // The rows and columns of a page of `width` × `height`, heading, head row and caption
    // taken off.
    figures::CardShape shapeFor(qreal width, qreal height) const;
};

// The columns of a page from `topLeft` on, each with its head row; only those that reach into
// the band from `fromX` to `toX` (a screen paints what it shows, not a whole evening).
void paintCardColumns(QPainter& painter, QPointF topLeft, const figures::CardPage& page,
                      const CardMetrics& m, qreal fromX = -std::numeric_limits<qreal>::infinity(),
                      qreal toX = std::numeric_limits<qreal>::infinity());
// The height the columns of `page` take, head row included.
qreal cardColumnsHeight(const figures::CardPage& page, const CardMetrics& m);

// One page in `area` (its top left where the heading begins): heading, columns, caption.
void paintCardPage(QPainter& painter, const QRectF& area, const figures::CardPage& page,
                   std::size_t pageCount, const CardHeading& heading, const CardMetrics& m);

// The German name of a coup's colour ("rot", "schwarz", "Zero", "außerhalb des Kessels").
QString sideName(figures::CardSide side);

}  // namespace zandolor::ui
