#pragma once

// The condition of a rule in the editor of the player's systems: none ("bei jedem Coup") or
// simple conditions (ClauseLine) joined by "und" or "oder". A condition that nests deeper than
// that, as a file written by hand may hold, is shown as its sentence and kept as it is until the
// player replaces it.

#include <QWidget>
#include <optional>
#include <vector>

#include "lib/systems/RuleSentence.h"

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zandolor::ui {

class ClauseLine;

class ConditionLine : public QWidget {
    Q_OBJECT

  public:
    explicit ConditionLine(QWidget* parent = nullptr);

    void setCondition(const systems::Condition& c);
    // The condition, or nullopt while a field is not valid.
    std::optional<systems::Condition> condition() const;
    QPushButton* addButton() const { return add_; }
    const std::vector<ClauseLine*>& clauses() const { return clauses_; }

  Q_SIGNALS:
    void changed();

  public Q_SLOTS:
    ClauseLine* addClause();

  private:
    void removeClause(ClauseLine* c);
    void clear();
    void update();

    QComboBox* join_;
    QLabel* always_;
    QLabel* kept_;
    QPushButton* replace_;
    QPushButton* add_;
    QVBoxLayout* lines_;
    std::vector<ClauseLine*> clauses_;
    systems::ConditionForm::Join loadedJoin_ = systems::ConditionForm::Join::One;
    std::optional<systems::Condition> nested_;
};

}  // namespace zandolor::ui
