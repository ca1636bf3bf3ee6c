/*
 * Draws the balances handed to setBalance() as one line scaled to the widget, with the start
 * balance dashed across it. setBalance() only stores the points and asks for a repaint;
 * paintEvent() works out the scale anew each time, so a resize needs no extra step. step_ is the
 * number of spins between two points and is used for the caption alone.
 */
#include "ui/systems/SystemBalanceChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "lib/figures/TextTable.h"

namespace zandolor::ui {

SystemBalanceChart::SystemBalanceChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName("Saldo des Rückblicks über die Coups");
}

void SystemBalanceChart::setBalance(std::vector<double> balance, std::int64_t step, double start) {
    balance_ = std::move(balance);
    step_ = step;
    start_ = start;
    update();
}

void SystemBalanceChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // The left margin of 70 holds the number labels, which end at 66; the lower one of 24 holds
    // the caption, which starts 4 below the area and is 18 high.
    const QRectF area = QRectF(rect()).adjusted(70, 12, -12, -24);
    // Two points are the least that make a line, and x() divides by size - 1, which would be 0 for
    // a single point.
    if (balance_.size() < 2) {
        p.drawText(rect(), Qt::AlignCenter, "Kein Rückblick: ohne Permanenz kein Saldo-Verlauf.");
        return;
    }
    const auto [lo, hi] = std::minmax_element(balance_.begin(), balance_.end());
    // The start counts in the range, so its dashed line stays inside the area even when every
    // balance lies above or below it. The two labels name these limits, so one of them can be the
    // start itself.
    const double low = std::min(*lo, start_), high = std::max(*hi, start_);
    // A flat balance would make the span 0 and y() divide by it; with 1 the line runs along the
    // lower edge. With low -50 and high 150, a balance of 0 lies at 50 / 200, a quarter of the
    // height above the bottom.
    const double span = high > low ? high - low : 1;
    const auto y = [&](double v) { return area.bottom() - (v - low) / span * area.height(); };
    const auto x = [&](std::size_t i) {
        return area.left() +
               static_cast<double>(i) / static_cast<double>(balance_.size() - 1) * area.width();
    };
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(QPointF(area.left(), y(start_)), QPointF(area.right(), y(start_)));
    QPainterPath line;
    line.moveTo(x(0), y(balance_[0]));
    for (std::size_t i = 1; i < balance_.size(); ++i) line.lineTo(x(i), y(balance_[i]));
    p.setPen(QPen(QColor(0, 90, 160), 1.5));
    p.drawPath(line);
    p.setPen(Qt::black);
    const auto label = [&](double v) { return QString::fromStdString(figures::tableNumber(v, 1)); };
    p.drawText(QRectF(0, y(high) - 8, 66, 16), Qt::AlignRight | Qt::AlignVCenter, label(high));
    p.drawText(QRectF(0, y(low) - 8, 66, 16), Qt::AlignRight | Qt::AlignVCenter, label(low));
    // The first point is the state before the first step, so 101 points with a step of 10 stand
    // for 1000 spins.
    const auto spins = static_cast<std::int64_t>(balance_.size() - 1) * step_;
    p.drawText(QRectF(area.left(), area.bottom() + 4, area.width(), 18), Qt::AlignCenter,
               QString("Saldo in Stücken über %1 Coups (gestrichelt: Anfangssaldo)")
                   .arg(QString::fromStdString(figures::tableNumber(static_cast<double>(spins)))));
}

}  // namespace zandolor::ui
