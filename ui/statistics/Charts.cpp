#include "ui/statistics/Charts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/common/ChartColours.h"

namespace zandolor::ui {

namespace {

// A chart for a view's constructor: a view built without one makes a chart of its own, which
// setChart() would let go of without deleting it.
QChart* plainChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QLineSeries* bandLine(QChart* chart, const QString& name, Qt::PenStyle style) {
    auto* line = new QLineSeries;
    line->setName(name);
    QPen pen(ExpectationColour);
    pen.setStyle(style);
    pen.setWidthF(1.5);
    line->setPen(pen);
    chart->addSeries(line);
    return line;
}

void horizontal(QLineSeries* line, double from, double to, double y) {
    if (line->count() == 2 && line->at(0) == QPointF(from, y) && line->at(1) == QPointF(to, y))
        return;
    line->replace(QList<QPointF>{{from, y}, {to, y}});
}

// The end of an axis at or above x, in steps of a tenth of x's power of ten: the axis keeps its
// range (and its labels) over many spins.
double roomyEnd(double x) {
    if (x <= 10) return 10;
    const double step = std::pow(10.0, std::floor(std::log10(x))) / 10;
    return std::ceil(x / step) * step;
}

// A step of 1, 2 or 5 times a power of ten, near a fifth of `span`: whole-numbered ticks.
double niceStep(double span) {
    const double rough = std::max(1.0, span / 5);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

// Sets the range and its ticks, only when they change (each change lays the axis out anew). The
// ticks never grow many on the way (a balance of a billion with the step of a hundred): the
// larger of the two steps is set first.
void setNiceRange(QValueAxis* axis, double from, double to) {
    const double step = niceStep(to - from);
    if (axis->min() == from && axis->max() == to && axis->tickInterval() == step &&
        axis->tickType() == QValueAxis::TicksDynamic)
        return;
    if (step > axis->tickInterval()) axis->setTickInterval(step);
    axis->setRange(from, to);
    axis->setTickInterval(step);
    axis->setTickAnchor(0);
    axis->setTickType(QValueAxis::TicksDynamic);
}

}  // namespace

NumbersChart::NumbersChart(QWidget* parent)
    : QChartView(plainChart("Häufigkeit der Zahlen"), parent), counts_(new QBarSet("Anzahl")) {
    QChart* chart = this->chart();
    auto* bars = new QBarSeries;
    bars->append(counts_);
    bars->setBarWidth(0.8);
    counts_->setColor(BarColour);
    counts_->setBorderColor(BarColour);
    for (int n = 0; n < analyse::Pockets; ++n) counts_->append(0);
    chart->addSeries(bars);
    expected_ = bandLine(chart, "erwartet", Qt::SolidLine);
    low_ = bandLine(chart, "fairer Bereich (95 %)", Qt::DashLine);
    high_ = bandLine(chart, "95-%-Bereich oben", Qt::DashLine);
    // The key: the bars, the solid and the dashed line once (the band's upper line is the same).
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);  // solid and dashed lines
    for (QLegendMarker* m : chart->legend()->markers(high_)) m->setVisible(false);
    // A value axis with a label on every other number (all 37 do not fit side by side): the
    // bars stand at 0 to 36.
    auto* x = x_ = new QCategoryAxis;
    x->setRange(-0.5, analyse::Pockets - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    labelNumbers(2);
    x->setGridLineVisible(false);
    x->setTitleText("Zahl");
    y_ = new QValueAxis;
    y_->setLabelFormat("%d");
    y_->setTitleText("Coups");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y_, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y_);
    }
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(300, 190);
}

void NumbersChart::setTitles(const QString& title, const QString& axisTitle) {
    chart()->setTitle(title);
    x_->setTitleText(axisTitle);
}

void NumbersChart::showCounts(const std::array<std::int64_t, analyse::Pockets>& counts,
                              const analyse::FairBand& band) {
    std::int64_t most = band.high;
    QList<qreal> heights;
    for (std::int64_t c : counts) {
        heights.append(static_cast<qreal>(c));
        most = std::max(most, c);
    }
    counts_->remove(0, counts_->count());
    counts_->append(heights);
    horizontal(expected_, -0.5, analyse::Pockets - 0.5, band.expected);
    horizontal(low_, -0.5, analyse::Pockets - 0.5, static_cast<double>(band.low));
    horizontal(high_, -0.5, analyse::Pockets - 0.5, static_cast<double>(band.high));
    setNiceRange(y_, 0, roomyEnd(static_cast<double>(most) * 1.05));
}

void NumbersChart::labelNumbers(int step) {
    if (step == labelStep_) return;
    for (const QString& label : x_->categoriesLabels()) x_->remove(label);
    for (int n = 0; n < analyse::Pockets; n += step) x_->append(QString::number(n), n);
    labelStep_ = step;
}

// Qt Charts shortens a label that has no room ("..."): with less than about 24 pixels a label
// (the view's width less some 70 for the axis of the counts), every fourth number is labelled.
void NumbersChart::resizeEvent(QResizeEvent* e) {
    QChartView::resizeEvent(e);
    const double perLabel = (width() - 70) / (analyse::Pockets / 2.0);
    labelNumbers(perLabel < 24 ? 4 : 2);
}

double NumbersChart::shownCount(int n) const {
    return counts_->at(n);
}

