#pragma once

// One simple condition of a rule in the editor of the player's systems, as words, drop-downs
// and number fields: "[nicht] [Rot] fehlt seit mindestens [5] Coups", "kam [3]-mal in Folge",
// "kam in den letzten [10] Coups mindestens [6]-mal", "die letzten [3] Zahlen fielen auf …",
// "mindestens [10] Coups gespielt".

#include <QWidget>
#include <array>
#include <optional>

#include "lib/systems/RuleSentence.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zandolor::ui {

class NumberField;
class TargetPicker;

class ClauseLine : public QWidget {
    Q_OBJECT

  public:
    // The most groups of a pattern the line shows.
    static constexpr int MaxPattern = 8;

    explicit ClauseLine(QWidget* parent = nullptr);

    // False when the clause is none the line can show (a pattern longer than MaxPattern).
    bool setClause(const systems::ConditionForm::Clause& c);
    // The clause, or nullopt while a field is not valid.
    std::optional<systems::ConditionForm::Clause> clause() const;
    QPushButton* removeButton() const { return remove_; }

  Q_SIGNALS:
    void changed();

  private:
    QWidget* page(systems::Condition::Kind kind) const;
    void showPage();
    QWidget* makePage(systems::Condition::Kind kind);
    void watch(NumberField* f);
    void watch(TargetPicker* p);

    QCheckBox* negated_;
    QComboBox* kind_;
    std::array<QWidget*, 6> pages_{};
    TargetPicker *absentGroup_ = nullptr, *runGroup_ = nullptr, *countGroup_ = nullptr;
    NumberField *absentN_ = nullptr, *runN_ = nullptr, *afterN_ = nullptr;
    NumberField *countLast_ = nullptr, *countAtLeast_ = nullptr, *countAtMost_ = nullptr;
    NumberField* patternLength_ = nullptr;
    std::array<TargetPicker*, MaxPattern> pattern_{};
    QPushButton* remove_;
};

}  // namespace zandolor::ui
