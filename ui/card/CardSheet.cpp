/*
 * Shows all coups of an evening on one sheet inside a scroll area. The height of the sheet decides
 * the rows per column, the rows decide how many columns are needed, and these set the minimum
 * width, which makes the scroll area scroll sideways. layOut() works this out again after new
 * coups or a new height; paintEvent() only draws its result.
 */
#include "ui/card/CardSheet.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <limits>

namespace zandolor::ui {

namespace {

constexpr int Margin = 12;
constexpr int FewestRows = 10;

}  // namespace

CardSheet::CardSheet(QWidget* parent) : QWidget(parent), pages_(1) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setObjectName("Karte");
    setAccessibleName("Permanenzkarte");
    layOut();
}

void CardSheet::show(const std::vector<std::int32_t>& spins,
                     const std::vector<std::int32_t>* balances) {
    spins_ = spins;
    withBalances_ = balances != nullptr;
    // Without balances the old ones stay in balances_; withBalances_ decides whether they are
    // used.
    if (balances != nullptr) balances_ = *balances;
    layOut();
}

void CardSheet::layOut() {
    const CardMetrics m(font(), this, static_cast<std::int64_t>(spins_.size()),
                        withBalances_ ? &balances_ : nullptr);
    setMinimumHeight(static_cast<int>(std::ceil((FewestRows + 1) * m.rowHeight)) + 2 * Margin);
    const qreal room = height() - 2 * Margin - m.rowHeight;  // the head row taken off
    // Only the rows of the shape are wanted, so width and column width are both passed as 1. A
    // sheet 424 high with rows of 20 has 424 - 24 - 20 = 380 left, the height of 19 rows.
    rows_ = std::max(figures::cardShapeFor(1, room, m.rowHeight, 1).rows, FewestRows);
    // With no limit on the columns every coup lands on the first page, the one that page() and
    // paintEvent() use.
    pages_ = figures::layOutCard(spins_, withBalances_ ? &balances_ : nullptr,
                                 {rows_, std::numeric_limits<int>::max()});
    const auto columns =
        static_cast<qreal>(std::max<std::size_t>(pages_.front().columns.size(), 1));
    setMinimumWidth(static_cast<int>(std::ceil(columns * m.columnWidth())) + 2 * Margin);
    update();
}

void CardSheet::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const CardMetrics m(font(), this, static_cast<std::int64_t>(spins_.size()),
                        withBalances_ ? &balances_ : nullptr);
    const QRect shown = e->rect();  // the part of the sheet its scroll area shows
    // QRect::right() is the last pixel inside, hence the 1 added to reach the edge.
    paintCardColumns(p, QPointF(Margin, Margin), pages_.front(), m, shown.left(),
                     shown.right() + 1);
}

void CardSheet::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // layOut() itself changes the minimum width, so a change of width alone must not start it
    // again.
    if (e->size().height() != e->oldSize().height()) layOut();
}

}  // namespace zandolor::ui
