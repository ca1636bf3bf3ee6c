#pragma once

#include <QGroupBox>
#include <QString>

#include "lib/analyse/SessionFigures.h"

class QLabel;
class QScrollArea;

namespace zandolor::ui {

// The statistics window's answer to "is any number worth a bet?": the favourable-number test,
// the Bayesian view of one hot number and the Kelly stake, all as zandolor-replay --analyse
// computes them for the session's numbers.
class FavourableBox : public QGroupBox {
    Q_OBJECT

  public:
    FavourableBox();

    // Shows the figures; the favourable test's verdict waits for its Monte-Carlo p-value
    // (f.favourable.monteCarloP, negative while it is being computed).
    void showFigures(const analyse::SessionFigures& f);

  private:
    QLabel* plainVerdict_;  // in a player's words; the exact figures in "Einzelheiten"
    QLabel* plainBayes_;
    QLabel* plainKelly_;
    QLabel* verdict_;
    QLabel* largest_;
    QLabel* cutOffs_;
    QLabel* factor_;
    QLabel* bounds_;
    QLabel* hottest_;
    QLabel* kelly_;
    QLabel* growth_;
};

// A tab's page in a scroll area of this accessible name, so that it never makes the window's
// other elements smaller.
QScrollArea* scrolled(QWidget* page, const QString& accessibleName);

// The box's texts, one per line.
QString favourableVerdictText(const analyse::FavourableTest& t);
QString largestCountText(const analyse::FavourableTest& t);
QString cutOffsText(const analyse::FavourableTest& t, std::int64_t spins);
QString bayesFactorText(const analyse::BayesView& b);
// P(fair | counts) at several bounds of the prior, with why it is shown so.
QString priorBoundsText(const analyse::BayesView& b);
QString likeliestHotText(const analyse::BayesView& b);
QString priorSentence();
QString kellyText(const analyse::BayesView& b, const analyse::KellyView& k);
QString growthText(const analyse::BayesView& b, const analyse::KellyView& k);

}  // namespace zandolor::ui
