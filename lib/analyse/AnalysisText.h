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

// The prior of the Bayesian view in words, after "a priori": "50 % fair, sonst eine unbekannte
// heiße Zahl, …".
std::string priorText(const BayesPrior& prior);

// A p-value in German notation: four decimals, small ones as "3,1e-7".
std::string pText(double p);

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
