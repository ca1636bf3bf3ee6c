#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "lib/engine/Comparison.h"
#include "lib/figures/Printout.h"

namespace zandolor::output {

using engine::ComboFigures;

// What the comparison played, for its heading.
struct CompareInfo {
    std::string played;  // e.g. "Back-Test: 4.058.755 Coups in 1 Sitzung"
    std::int64_t startingBalance = 0;
    bool credit = false;  // ruin: a balance of 0 or less rather than a stake it cannot cover
};

// Whether a combination beats the house edge: its result per piece lies above -1/37 and its
// Holm-corrected p-value below 5 %.
bool beatsHouseEdge(const ComboFigures& c);

// The sentence that says whether any combination beats the house edge.
std::string verdict(const std::vector<ComboFigures>& combos);

// "Zandolor + Favoriten"
std::string comboGames(const ComboFigures& c);

// The ranked table of the combinations with its heading, its notes and the verdict, and its
// print.
figures::Printout comparisonReport(const std::vector<ComboFigures>& combos,
                                   const CompareInfo& info);
void printComparison(std::ostream& out, const std::vector<ComboFigures>& combos,
                     const CompareInfo& info);

// {"combinations": [{"rank": 1, "games": [...], "progression": "...", ...}, ...],
//  "beatsHouseEdge": false}
nlohmann::ordered_json comparisonJson(const std::vector<ComboFigures>& combos);

}  // namespace zandolor::output
