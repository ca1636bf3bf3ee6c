#pragma once

#include <QFutureWatcher>
#include <QGroupBox>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <optional>

#include "lib/analyse/Planner.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace zandolor::ui {

// What the planner's fields ask for: the pocket probability, alpha and the power as shares,
// or the German message of what is wrong with them.
struct PlanRequest {
    double probability = 0, alpha = 0.05, power = 0.8;
    QString error;  // empty when the fields are good
};

// Reads the fields. The probability as a fraction ("1/33"), a decimal with comma or point
// ("0,0303") or in per cent ("3,03 %"); alpha and the power in per cent, the "%" optional for
// figures of 1 or more ("5 %", "80"; "0,05" is a share). The ranges are those of analyse::plan:
// 1/37 < P < 1, 0 < alpha < 50 %, 50 % < power < 100 %.
PlanRequest readPlanRequest(const QString& probability, const QString& alpha, const QString& power);

// What computes a plan for good fields: analyse::plan, or a stand-in of a test.
using Planning = std::function<analyse::Plan(const PlanRequest&)>;
analyse::Plan plannedByAnalysis(const PlanRequest& r);

// The statistics window's planner: how many spins it takes to detect a number at a stated
// probability (analyse::plan, the figures of zandolor-replay --plan). The plan is computed on a
// thread of the form's own pool, never on the event loop: meanwhile the message says "Wird
// berechnet …" and the last result stays; a newer request supersedes one not yet shown. Bad
// input and a refused plan are named next to the form, and the last result stays.
// The plan of a number named in advance in one sentence: after how many coups it is recognised
// with the power asked for, and how often a fair wheel is taken for unfair meanwhile.
QString planSentence(const analyse::Plan& p);

class PlannerForm : public QGroupBox {
    Q_OBJECT

  public:
    explicit PlannerForm(Planning planning = plannedByAnalysis);

    // Starts the plan of the fields; false (and the message shown) when they are bad.
    bool compute();
    // Whether a plan is being computed.
    bool computing() const { return inFlight_; }

  Q_SIGNALS:
    // The plan of the latest request is shown, or its refusal.
    void computed();

  private:
    QLineEdit* field(const char* name, const QString& text, const QString& accessible);
    void start(const PlanRequest& r);
    void finished();
    void showPlan(const analyse::Plan& p);

    QLineEdit* probability_;
    QLineEdit* alpha_;
    QLineEdit* power_;
    QLabel* message_;
    QLabel* plain_;  // the plan of a number named in advance, in a player's words
    QLabel* shownFor_;
    QTableWidget* result_;

    Planning planning_;
    QThreadPool pool_;
    QFutureWatcher<analyse::Plan> watcher_;
    bool inFlight_ = false;
    std::optional<PlanRequest> pending_;   // the latest good request while another is computed
    unsigned requests_ = 0, running_ = 0;  // the number of the latest request, of the one computed
};

}  // namespace zandolor::ui
