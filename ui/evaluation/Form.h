#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "lib/evaluation/Evaluation.h"

class QCheckBox;
class QLineEdit;

namespace zandolor::ui {

class SystemChoice;

// What the player chooses to run: the parts (back-test, fairness, comparison), the games, the
// player's own systems, the starting balance, and the comparison's table limits, stop rules and
// sessions, the fairness analysis' Monte-Carlo replicates and seed. The fields take what the
// command line's options take, in the same ranges.
class EvaluationForm : public QWidget {
    Q_OBJECT

  public:
    explicit EvaluationForm(QWidget* parent = nullptr);

    // The request of the fields (without its files), or nothing and the German reason.
    std::optional<evaluation::EvaluationRequest> request(QString& error) const;
    bool fairnessChosen() const;
    // Lists the player's systems afresh (the window is shown).
    void readSystems();

  private:
    QCheckBox* backtest_;
    QCheckBox* fairness_;
    QCheckBox* comparison_;
    std::array<QCheckBox*, GameCount> games_{};
    SystemChoice* systems_;
    QLineEdit* startingBalance_;
    QLineEdit* tableMin_;
    QLineEdit* tableMax_;
    QLineEdit* stopLoss_;
    QLineEdit* stopWin_;
    QLineEdit* sessionSpins_;
    QCheckBox* credit_;
    QLineEdit* replicates_;
    QLineEdit* seed_;
};

}  // namespace zandolor::ui
