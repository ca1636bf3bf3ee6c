// What of an evaluation request is refused, in German, and the command lines that compute the
// same figures.
#include <algorithm>

#include "base/Failure.h"
#include "lib/analyse/Analysis.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/MoneyRules.h"
#include "lib/engine/Progression.h"
#include "lib/evaluation/Evaluation.h"

namespace zandolor::evaluation {

namespace {

bool digitsOnly(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string fileFault(const EvaluationRequest& r) {
    if (r.files.empty()) return "Keine Datei gewählt.";
    for (const EvaluationFile& f : r.files) {
        if (f.path.empty()) return "Eine Datei ohne Namen ist gewählt.";
        const bool zero = digitsOnly(f.column) && !f.column.empty() &&
                          f.column.find_first_not_of('0') == std::string::npos;
        if (zero || (digitsOnly(f.column) && f.column.size() > 6))
            return "Die Spalte „" + f.column + "“ von „" + f.path +
                   "“ gibt es nicht: die Spalten zählen ab 1.";
    }
    return {};
}

std::string balanceFault(const std::string& text) {
    try {
        engine::startingBalanceOf(text);
    } catch (const base::Failure&) {
        return "Der Anfangssaldo „" + text +
               "“ wird vom Dialog „Anfangssaldo“ nicht angenommen: nötig ist eine ganze Zahl "
               "(32 Bit, dezimal).";
    }
    return {};
}

// The conditions engine::validate and the options of the comparison check, in German.
std::string rulesFault(const engine::MoneyRules& r) {
    const std::string max = std::to_string(engine::MaxUnit);
    if (r.limits.min < 1 || r.limits.min > engine::MaxUnit)
        return "Der Tischmindestsatz muss zwischen 1 und " + max + " Stücken liegen.";
    if (r.limits.max < 1 || r.limits.max > engine::MaxUnit)
        return "Der Tischhöchstsatz muss zwischen 1 und " + max + " Stücken liegen.";
    if (r.limits.min > r.limits.max)
        return "Der Tischmindestsatz (" + std::to_string(r.limits.min) +
               ") liegt über dem Tischhöchstsatz (" + std::to_string(r.limits.max) + ").";
    if (r.stops.stopLoss && (*r.stops.stopLoss <= 0 || *r.stops.stopLoss > engine::MaxStop))
        return "Das Verlustlimit muss über 0 liegen.";
    if (r.stops.stopWin && (*r.stops.stopWin <= 0 || *r.stops.stopWin > engine::MaxStop))
        return "Das Gewinnziel muss über 0 liegen.";
    if (r.sessionSpins < 0 || r.sessionSpins > engine::MaxSessionSpins)
        return "Die Coups je Sitzung müssen zwischen 1 und 100.000.000 liegen (0: eine Sitzung).";
    const bool lineOk = !r.labouchereLine.empty() &&
                        std::all_of(r.labouchereLine.begin(), r.labouchereLine.end(),
                                    [](std::int32_t v) { return v >= 1 && v <= engine::MaxUnit; });
    if (!lineOk) return "Die Labouchère-Linie braucht positive ganze Zahlen.";
    return {};
}

std::string analysisFault(const analyse::AnalysisOptions& o) {
    if (o.replicates < 0 || o.replicates > analyse::MaxReplicates)
        return "Die Monte-Carlo-Wiederholungen müssen zwischen 0 und 1.000.000 liegen.";
    if (o.split && !(*o.split > 0 && *o.split < 1))
        return "Der Anteil, der wählt, muss zwischen 0 und 1 liegen.";
    if (!(o.prior.upperBound > 1.0 / 37 && o.prior.upperBound < 1))
        return "Die obere Schranke der heißen Zahl muss über 1/37 und unter 1 liegen.";
    return {};
}

}  // namespace

std::string requestFault(const EvaluationRequest& r) {
    if (std::string f = fileFault(r); !f.empty()) return f;
    if (!r.backtest && !r.fairness && !r.comparison) return "Kein Teil der Auswertung gewählt.";
    if (r.games.empty() && (r.backtest || r.comparison)) return "Kein Spiel gewählt.";
    if (r.threads < 1) return "Die Auswertung braucht mindestens einen Thread.";
    if (r.backtest || r.comparison)
        if (std::string f = balanceFault(r.startingBalance); !f.empty()) return f;
    if (r.comparison)
        if (std::string f = rulesFault(r.rules); !f.empty()) return f;
    if (r.fairness) return analysisFault(r.analysis);
    return {};
}

}  // namespace zandolor::evaluation
