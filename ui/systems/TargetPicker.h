#pragma once

// The choice of a target in the editor of the player's systems: a drop-down of every kind of
// target under its group (Zahlen, Innen, Außen, Kesselsektoren, dynamisch) and the number fields
// the kind takes; what names no target of the table (a split of two numbers that do not lie
// side by side) is told in German beside it. A group of a condition takes the fixed kinds only.

#include <QWidget>
#include <array>
#include <string>

#include "lib/systems/TargetChoice.h"

class QComboBox;
class QLabel;

namespace zandolor::ui {

class NumberField;

class TargetPicker : public QWidget {
    Q_OBJECT

  public:
    // `name`: what the accessibility bus reads for the drop-down ("Ziel", "Gruppe").
    TargetPicker(const QString& name, bool fixedOnly, QWidget* parent = nullptr);

    // Shows the target of a canonical text; false when it is none of the drop-down's.
    bool setTarget(const std::string& text);
    // The canonical text of the target chosen; empty while it names none.
    std::string target() const;
    QString reason() const { return reason_; }
    QComboBox* kinds() const { return kinds_; }
    NumberField* field(int i) const { return fields_.at(static_cast<std::size_t>(i)); }

  Q_SIGNALS:
    void changed();

  private:
    void kindChosen();
    void check();
    std::size_t kind() const;

    bool fixedOnly_;
    QComboBox* kinds_;
    std::array<NumberField*, 2> fields_{};
    std::array<QLabel*, 2> fieldNames_{};
    QLabel* why_;
    QString reason_;
    std::string target_;
};

}  // namespace zandolor::ui
