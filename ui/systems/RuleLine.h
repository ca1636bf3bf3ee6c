#pragma once

// One rule in the editor of the player's systems: "Setze [1] Stück auf [Ziel], [Bedingung];
// [Progression] [Linie], Serie höchstens [ ] Coups, von vorn nach [ ] Verlusten in Folge", and
// below it the rule as one German sentence. Only drop-downs and number fields; every field is
// checked as it is typed.

#include <QFrame>
#include <optional>

#include "lib/systems/System.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zandolor::ui {

class ConditionLine;
class NumberField;
class TargetPicker;

class RuleLine : public QFrame {
    Q_OBJECT

  public:
    RuleLine(int number, QWidget* parent = nullptr);

    void setRule(const systems::Rule& r);
    // The rule, or nullopt while a field is not valid.
    std::optional<systems::Rule> rule() const;
    void setNumber(int number);
    TargetPicker* target() const { return target_; }
    ConditionLine* condition() const { return condition_; }
    QComboBox* progression() const { return progression_; }
    QPushButton* removeButton() const { return remove_; }

  Q_SIGNALS:
    void changed();

  private:
    void update();
    std::optional<std::vector<std::int64_t>> line() const;

    QLabel* title_;
    NumberField* units_;
    TargetPicker* target_;
    ConditionLine* condition_;
    QComboBox* progression_;
    QLabel* lineWords_;
    QLineEdit* line_;
    QLabel* lineWhy_;
    NumberField* chase_;
    NumberField* reset_;
    QLabel* sentence_;
    QPushButton* remove_;
};

}  // namespace zandolor::ui
