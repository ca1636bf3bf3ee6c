/*
 * Refuses money rules that contradict themselves, with a CommandError of exit status 2 for the
 * first fault found.
 */
#include "tools/engine/MoneyRules.h"

#include <string>

#include "tools/cli/CommandError.h"

namespace zandolor::engine {

void validate(const MoneyRules& r) {
    using cli::CommandError;
    // Equal limits pass: they leave one stake.
    if (r.limits.min > r.limits.max)
        throw CommandError("„--table-min“ " + std::to_string(r.limits.min) +
                           " liegt über „--table-max“ " + std::to_string(r.limits.max));
    // A stop that is not set passes; 0 is refused.
    if (r.stops.stopLoss && *r.stops.stopLoss <= 0)
        throw CommandError("„--stop-loss“ muss größer als 0 sein");
    if (r.stops.stopWin && *r.stops.stopWin <= 0)
        throw CommandError("„--stop-win“ muss größer als 0 sein");
}

}  // namespace zandolor::engine
