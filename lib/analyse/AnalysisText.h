#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "lib/analyse/Analysis.h"
#include "lib/figures/Printout.h"

namespace zandolor::analyse {

// Said wherever Kelly stakes are shown.
inline constexpr const char* KellyOnFairWheel =
    "Auf einem fairen Kessel ist jeder Kelly-Anteil 0: keine Zahl ist dort einen Einsatz wert.";

// Said wherever P(fair) is shown beside other bounds of the prior.
inline constexpr const char* BoundsNote =
    "P(fair | Coups) hängt vor allem von der Obergrenze der Vorannahme ab (wie weit über 1/37 "
    "eine heiße Zahl gehen darf); deshalb steht sie für mehrere Obergrenzen da, nicht als eine "
    "Antwort.";

// The prior of the Bayesian view in words, after "a priori": "50 % fair, sonst eine unbekannte
// heiße Zahl, …".
std::string priorText(const BayesPrior& prior);

// A p-value in German notation: four decimals, small ones as "3,1e-7".
std::string pText(double p);
// A Monte-Carlo p-value of `replicates` replicates: pText, or at its floor (no replicate as
// extreme) "< 0,0001 (Monte-Carlo-Grenze; Schranke 3,1e-7)" with the analytic bound when
// `bound` is not negative; "-" for a negative p (no replicates).
std::string monteCarloText(double p, std::int64_t replicates, double bound = -1);
// A figure over a wide range: three decimals, very small or large ones as "1,2e-5", "3,4e+8".
std::string wideNumber(double v);
// A Bayes factor from its logarithm: three decimals, beyond 1e6 or below 1e-6 as "1,2e+410".
std::string factorText(double logFactor);
// P(fair | counts) at each bound of BayesView::byBound: "0,03: 56,0 %; 0,04: 85,0 %; …".
std::string boundsText(const BayesView& b);
// The cap the prior puts on every Kelly stake: "höchstens 1,257 % = (36 × 0,04 − 1) / 35, …".
std::string kellyCapText(const BayesPrior& prior);

// The analysis as a German table, one column per table and one for all together, with its
// heading and the verdicts after it; and its print.
figures::Printout analysisReport(const std::vector<TableAnalysis>& tables,
                                 const AnalysisOptions& options);
void printAnalysis(std::ostream& out, const std::vector<TableAnalysis>& tables,
                   const AnalysisOptions& options);

// Every figure as one JSON object: {"options": {...}, "tables": [{...}, ...]}, the last table
// being all together.
nlohmann::ordered_json analysisJson(const std::vector<TableAnalysis>& tables,
                                    const AnalysisOptions& options);

}  // namespace zandolor::analyse
