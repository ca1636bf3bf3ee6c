/*
 * Translates rule conditions between the nested tree and the editor's flat clauses, and puts rules
 * into German. formOf() and conditionOf() are the two directions of that translation.
 * conditionWords() walks the tree, leaving single conditions to simpleWords(), and ruleSentence()
 * wraps the result with stake, target, progression and limits. systemProblem() stands apart: it
 * finds out whether a system can be saved by writing it and reading it back.
 */
#include "lib/systems/RuleSentence.h"

#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemWriter.h"
#include "lib/systems/TargetChoice.h"

namespace zandolor::systems {

namespace {

using K = Condition::Kind;

bool simple(const Condition& c) {
    return c.kind != K::All && c.kind != K::Any && c.kind != K::Not;
}

// A clause holds one simple condition, or a "not" directly around one. A double "not", or one
// around an "and" or "or", gives nullopt, which makes formOf() give up on the whole condition.
std::optional<ConditionForm::Clause> clauseOf(const Condition& c) {
    if (simple(c)) return ConditionForm::Clause{false, c};
    if (c.kind == K::Not && c.children.size() == 1 && simple(c.children[0]))
        return ConditionForm::Clause{true, c.children[0]};
    return std::nullopt;
}

Condition conditionOf(const ConditionForm::Clause& c) {
    if (!c.negated) return c.simple;
    Condition n;
    n.kind = K::Not;
    n.children.push_back(c.simple);
    return n;
}

std::string times(std::int64_t n) {
    return n == 1 ? "einmal" : std::to_string(n) + "-mal";
}

std::string coups(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " Coup" : " Coups");
}

// The verb comes last because the text follows "wenn". With last 10 and bounds 3 and 5 it reads "…
// in den letzten 10 Coups mindestens 3-mal und höchstens 5-mal kam".
std::string countWords(const Condition& c) {
    std::string t = targetWords(c.group, true) + " in den letzten " + coups(c.last);
    if (c.countAtLeast && c.countAtMost)
        return t + " mindestens " + times(*c.countAtLeast) + " und höchstens " +
               times(*c.countAtMost) + " kam";
    if (c.countAtLeast) return t + " mindestens " + times(*c.countAtLeast) + " kam";
    return t + " höchstens " + times(c.countAtMost.value_or(0)) + " kam";
}

std::string simpleWords(const Condition& c) {
    switch (c.kind) {
        // Reached for an "always" inside an "and" or "or"; standing alone, conditionWords() has
        // already returned an empty text for it.
        case K::Always:
            return "immer";
        case K::Absent:
            return targetWords(c.group, true) + " seit mindestens " + coups(c.atLeast) +
                   " nicht kam";
        case K::Run:
            return targetWords(c.group, true) + " " + times(c.atLeast) + " in Folge kam";
        case K::Count:
            return countWords(c);
        case K::Pattern: {
            std::string t = c.pattern.size() == 1
                                ? "die letzte Zahl auf "
                                : "die letzten " + std::to_string(c.pattern.size()) +
                                      " Zahlen, älteste zuerst, auf ";
            // Commas separate the entries and "und" precedes the last: three groups give "A, B und
            // C".
            for (std::size_t i = 0; i < c.pattern.size(); ++i)
                t += (i == 0 ? "" : (i + 1 == c.pattern.size() ? " und " : ", ")) +
                     targetWords(c.pattern[i]);
            return t + (c.pattern.size() == 1 ? " fiel" : " fielen");
        }
        case K::After:
            return "mindestens " + coups(c.atLeast) + " gespielt sind";
        // Only All, Any and Not are left here. conditionWords() handles those itself and does not
        // send the same condition back, so the two functions cannot call each other endlessly.
        default:
            return conditionWords(c);
    }
}

std::string progressionWords(const Rule& r) {
    switch (r.progression) {
        case ProgressionKind::Flat:
            // Empty, so that ruleSentence() adds nothing for a flat stake.
            return {};
        case ProgressionKind::Martingale:
            return "Martingale";
        case ProgressionKind::DAlembert:
            return "d’Alembert";
        case ProgressionKind::Fibonacci:
            return "Fibonacci";
        case ProgressionKind::Labouchere: {
            // An empty line stands for units times 1 2 3 4, hence the note in brackets. A line
            // written out is already in pieces and is printed unchanged.
            if (r.line.empty()) return "Labouchère auf der Linie 1 2 3 4 (mal Stückzahl)";
            std::string t = "Labouchère auf der Linie";
            for (const std::int64_t v : r.line) t += " " + std::to_string(v);
            return t;
        }
        case ProgressionKind::Paroli:
            return "Paroli";
        case ProgressionKind::Oscar:
            return "Oscar’s Grind";
    }
    return {};
}

}  // namespace

