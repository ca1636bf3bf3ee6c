#pragma once

// A money rule or a starting balance that cannot be played, said in German in the player's
// words where it is found. `field` says which rule it is, so that a front end can point at its
// own field or option.

#include <string>

#include "base/Failure.h"

namespace zandolor::engine {

class RulesFault : public base::Failure {
  public:
    enum class Field {
        StartingBalance,
        TableMin,
        TableMax,
        TableLimits,  // the minimum above the maximum
        StopLoss,
        StopWin,
        SessionSpins,
        LabouchereLine,
    };
    RulesFault(Field field, const std::string& message) : base::Failure(message), field_(field) {}
    Field field() const { return field_; }

  private:
    Field field_;
};

}  // namespace zandolor::engine
