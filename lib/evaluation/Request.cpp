// What of an evaluation request is refused, in German, and the command lines that compute the
// same figures.
#include <algorithm>

#include "base/Failure.h"
#include "lib/analyse/Analysis.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/MoneyRules.h"
#include "lib/engine/Progression.h"
#include "lib/engine/RulesFault.h"
#include "lib/evaluation/Evaluation.h"

namespace zandolor::evaluation {

namespace {

// An empty string passes too, since all_of over nothing is true; a caller that needs at least one
// digit has to test for that itself.
bool digitsOnly(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string fileFault(const EvaluationRequest& r) {
    if (r.files.empty()) return "Keine Datei gewählt.";
    for (const EvaluationFile& f : r.files) {
        if (f.path.empty()) return "Eine Datei ohne Namen ist gewählt.";
        // Both digitsOnly and the search for a non-zero accept an empty column, so emptiness is
        // ruled out here: "0" and "000" are refused, an empty column is not.
        const bool zero = digitsOnly(f.column) && !f.column.empty() &&
                          f.column.find_first_not_of('0') == std::string::npos;
        // The length counts leading zeros, so "999999" passes and "0000001" does not. A column
        // holding anything but digits is not judged here.
        if (zero || (digitsOnly(f.column) && f.column.size() > 6))
            return "Die Spalte „" + f.column + "“ von „" + f.path +
                   "“ gibt es nicht: die Spalten zählen ab 1.";
    }
    return {};
}

// What the engine says of the starting balance and the money rules, in German.
std::string balanceFault(const std::string& text) {
    try {
        // The value is dropped: only a RulesFault matters, and any other exception passes on to
        // the caller.
        engine::startingBalanceOf(text);
    } catch (const engine::RulesFault& e) {
        return e.what();
    }
    return {};
}

std::string rulesFault(const engine::MoneyRules& r) {
    try {
        engine::validate(r);
    } catch (const engine::RulesFault& e) {
        return e.what();
    }
    return {};
}

std::string analysisFault(const analyse::AnalysisOptions& o) {
    if (o.replicates < 0 || o.replicates > analyse::MaxReplicates)
        return "Die Monte-Carlo-Wiederholungen müssen zwischen 0 und 1.000.000 liegen.";
    // Written as a negated range so that NaN, for which the comparisons are false, is refused as
    // well.
    if (o.split && !(*o.split > 0 && *o.split < 1))
        return "Der Anteil, der wählt, muss zwischen 0 und 1 liegen.";
    if (!(o.prior.upperBound > 1.0 / 37 && o.prior.upperBound < 1))
        return "Die obere Schranke der heißen Zahl muss über 1/37 und unter 1 liegen.";
    return {};
}

}  // namespace

// Answers with the first fault in the order tested; an empty string means none was found.
std::string requestFault(const EvaluationRequest& r) {
    if (std::string f = fileFault(r); !f.empty()) return f;
    if (!r.backtest && !r.fairness && !r.comparison && r.systems.empty())
        return "Kein Teil der Auswertung gewählt.";
    if (r.games.empty() && (r.backtest || r.comparison)) return "Kein Spiel gewählt.";
    if (r.threads < 1) return "Die Auswertung braucht mindestens einen Thread.";
    // A request without back-test and comparison does not have its starting balance looked at, so
    // a bad text there does not refuse it.
    if (r.backtest || r.comparison)
        if (std::string f = balanceFault(r.startingBalance); !f.empty()) return f;
    if (r.comparison)
        if (std::string f = rulesFault(r.rules); !f.empty()) return f;
    if (r.fairness) return analysisFault(r.analysis);
    return {};
}

}  // namespace zandolor::evaluation
