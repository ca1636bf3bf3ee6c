#pragma once

// The progression of one rule: the unit (pieces per chip) it calls for, with the rule's units in
// place of the money layer's 1 (lib/engine/Progression, docs/money-management.md, which is this
// with units = 1 and Oscar's Grind looking at straight-up bets only). Flat: units. Martingale:
// twice the unit placed after a loss, units after a win. D'Alembert: ± units, never below units.
// Fibonacci: units × 1, 1, 2, 3, 5, …. Labouchère: first plus last of its line in pieces, a
// loss appends the unit placed. Paroli: twice the unit placed after a win, up to three times.
// Oscar's Grind: a series aims at +units; after a loss the unit placed, after a win the unit
// placed + units; it calls for no more than the smallest unit whose hit brings the series to
// +units, and never for less than units. The net that drives it is counted in half-pieces.

#include <cstdint>
#include <vector>

#include "lib/systems/System.h"

namespace zandolor::systems {

class RuleProgression {
  public:
    RuleProgression(ProgressionKind kind, std::int64_t units, std::vector<std::int64_t> line);

    // The unit called for; `leastWinPerUnit` is the least net win of one unit on every chip of
    // the target when one of its numbers comes (Oscar's Grind only).
    std::int64_t unitFor(std::int64_t leastWinPerUnit) const;
    // After a spin on which the rule placed `placed` per chip and netted `netHalves`.
    void record(std::int64_t netHalves, std::int64_t placed);
    void reset();
    // The step the progression stands on: 1 at its start (and always when flat), one more for
    // each spin since the progression last stood at its start.
    std::int32_t step() const { return sinceStart_ + 1; }

  private:
    ProgressionKind kind_;
    std::int64_t units_;
    std::vector<std::int64_t> startLine_, line_;
    std::size_t front_ = 0;
    std::int64_t unit_ = 0;
    std::int32_t step_ = 0;
    std::int64_t seriesHalves_ = 0;
    std::int32_t sinceStart_ = 0;

    bool atStart() const;

    void labouchereUnit();
    void afterLoss(std::int64_t netHalves, std::int64_t placed);
    void afterWin(std::int64_t netHalves, std::int64_t placed);
};

}  // namespace zandolor::systems
