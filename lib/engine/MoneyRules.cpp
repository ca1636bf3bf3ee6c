#include "lib/engine/MoneyRules.h"

#include <string>

#include "base/Failure.h"

namespace zandolor::engine {

void validate(const MoneyRules& r) {
    if (r.limits.min > r.limits.max)
        throw base::Failure("„--table-min“ " + std::to_string(r.limits.min) +
                            " liegt über „--table-max“ " + std::to_string(r.limits.max));
    if (r.stops.stopLoss && *r.stops.stopLoss <= 0)
        throw base::Failure("„--stop-loss“ muss größer als 0 sein");
    if (r.stops.stopWin && *r.stops.stopWin <= 0)
        throw base::Failure("„--stop-win“ muss größer als 0 sein");
}

}  // namespace zandolor::engine