// "Always" becomes a form without clauses. All[Absent, Not(Run)] becomes join All with two
// clauses, the second negated, while an Any inside an All yields nullopt. No partial form is
// returned: one child that doesn't fit is enough to refuse.
std::optional<ConditionForm> formOf(const Condition& c) {
    ConditionForm f;
    if (c.kind == K::Always) return f;
    if (c.kind == K::All || c.kind == K::Any) {
        f.join = c.kind == K::All ? ConditionForm::Join::All : ConditionForm::Join::Any;
        for (const Condition& child : c.children) {
            const auto clause = clauseOf(child);
            if (!clause) return std::nullopt;
            f.clauses.push_back(*clause);
        }
        return f;
    }
    const auto clause = clauseOf(c);
    if (!clause) return std::nullopt;
    f.clauses.push_back(*clause);
    return f;
}

Condition conditionOf(const ConditionForm& f) {
    if (f.clauses.empty()) return {};
    // Only join One unwraps a single clause. An All or Any with one clause keeps its wrapper, so
    // that a condition written that way comes back equal after formOf(). Several clauses under
    // join One are combined as All.
    if (f.join == ConditionForm::Join::One && f.clauses.size() == 1)
        return conditionOf(f.clauses[0]);
    Condition c;
    c.kind = f.join == ConditionForm::Join::Any ? K::Any : K::All;
    for (const ConditionForm::Clause& clause : f.clauses) c.children.push_back(conditionOf(clause));
    return c;
}

std::string conditionWords(const Condition& c) {
    if (c.kind == K::Always) return {};
    // A "not" needs its one child; at() throws std::out_of_range if there is none.
    if (c.kind == K::Not) return "nicht gilt, dass " + conditionWords(c.children.at(0));
    if (c.kind == K::All || c.kind == K::Any) {
        std::string t;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            const Condition& child = c.children[i];
            const std::string words = simple(child) ? simpleWords(child) : conditionWords(child);
            // A group inside a group gets brackets, so that "a und (b oder c)" keeps its meaning.
            const bool nested = child.kind == K::All || child.kind == K::Any;
            t += (i == 0 ? "" : (c.kind == K::All ? " und " : " oder ")) +
                 (nested ? "(" + words + ")" : words);
        }
        return t;
    }
    return simpleWords(c);
}

std::string ruleSentence(const Rule& r) {
    std::string t = "Setze " + std::to_string(r.units) + (r.units == 1 ? " Stück" : " Stücke") +
                    " auf " + targetWords(r.bet.text);
    const std::string when = conditionWords(r.when);
    // An empty text means the rule has no condition, so the sentence says "bei jedem Coup" instead
    // of opening a "wenn" clause.
    t += when.empty() ? " bei jedem Coup" : ", wenn " + when;
    std::string more = progressionWords(r);
    // Puts a comma only between parts. Without a progression the chase or the reset comes directly
    // after the semicolon, and with none of the three the semicolon is dropped too.
    const auto add = [&more](const std::string& part) {
        more += (more.empty() ? "" : ", ") + part;
    };
    if (r.chase) add("eine begonnene Serie läuft bis zum Gewinn, höchstens " + coups(*r.chase));
    if (r.resetAfterLosses)
        add("nach " + std::to_string(*r.resetAfterLosses) +
            (*r.resetAfterLosses == 1 ? " Verlust" : " Verlusten in Folge") + " von vorn");
    return t + (more.empty() ? "" : "; " + more) + ".";
}

std::optional<std::string> systemProblem(const System& s) {
    try {
        // The system read back is thrown away; only the reader's refusal matters. Exceptions other
        // than SystemFault pass on to the caller.
        readSystem(writeSystem(s));
        return std::nullopt;
    } catch (const SystemFault& e) {
        return std::string(e.what());
    }
}

}  // namespace zandolor::systems
