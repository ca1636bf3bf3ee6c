#pragma once

// The tab "Gruppen" of the window "Signale": every betting group of the layout with its current
// absence, its longest of the session and the fair-wheel chance of an absence that long; a
// threshold per kind of group that the player sets (QSettings "Signale/Schwelle/…"), the groups
// past it marked and, when they get there, alarmed; and the sentence that an absence changes
// nothing about the next spin on a fair wheel.

#include <QWidget>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lib/systems/Groups.h"
#include "ui/signals/Alarm.h"
#include "ui/signals/TextLine.h"

class QLabel;
class QSpinBox;
class QTableWidget;

namespace zandolor::ui {

class GroupsTab : public QWidget {
  public:
    explicit GroupsTab(QWidget* parent = nullptr);

    // The session's spins in effect; returns the flashes of the groups that have just reached
    // their threshold.
    std::vector<Alarm::Flash> follow(std::span<const std::int32_t> numbers);
    const systems::GroupAbsences& absences() const { return absences_; }
    // The threshold of a kind of group, in coups of absence.
    std::int64_t threshold(systems::GroupKind kind) const;
    // Whether the group (its row in bettingGroups()) stands at or past its threshold.
    bool past(std::size_t group) const;

  private:
    QWidget* thresholdBox();
    void thresholdChanged(systems::GroupKind kind, int value);
    void showRows();
    void paintRow(int row, bool lit);

    systems::GroupAbsences absences_;
    std::array<QSpinBox*, systems::GroupKindCount> thresholds_{};
    std::vector<bool> past_;
    QLabel* chanceMeaning_;
    TextLine* coups_;
    QTableWidget* table_;
};

// A chance in German: "12,3 %", "unter 0,01 %".
QString chanceText(double p);

}  // namespace zandolor::ui
