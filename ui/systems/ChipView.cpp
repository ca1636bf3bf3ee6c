/*
 * Draws a fixed target's chips twice: on a table layout of 14 by 5 cells and on a ring of wheel
 * pockets. setTarget stores the target and asks for a repaint; paintEvent then divides the widget
 * between drawTable and drawWheel. Both turn the chips into one bit mask in which bit n stands for
 * number n. The helpers above them work in cell units, and only drawTable scales these to pixels,
 * so places on the layout don't depend on the widget's size.
 */
#include "ui/systems/ChipView.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <numbers>

#include "lib/analyse/Wheel.h"
#include "lib/systems/Targets.h"

namespace zandolor::ui {

namespace {

const QColor Felt(0, 110, 60), Red(190, 20, 30), Black(25, 25, 25), Gold(240, 190, 40);

// The outside boxes of the layout and the numbers each stands for.
struct OutsideBox {
    std::uint64_t numbers;
    QRectF cell;  // in cells: x from 0 (the zero) to 14, y from 0 (top row) to 5
    QString text;
};

// Sets bit n for from, from + step and so on up to to, inclusive: rangeOf(2, 36, 2) gives the even
// numbers without the zero. The shifted one must be 64 bits wide, as bit 36 lies beyond a 32-bit
// int.
std::uint64_t rangeOf(int from, int to, int step = 1) {
    std::uint64_t m = 0;
    for (int n = from; n <= to; n += step) m |= std::uint64_t{1} << n;
    return m;
}

// Each mask here is also the key by which chipPlace finds a box, so a box must cover exactly the
// numbers of the chip it is to receive.
std::vector<OutsideBox> outsideBoxes() {
    std::vector<OutsideBox> b;
    for (int d = 1; d <= 3; ++d)
        b.push_back({systems::dozenMask(d), QRectF(1 + 4 * (d - 1), 3, 4, 1),
                     QString("%1. Dutzend").arg(d)});
    // Column 1 holds 1, 4, 7 and so on, which numberCell puts in the bottom row, so its box goes
    // to y = 2 and that of column 3 to y = 0.
    for (int c = 1; c <= 3; ++c)
        b.push_back({systems::columnMask(c), QRectF(13, 3 - c, 1, 1), "2:1"});
    const std::pair<std::uint64_t, QString> chances[] = {
        {rangeOf(1, 18), "1–18"},        {rangeOf(2, 36, 2), "Gerade"},
        {systems::redMask(), "Rot"},     {systems::blackMask(), "Schwarz"},
        {rangeOf(1, 35, 2), "Ungerade"}, {rangeOf(19, 36), "19–36"}};
    // Six boxes, each two cells wide, fill x = 1 to 13 below the dozens; the order of the array is
    // their order from left to right.
    for (int i = 0; i < 6; ++i)
        b.push_back({chances[i].first, QRectF(1 + 2 * i, 4, 2, 1), chances[i].second});
    return b;
}

// The cell of a number: column x = 1..12, row y = 0 (3, 6, …) to 2 (1, 4, …); the zero left.
QRectF numberCell(int n) {
    if (n == 0) return {0, 0, 1, 3};
    // For 17, (17 - 1) / 3 = 5 and (17 - 1) % 3 = 1, which gives the cell at x = 6, y = 1. The
    // divisions must stay in integers, or the cells would drift off the grid.
    const int column = (n - 1) / 3, row = (n - 1) % 3;  // whole cells
    return {1.0 + column, 2.0 - row, 1, 1};
}

// Where a chip lies, in cells: on its outside box, or amid the numbers it covers.
QPointF chipPlace(const systems::Chip& c, const std::vector<OutsideBox>& boxes) {
    // No outside box has fewer than 12 numbers, so smaller chips skip the search. A larger chip
    // that matches no box goes on to the mean below.
    if (c.count >= 12)
        for (const OutsideBox& b : boxes)
            if (b.numbers == c.numbers) return b.cell.center();
    // The mean of the cell centres puts a chip where it touches its numbers: for 1 and 2 the
    // centres (1.5, 2.5) and (1.5, 1.5) give (1.5, 2), the line between both cells.
    QPointF sum;
    for (int n = 0; n <= 36; ++n)
        if (systems::covers(c, n)) {
            const QRectF cell = numberCell(n);
            sum += n == 0 ? QPointF(0.5, 1.5) : cell.center();
        }
    // The lower bound of 1 avoids a division by zero for a chip with a count of 0.
    return sum / std::max(1, c.count);
}

// Leaves its own pen and brush set on the painter, so callers must set theirs again before they
// draw on. A count is written only from two chips up.
void drawChip(QPainter& p, QPointF at, double radius, int times) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Gold);
    p.drawEllipse(at, radius, radius);
    if (times > 1) {
        p.setPen(Black);
        p.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius),
                   Qt::AlignCenter, QString("%1×").arg(times));
    }
}

}  // namespace

ChipView::ChipView(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Chips des Ziels auf dem Tableau und dem Kessel");
}

void ChipView::setTarget(const systems::Target& t) {
    target_ = t;
    update();
}

