/*
 * Draws a roulette layout with chips on it, measured in cells of w by h. cellOf() places the
 * numbers, outsideBox() the boxes around them, and centreOf() turns the set of numbers a chip
 * covers into the point where it is drawn. showChips() stores the chips and asks for a repaint;
 * paintEvent() lays them over a kept pixmap of the bare table. Sets of numbers are 64-bit masks in
 * which bit n stands for number n.
 */
#include "ui/signals/LayoutPicture.h"

#include <QPainter>
#include <algorithm>
#include <bit>

#include "lib/systems/Targets.h"

namespace zandolor::ui {

namespace {

// The grid in cells: the zero, 12 columns of three numbers, the column boxes; below, the
// dozens and the even chances.
constexpr int Columns = 14;
constexpr int Rows = 5;

// Numbers run upwards within a column: 1 lies in column 1, row 2 (the lowest), 3 above it in row
// 0, and 36 in column 12, row 0. The zero spans all three rows.
QRectF cellOf(int n, qreal w, qreal h) {
    if (n == 0) return {0, 0, w, 3 * h};
    const int col = (n - 1) / 3 + 1;
    const int row = 2 - (n - 1) % 3;
    return {col * w, row * h, w, h};
}

// Both ends are included. The shifted 1 has 64 bits because numbers up to 36 would not fit into
// 32.
std::uint64_t rangeOf(int from, int to, int step = 1) {
    std::uint64_t m = 0;
    for (int n = from; n <= to; n += step) m |= std::uint64_t{1} << n;
    return m;
}

// The even chances below the dozens, in the layout's order.
const std::uint64_t* evenChances() {
    // The order has to match the captions in drawTable(), where the same index picks the box and
    // its text.
    static const std::uint64_t m[6] = {rangeOf(1, 18),       rangeOf(2, 36, 2), systems::redMask(),
                                       systems::blackMask(), rangeOf(1, 35, 2), rangeOf(19, 36)};
    return m;
}

// The box of an outside chip, or an empty rectangle for a chip among the numbers.
QRectF outsideBox(std::uint64_t m, qreal w, qreal h) {
    // Only an exact match counts; a chip on part of a dozen is placed among the numbers. Column
    // box k lies in row 3 - k, so the third is at the top, beside the row that ends with 36.
    for (int k = 1; k <= 3; ++k) {
        if (m == systems::dozenMask(k)) return {(1 + 4 * (k - 1)) * w, 3 * h, 4 * w, h};
        if (m == systems::columnMask(k)) return {13 * w, (3 - k) * h, w, h};
    }
    for (int k = 0; k < 6; ++k)
        if (m == evenChances()[k]) return {(1 + 2 * k) * w, 4 * h, 2 * w, h};
    return {};
}

// Without an outside box the chip sits at the mean of its cells' centres: for 1 and 2 that is
// (1.5w, 2h), on the line between them, and for 1, 2, 4 and 5 it is (2w, 2h), their common corner.
// An empty set gives the origin instead of a division by zero.
QPointF centreOf(const systems::Chip& c, qreal w, qreal h) {
    const QRectF box = outsideBox(c.numbers, w, h);
    if (!box.isEmpty()) return box.center();
    QPointF sum;
    int k = 0;
    for (int n = 0; n <= 36; ++n)
        if (systems::covers(c, n)) {
            sum += n == 0 ? QPointF(w / 2, 1.5 * h) : cellOf(n, w, h).center();
            ++k;
        }
    return k == 0 ? QPointF() : sum / k;
}

}  // namespace

LayoutPicture::LayoutPicture(QWidget* parent) : QWidget(parent) {
    // The height stays at that of sizeHint(), so a layout can only change the width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LayoutPicture::showChips(std::vector<Placed> chips) {
    const auto same = [](const Placed& a, const Placed& b) {
        return a.chip == b.chip && a.unit == b.unit;
    };
    // The order counts too: the same chips in another order are taken as new and repainted.
    if (std::ranges::equal(chips, chips_, same)) return;
    chips_ = std::move(chips);
    update();
}

QSize LayoutPicture::sizeHint() const {
    return {Columns * 24, Rows * 18};
}

QSize LayoutPicture::minimumSizeHint() const {
    return {Columns * 18, Rows * 14};
}

void LayoutPicture::drawTable(QPainter& p, qreal w, qreal h) const {
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setPixelSize(qMax(7, int(h * 0.55)));
    p.setFont(f);
    p.setPen(QColor(230, 230, 230));
    for (int n = 0; n <= 36; ++n) {
        const QRectF r = cellOf(n, w, h);
        const bool red = n > 0 && ((systems::redMask() >> n) & 1U) != 0;
        p.fillRect(r, n == 0 ? QColor(0, 120, 60) : red ? QColor(180, 30, 30) : QColor(30, 30, 30));
        p.drawRect(r);
        p.drawText(r, Qt::AlignCenter, QString::number(n));
    }
    const QStringList outside = {"1–18", "Gerade", "Rot", "Schwarz", "Ungerade", "19–36"};
    p.setPen(QColor(40, 40, 40));
    for (int k = 1; k <= 3; ++k) {
        const QRectF d = outsideBox(systems::dozenMask(k), w, h);
        p.fillRect(d, QColor(0, 120, 60).lighter(160));
        p.drawRect(d);
        p.drawText(d, Qt::AlignCenter, QString("%1. Dutzend").arg(k));
        const QRectF c = outsideBox(systems::columnMask(k), w, h);
        p.fillRect(c, QColor(0, 120, 60).lighter(160));
        p.drawRect(c);
        p.drawText(c, Qt::AlignCenter, "2:1");
    }
    for (int k = 0; k < 6; ++k) {
        const QRectF e = outsideBox(evenChances()[k], w, h);
        p.fillRect(e, QColor(0, 120, 60).lighter(160));
        p.drawRect(e);
        p.drawText(e, Qt::AlignCenter, outside[k]);
    }
}

void LayoutPicture::paintEvent(QPaintEvent*) {
    // A cell is 1.4 times as wide as high and must fit both ways: at 336 by 90 the width allows
    // 24, the height 25.2, so w is 24 and h about 17.
    const qreal w = qMin(width() / qreal(Columns), height() * 1.4 / Rows);
    const qreal h = w / 1.4;
    // The table itself is drawn once for its size: its 52 texts cost more than the chips.
    if (background_.size() != size() * devicePixelRatioF()) {
        // Sized in device pixels, so it stays sharp on a scaled screen: at a ratio of 2 a widget
        // of 336 by 90 gets 672 by 180. With the ratio set on the pixmap, drawTable() still works
        // in the widget's coordinates.
        background_ = QPixmap(size() * devicePixelRatioF());
        background_.setDevicePixelRatio(devicePixelRatioF());
        background_.fill(Qt::transparent);
        QPainter t(&background_);
        drawTable(t, w, h);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, background_);
    QFont f = font();
    f.setPixelSize(qMax(7, int(h * 0.55)));
    p.setFont(f);
    // The disc is 0.9 of a cell high, so chips in the middle of neighbouring cells do not touch.
    const qreal radius = h * 0.45;
    for (const Placed& c : chips_) {
        const QPointF at = centreOf(c.chip, w, h);
        p.setPen(QPen(QColor(20, 20, 120), 1.5));
        p.setBrush(QColor(255, 215, 0));
        p.drawEllipse(at, radius, radius);
        p.setPen(Qt::black);
        p.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius),
                   Qt::AlignCenter, QString::number(c.unit));
    }
}

}  // namespace zandolor::ui
