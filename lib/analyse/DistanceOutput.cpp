/*
 * Turns a finished distance test into German text and JSON and computes no statistics beyond a
 * doubled p-value. The printed report takes a sentence and a line of figures for each table and
 * closes with the assumption behind the test; the JSON is built separately from the same struct.
 * Text and JSON both look at `enough` first and leave the p-values and the hottest arc unread
 * while it is false. A negative Monte-Carlo p-value means there were no replicates.
 */
#include "lib/analyse/DistanceOutput.h"

#include "lib/analyse/AnalysisText.h"
#include "lib/figures/TextTable.h"

namespace zandolor::analyse {

namespace {

using figures::tableNumber;
using figures::wholeNumber;

// The last distance in the arc, inclusive, wrapping past the highest distance to 0: start 35 and
// length 4 give (35 + 4 - 1) % 37 = 1.
int lastOf(const Arc& a) {
    return (a.start + a.length - 1) % Pockets;
}

}  // namespace

std::string distanceArcName(const Arc& a) {
    if (a.length == 1) return "Abstand " + std::to_string(a.start);
    std::string name = "Abstände " + std::to_string(a.start) + " bis " + std::to_string(lastOf(a));
    // A last distance below the start means that the arc wrapped, so "35 bis 1" needs the hint to
    // be readable.
    if (lastOf(a) < a.start) name += " (über 0)";
    return name;
}

std::string distanceSentence(const DistanceTest& d) {
    const std::string start = "Der Abstand im Kessel von einem Ergebnis zum nächsten";
    if (!d.enough)
        return start + " sagt erst ab " + wholeNumber(d.needed) +
               " Coups etwas über den Croupier; bis dahin lässt sich eine Häufung weder als "
               "Zufall noch als Handschrift erkennen.";
    if (d.combinedP() >= DistanceAlpha)
        return start +
               " verteilt sich so, wie es ein fairer Kessel erwarten lässt: Keine Handschrift "
               "des Croupiers ist zu erkennen.";
    std::string s = start + " ist ungleicher verteilt, als der Zufall es erklärt";
    const Arc& a = d.hottest;
    // The arc is named only if it is significant by itself. Its p-value is doubled because it is
    // one of two tests beside the chi-square: 0.03 becomes 0.06, and the sentence then stays
    // general even though the combined p-value was below the level.
    if (d.monteCarloP >= 0 && d.monteCarloP * 2 < DistanceAlpha) {
        s += std::string(a.length == 1 ? ": Der " : ": Die ") + distanceArcName(a);
        s += std::string(a.length == 1 ? " kommt " : " kommen ") + wholeNumber(a.count) +
             "-mal vor statt " + tableNumber(a.expected, 1) + "-mal";
        // Steps from the arc's start up to distance 0; below the length, the arc contains 0. Start
        // 35 needs 2 steps, so length 4 covers it; start 5 needs 32. The outer modulo makes start
        // 0 need none.
        if ((Pockets - a.start) % Pockets < a.length)
            s += " (Abstand 0 heißt: dieselbe Zahl noch einmal)";
    }
    return s +
           ". Das kann eine Handschrift des Croupiers sein, doppelt erfasste Coups oder ein "
           "seltener Zufall.";
}

std::string distanceFigures(const DistanceTest& d) {
    if (!d.enough) return "zu wenige Coups (" + wholeNumber(d.needed) + ")";
    const Arc& a = d.hottest;
    return "Chi-Quadrat " + tableNumber(d.chiSquare, 1) + " (36 FG, p " + pText(d.pValue) +
           "); häufigster Bogen: " + distanceArcName(a) + ", " + wholeNumber(a.count) +
           "-mal statt " + tableNumber(a.expected, 1) + " (z " + tableNumber(a.z, 2) +
           ", p Monte Carlo für alle Bögen " +
           (d.monteCarloP < 0 ? std::string("-") : pText(d.monteCarloP)) +
           "); beide zusammen (Bonferroni) p " + pText(d.combinedP());
}

void distanceLines(figures::Printout& text, const std::vector<TableAnalysis>& tables) {
    text.line("Abstand im Kessel (Fächer im Uhrzeigersinn vom einen Ergebnis zum nächsten):");
    for (const TableAnalysis& t : tables) {
        text.line("  " + t.name + ": " + distanceSentence(t.distance));
        text.line("    " + distanceFigures(t.distance));
    }
    text.line("  " + std::string(DistanceAssumption));
}

nlohmann::ordered_json distanceJson(const DistanceTest& d) {
    nlohmann::ordered_json j;
    j["enough"] = d.enough;
    if (!d.enough) j["needed"] = d.needed;
    j["distances"] = d.distances;
    j["counts"] = d.counts;
    // With too few spins the test's keys are absent rather than null, so a reader of the JSON has
    // to check "enough" first.
    if (!d.enough) return j;
    using Json = nlohmann::ordered_json;
    // Keeps the -1 marker out of the JSON, where it could be taken for a number.
    const auto p = [](double x) { return x < 0 ? Json(nullptr) : Json(x); };
    j["expected"] = d.expected;
    j["chiSquare"] = d.chiSquare;
    j["degrees"] = Pockets - 1;
    j["chiSquareP"] = d.pValue;
    j["hottestArc"] = {{"from", d.hottest.start},  {"length", d.hottest.length},
                       {"count", d.hottest.count}, {"expected", d.hottest.expected},
                       {"z", d.hottest.z},         {"p", p(d.monteCarloP)}};
    j["pCombined"] = d.combinedP();
    return j;
}

}  // namespace zandolor::analyse
