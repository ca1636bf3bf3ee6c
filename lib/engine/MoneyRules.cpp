/*
 * Checks the rules in a fixed order and throws a RulesFault at the first value that cannot be
 * played, so a caller learns of one fault at a time, together with the field it belongs to. Rules
 * that pass are left unchanged.
 */
#include "lib/engine/MoneyRules.h"

#include <algorithm>
#include <string>

#include "lib/engine/RulesFault.h"

namespace zandolor::engine {

void validate(const MoneyRules& r) {
    using F = RulesFault::Field;
    const std::string max = std::to_string(MaxUnit);
    if (r.limits.min < 1 || r.limits.min > MaxUnit)
        throw RulesFault(F::TableMin,
                         "Der Tischmindestsatz muss zwischen 1 und " + max + " Stücken liegen.");
    if (r.limits.max < 1 || r.limits.max > MaxUnit)
        throw RulesFault(F::TableMax,
                         "Der Tischhöchstsatz muss zwischen 1 und " + max + " Stücken liegen.");
    // Both limits are in range here, so this only compares them: 5 and 5 pass, 10 and 5 throw.
    if (r.limits.min > r.limits.max)
        throw RulesFault(F::TableLimits, "Der Tischmindestsatz (" + std::to_string(r.limits.min) +
                                             ") liegt über dem Tischhöchstsatz (" +
                                             std::to_string(r.limits.max) + ").");
    // An unset stop passes; a set 0 is refused, since the balance at the start would already meet
    // it.
    if (r.stops.stopLoss && (*r.stops.stopLoss <= 0 || *r.stops.stopLoss > MaxStop))
        throw RulesFault(F::StopLoss, "Das Verlustlimit muss über 0 liegen.");
    if (r.stops.stopWin && (*r.stops.stopWin <= 0 || *r.stops.stopWin > MaxStop))
        throw RulesFault(F::StopWin, "Das Gewinnziel muss über 0 liegen.");
    if (r.sessionSpins < 0 || r.sessionSpins > MaxSessionSpins)
        throw RulesFault(F::SessionSpins,
                         "Die Coups je Sitzung müssen zwischen 1 und 100.000.000 liegen (0: eine "
                         "Sitzung).");
    // The test for an empty line is needed because all_of is true when there is nothing to check.
    const bool lineOk = !r.labouchereLine.empty() &&
                        std::all_of(r.labouchereLine.begin(), r.labouchereLine.end(),
                                    [](std::int32_t v) { return v >= 1 && v <= MaxUnit; });
    if (!lineOk)
        throw RulesFault(F::LabouchereLine, "Die Labouchère-Linie braucht positive ganze Zahlen.");
}

}  // namespace zandolor::engine
