#pragma once

#include <QString>
#include <QWidget>

#include "lib/analyse/SessionFigures.h"

class QLabel;

namespace zandolor::ui {

class NumbersChart;

// The statistics window's page of the dealer's signature: how far round the wheel each result
// lies from the one before, as bars of the 37 distances with the fair band, one plain sentence,
// and the figures for experts in a box of their own, as zandolor-replay --analyse computes them.
class DistanceBox : public QWidget {
    Q_OBJECT

  public:
    DistanceBox();

    // Shows the figures; the sentence waits for the hottest arc's Monte-Carlo p-value
    // (f.distance.monteCarloP, negative while it is being computed).
    void showFigures(const analyse::SessionFigures& f);
    const NumbersChart& chart() const { return *chart_; }

  private:
    QLabel* sentence_;
    NumbersChart* chart_;
    QLabel* figures_;
};

// The page's texts: the plain sentence and the figures for experts.
QString distanceSentenceText(const analyse::DistanceTest& d);
QString distanceFiguresText(const analyse::DistanceTest& d);

}  // namespace zandolor::ui
