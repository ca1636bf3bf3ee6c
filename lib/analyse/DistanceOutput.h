#pragma once

// The distance test of the wheel (Distance.h) in words and as JSON, for zandolor-replay
// --analyse and the window "Statistik": one plain sentence, then the figures.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/Distance.h"
#include "lib/figures/Printout.h"

namespace zandolor::analyse {

// The level below which the distances count as beyond chance.
inline constexpr double DistanceAlpha = 0.05;

// Said wherever the distances are shown.
inline constexpr const char* DistanceAssumption =
    "Der Test nimmt einen Croupier und eine Drehzahl des Kessels an: Die Coups sagen nicht, wann "
    "der Croupier wechselt, ein Wechsel mischt zwei Handschriften; von einem Tisch zum nächsten "
    "wird kein Abstand gezählt.";

// "Abstand 5", "Abstände 3 bis 7", "Abstände 35 bis 1 (über 0)".
std::string distanceArcName(const Arc& a);
// The plain sentence: "Der Abstand im Kessel von einem Ergebnis zum nächsten …".
std::string distanceSentence(const DistanceTest& d);
// The figures for experts: the chi-square and the hottest arc with their p-values ("-" for the
// arc's Monte-Carlo p-value without replicates).
std::string distanceFigures(const DistanceTest& d);

// The lines of the text output: a heading, per table its sentence and its figures, the
// assumption.
void distanceLines(figures::Printout& text, const std::vector<TableAnalysis>& tables);

// {"enough", "needed"?, "distances", "counts", "expected", "chiSquare", "degrees",
//  "chiSquareP", "hottestArc": {"from", "length", "count", "expected", "z", "p"}, "pCombined"}
nlohmann::ordered_json distanceJson(const DistanceTest& d);

}  // namespace zandolor::analyse
