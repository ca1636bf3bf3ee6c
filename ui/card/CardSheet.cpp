#include "ui/card/CardSheet.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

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
                     const std::vector<std::int32_t>* balances, const CardHeading& heading) {
    spins_ = spins;
    withBalances_ = balances != nullptr;
    if (balances != nullptr) balances_ = *balances;
    heading_ = heading;
    layOut();
}

void CardSheet::layOut() {
    const CardMetrics m(font(), this, static_cast<std::int64_t>(spins_.size()),
                        withBalances_ ? &balances_ : nullptr);
    setMinimumHeight(static_cast<int>(std::ceil(m.headingHeight + (FewestRows + 1) * m.rowHeight +
                                                m.captionHeight)) +
                     2 * Margin);
    rows_ = std::max(m.shapeFor(1, height() - 2 * Margin).rows, FewestRows);
    pages_ = figures::layOutCard(spins_, withBalances_ ? &balances_ : nullptr, {rows_, 1'000'000});
    const auto columns =
        static_cast<qreal>(std::max<std::size_t>(pages_.front().columns.size(), 1));
    setMinimumWidth(static_cast<int>(std::ceil(columns * m.columnWidth())) + 2 * Margin);
    update();
}

int CardSheet::lastColumnRight() const {
    const CardMetrics m(font(), this, static_cast<std::int64_t>(spins_.size()),
                        withBalances_ ? &balances_ : nullptr);
    const auto columns = static_cast<qreal>(pages_.front().columns.size());
    return Margin + static_cast<int>(std::ceil(columns * m.columnWidth()));
}

void CardSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const CardMetrics m(font(), this, static_cast<std::int64_t>(spins_.size()),
                        withBalances_ ? &balances_ : nullptr);
    paintCardPage(p, QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin), pages_.front(), 1,
                  heading_, m);
}

void CardSheet::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (e->size().height() != e->oldSize().height()) layOut();
}

}  // namespace zandolor::ui
