#pragma once

#include <QChartView>
#include <array>
#include <cstdint>
#include <vector>

#include "lib/analyse/Checks.h"
#include "lib/analyse/SessionFigures.h"

class QBarSet;
class QBarCategoryAxis;
class QCategoryAxis;
class QLineSeries;
class QPieSeries;
class QValueAxis;

namespace zandolor::ui {

// The counts of the 37 numbers as bars, with the fair expectation and its 95 % band as lines
// (solid and dashed), keyed in the chart's legend.
class NumbersChart : public QChartView {
    Q_OBJECT

  public:
    explicit NumbersChart(QWidget* parent = nullptr);
    // The chart's title and the title under its bars (the counts of something else of 0 to 36).
    void setTitles(const QString& title, const QString& axisTitle);
    void showCounts(const std::array<std::int64_t, analyse::Pockets>& counts,
                    const analyse::FairBand& band);
    // The height of number n's bar.
    double shownCount(int n) const;
    // The numbers labelled under the bars: every other one, or every fourth in a narrow window.
    int labelStep() const { return labelStep_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void labelNumbers(int step);

    QBarSet* counts_;
    QCategoryAxis* x_;
    int labelStep_ = 0;
    QLineSeries* expected_;
    QLineSeries* low_;
    QLineSeries* high_;
    QValueAxis* y_;
};

// The wheel as a ring of its 37 pockets in their order, each coloured by its count's deviation
// (orange above the expectation, blue below, as ColourScale keys it); each pocket's number in
// black or white, whichever reads on its colour; the pockets of the hottest arc stand out.
class WheelRing : public QChartView {
    Q_OBJECT

  public:
    explicit WheelRing(QWidget* parent = nullptr);
    // `arc`: the hottest arc, or nullptr while there are too few spins for it.
    // Each pocket's deviation z = (count - expectation) / standard deviation of `spins` spins.
    void showDeviations(const std::array<std::int64_t, analyse::Pockets>& counts,
                        std::int64_t spins, const analyse::Arc* arc);

    // The colour of the pocket of `number` and of its number.
    QColor pocketColour(int number) const;
    QColor numberColour(int number) const;

  private:
    QPieSeries* ring_;
};

// "Saldo Neu" after each coup of the session as a line, the starting balance as a dashed line.
class BalanceChart : public QChartView {
    Q_OBJECT

  public:
    explicit BalanceChart(QWidget* parent = nullptr);
    void showBalances(const std::vector<std::int32_t>& balances, std::int32_t start);
    // The points of the line, as (coup, balance).
    QList<QPointF> points() const;

  private:
    QLineSeries* balance_;
    QLineSeries* start_;
    QValueAxis* x_;
    QValueAxis* y_;
};

// The most points the balance line draws.
inline constexpr qsizetype MaxBalancePoints = 400;
// The points of the balance line: (coup, balance) of every coup, or of each run's lowest and
// highest balance when there are more than MaxBalancePoints coups.
QList<QPointF> balancePoints(const std::vector<std::int32_t>& balances);

}  // namespace zandolor::ui