void ChipView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = rect();
    // Any kind but Fixed has no chips to show yet, so a sentence takes the place of both drawings.
    if (target_.kind != systems::TargetKind::Fixed) {
        p.drawText(all.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   "Dieses Ziel setzt seine Chips erst vor jedem Coup, nach den letzten Zahlen; "
                   "vorher liegt kein Chip fest.");
        return;
    }
    // The layout is 14 cells wide and 5 high, the cells a little higher than wide.
    const double cell = std::min((all.width() - 8) / 14.0, all.height() * 0.4 / 5 / 1.3);
    const QRectF table(all.left() + (all.width() - 14 * cell) / 2, all.top() + 4, 14 * cell,
                       5 * cell * 1.3);
    drawTable(p, table);
    // The wheel takes the largest square left below the table; at 380 by 520 its side is about
    // 331.
    const double side = std::min(all.width() - 8, all.bottom() - table.bottom() - 12);
    drawWheel(p, QRectF(all.center().x() - side / 2, table.bottom() + 8, side, side));
}

void ChipView::drawTable(QPainter& p, QRectF area) const {
    const double cw = area.width() / 14, ch = area.height() / 5;
    const auto place = [&](QRectF cells) {
        return QRectF(area.left() + cells.x() * cw, area.top() + cells.y() * ch, cells.width() * cw,
                      cells.height() * ch);
    };
    std::uint64_t covered = 0;
    for (const systems::Chip& c : target_.chips) covered |= c.numbers;
    QFont small = p.font();
    // Text shrinks with the cells but not below 7 pixels; a pixel size must be above zero.
    small.setPixelSize(std::max(7, static_cast<int>(std::min(cw * 0.42, ch * 0.45))));
    p.setFont(small);
    for (int n = 0; n <= 36; ++n) {
        const QRectF r = place(numberCell(n));
        const bool lit = ((covered >> n) & 1U) != 0;
        p.setPen(Qt::white);
        p.setBrush(n == 0 ? Felt : (analyse::isRed(n) ? Red : Black));
        p.drawRect(r);
        // The tint is translucent and comes between the cell and its number, so the colour shows
        // through and the number stays on top.
        if (lit) p.fillRect(r.adjusted(2, 2, -2, -2), QColor(240, 190, 40, 110));
        p.drawText(r, Qt::AlignCenter, QString::number(n));
    }
    const std::vector<OutsideBox> boxes = outsideBoxes();
    for (const OutsideBox& b : boxes) {
        p.setPen(Qt::white);
        p.setBrush(Felt);
        p.drawRect(place(b.cell));
        p.drawText(place(b.cell), Qt::AlignCenter, b.text);
    }
    // Chips are grouped by place, not by numbers. Hundredths of a cell as whole numbers make a
    // dependable map key, where doubles could differ in their last digits; (1.5, 2) becomes (150,
    // 200).
    std::map<std::pair<int, int>, int> stacked;
    for (const systems::Chip& c : target_.chips) {
        const QPointF at = chipPlace(c, boxes);
        ++stacked[{static_cast<int>(at.x() * 100), static_cast<int>(at.y() * 100)}];
    }
    for (const auto& [where, times] : stacked)
        drawChip(
            p,
            QPointF(area.left() + where.first / 100.0 * cw, area.top() + where.second / 100.0 * ch),
            std::min(cw, ch) * 0.3, times);
}

void ChipView::drawWheel(QPainter& p, QRectF area) const {
    std::uint64_t covered = 0;
    for (const systems::Chip& c : target_.chips) covered |= c.numbers;
    const QPointF centre = area.center();
    const double outer = area.width() / 2, inner = outer * 0.62;
    const double step = 360.0 / analyse::Pockets;
    QFont small = p.font();
    small.setPixelSize(std::max(7, static_cast<int>((outer - inner) * 0.24)));
    p.setFont(small);
    for (int i = 0; i < analyse::Pockets; ++i) {
        const int n = analyse::WheelOrder[static_cast<std::size_t>(i)];
        // Qt counts angles anticlockwise from three o'clock, so 90 is the top. The half step
        // centres the first pocket there, and subtracting i steps lays the others out clockwise.
        const double start = 90 - (i + 0.5) * step;
        QPainterPath slice;
        // Without this move the path would begin at the origin and the first arc would drag a line
        // from there.
        slice.arcMoveTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer),
                        start);
        slice.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start,
                    step);
        // The inner arc runs backwards, so the outline goes round the slice: arcTo joins one
        // straight edge itself and closeSubpath adds the other.
        slice.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner),
                    start + step, -step);
        slice.closeSubpath();
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(n == 0 ? Felt : (analyse::isRed(n) ? Red : Black));
        p.drawPath(slice);
        const double mid = (start + step / 2) * std::numbers::pi / 180;
        const double r = (outer + inner) / 2;
        // The sine is subtracted because y grows downwards on the screen.
        const QPointF at(centre.x() + r * std::cos(mid), centre.y() - r * std::sin(mid));
        // The count is fixed at 1: the ring tells which pockets are covered, not how many chips
        // cover them.
        if (((covered >> n) & 1U) != 0) drawChip(p, at, (outer - inner) * 0.22, 1);
        // Set after drawChip, which changes the pen; black reads on the gold chip, white on the
        // bare pocket.
        p.setPen(((covered >> n) & 1U) != 0 ? Black : QColor(Qt::white));
        p.drawText(QRectF(at.x() - 20, at.y() - 10, 40, 20), Qt::AlignCenter, QString::number(n));
    }
}

}  // namespace zandolor::ui