WheelRing::WheelRing(QWidget* parent)
    : QChartView(plainChart("Kessel: orange öfter, blau seltener als erwartet"), parent),
      ring_(new QPieSeries) {
    QChart* chart = this->chart();
    ring_->setHoleSize(0.55);
    ring_->setPieSize(0.85);
    for (int pocket : analyse::WheelOrder) {
        QPieSlice* slice = ring_->append(QString::number(pocket), 1);
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelInsideNormal);
        slice->setBorderColor(QColor(90, 90, 90));
        slice->setExplodeDistanceFactor(0.08);
    }
    chart->addSeries(ring_);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(200, 200);
}

void WheelRing::showDeviations(const std::array<std::int64_t, analyse::Pockets>& counts,
                               std::int64_t spins, const analyse::Arc* arc) {
    std::array<double, analyse::Pockets> z{};
    if (spins > 0) {
        const double p = 1.0 / analyse::Pockets, n = static_cast<double>(spins);
        for (std::size_t k = 0; k < z.size(); ++k)
            z[k] = (static_cast<double>(counts[k]) - n * p) / std::sqrt(n * p * (1 - p));
    }
    const QList<QPieSlice*> slices = ring_->slices();
    for (int i = 0; i < analyse::Pockets; ++i) {
        const int pocket = analyse::WheelOrder[static_cast<std::size_t>(i)];
        const bool inArc =
            arc != nullptr && (i - arc->start + analyse::Pockets) % analyse::Pockets < arc->length;
        const QColor colour = deviationColour(z[static_cast<std::size_t>(pocket)]);
        slices[i]->setColor(colour);
        slices[i]->setLabelColor(textColourOn(colour));
        slices[i]->setExploded(inArc);
        slices[i]->setBorderWidth(inArc ? 2 : 1);
    }
}

QColor WheelRing::pocketColour(int number) const {
    const auto* at = std::find(analyse::WheelOrder.begin(), analyse::WheelOrder.end(), number);
    return ring_->slices()[static_cast<int>(at - analyse::WheelOrder.begin())]->color();
}

QColor WheelRing::numberColour(int number) const {
    const auto* at = std::find(analyse::WheelOrder.begin(), analyse::WheelOrder.end(), number);
    return ring_->slices()[static_cast<int>(at - analyse::WheelOrder.begin())]->labelColor();
}

BalanceChart::BalanceChart(QWidget* parent)
    : QChartView(plainChart("Saldo Neu über die Coups"), parent),
      balance_(new QLineSeries),
      x_(new QValueAxis),
      y_(new QValueAxis) {
    QChart* chart = this->chart();
    balance_->setName("Saldo Neu");
    balance_->setPen(QPen(BarColour, 2));
    chart->addSeries(balance_);
    start_ = bandLine(chart, "Anfangssaldo", Qt::DashLine);
    x_->setLabelFormat("%d");
    x_->setTitleText("Coup");
    y_->setLabelFormat("%d");
    y_->setTitleText("Saldo Neu");
    chart->addAxis(x_, Qt::AlignBottom);
    chart->addAxis(y_, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x_);
        s->attachAxis(y_);
    }
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(340, 150);
}

QList<QPointF> BalanceChart::points() const {
    return balance_->points();
}

// The line shows every coup up to MaxBalancePoints coups; a longer session is shown by the lowest
// and the highest balance of each of MaxBalancePoints / 2 runs of coups (in their order), so
// that the drawing costs the same however long the session is and no swing is lost.
void BalanceChart::showBalances(const std::vector<std::int32_t>& balances, std::int32_t start) {
    const auto n = static_cast<qsizetype>(balances.size());
    if (n <= MaxBalancePoints && n == balance_->count() + 1 && n > 1)
        balance_->append(static_cast<double>(n), balances.back());
    else
        balance_->replace(balancePoints(balances));
    const auto [lowest, highest] =
        balances.empty() ? std::pair{start, start}
                         : std::pair{*std::min_element(balances.begin(), balances.end()),
                                     *std::max_element(balances.begin(), balances.end())};
    const double right = roomyEnd(static_cast<double>(n));
    horizontal(start_, 0, right, start);
    const double lo = std::min(lowest, start), hi = std::max(highest, start);
    const double pad = std::max(1.0, (hi - lo) * 0.05);
    setNiceRange(x_, 0, right);
    setNiceRange(y_, lo - pad, hi + pad);
}

QList<QPointF> balancePoints(const std::vector<std::int32_t>& balances) {
    const auto n = static_cast<qsizetype>(balances.size());
    QList<QPointF> points;
    auto point = [&](qsizetype k) {
        points.append(QPointF(static_cast<double>(k + 1), balances[static_cast<std::size_t>(k)]));
    };
    if (n <= MaxBalancePoints) {
        for (qsizetype k = 0; k < n; ++k) point(k);
        return points;
    }
    const qsizetype runs = MaxBalancePoints / 2;
    for (qsizetype r = 0; r < runs; ++r) {
        const auto from = balances.begin() + r * n / runs;
        const auto to = balances.begin() + (r + 1) * n / runs;
        const auto [low, high] = std::minmax_element(from, to);
        const qsizetype a = low - balances.begin(), b = high - balances.begin();
        point(std::min(a, b));
        if (a != b) point(std::max(a, b));
    }
    return points;
}

}  // namespace zandolor::ui
