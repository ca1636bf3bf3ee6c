#pragma once

// A rule of a system as the editor shows it: its condition in the flat form of the editor's
// line (simple conditions joined by "und" or "oder", each perhaps with "nicht"), the rule as one
// German sentence ("Setze 1 Stück auf das 2. Dutzend, wenn das 2. Dutzend seit mindestens 12
// Coups nicht kam; Martingale, nach 6 Verlusten in Folge von vorn"), and the German reason why
// a system as edited cannot be saved.

#include <optional>
#include <string>
#include <vector>

#include "lib/systems/System.h"

namespace zandolor::systems {

struct ConditionForm {
    enum class Join : std::uint8_t { One, All, Any };
    struct Clause {
        bool negated = false;
        Condition simple;  // Always, Absent, Run, Count, Pattern or After
        friend bool operator==(const Clause&, const Clause&) = default;
    };
    Join join = Join::One;
    std::vector<Clause> clauses;  // none: always
    friend bool operator==(const ConditionForm&, const ConditionForm&) = default;
};

// The flat form of `c`; nullopt when it nests deeper than the form holds (an "oder" inside an
// "und", a "nicht" of several). conditionOf(*formOf(c)) == c.
std::optional<ConditionForm> formOf(const Condition& c);
Condition conditionOf(const ConditionForm& f);

// The condition as the clause after "wenn" ("Rot seit mindestens 5 Coups nicht kam"); empty for
// "always".
std::string conditionWords(const Condition& c);
// The whole rule as one sentence.
std::string ruleSentence(const Rule& r);

// Why the system cannot be saved as it stands (the reader's German message, which names the
// rule and the key), or nullopt when it can.
std::optional<std::string> systemProblem(const System& s);

}  // namespace zandolor::systems
