#pragma once

// The verdict on a wheel's fairness in one German sentence, derived from every test of the
// table that asks whether the wheel is fair, after Holm's correction over those tests, naming
// each test that rejects.

#include <string>
#include <vector>

#include "lib/analyse/Analysis.h"

namespace zandolor::analyse {

// One test of the wheel the verdict summarises.
struct WheelFinding {
    std::string name;     // in the list of the tests corrected: "Paare"
    std::string finding;  // what a rejection says: "die Wiederholungen derselben Zahl sind …"
    std::string figures;  // the table's figures behind it: "2,773 % statt 2,703 %"
    std::string remark;   // what else may explain it, or nothing
    double p = 1;         // as the table shows it
    double holm = 1;      // corrected over every test of the verdict
};

struct WheelVerdict {
    std::vector<WheelFinding> tests;  // the tests with a p-value, in the order of the table
    std::int64_t needed = 0;          // when no test had enough spins: how many the first wants

    bool rejects(const WheelFinding& t) const { return t.holm < FavourableAlpha; }
};

// The tests of the fairness of the wheel of one table: the counts of the numbers (chi-square),
// the largest |z| of a number (Monte Carlo, else Holm over the 37), the hottest sector (only
// with Monte Carlo), the five divisions (chances, dozens, columns), the runs of red/black and
// even/odd, the immediate repeats, the successive pairs and the longest absence; Holm over
// those with enough spins.
WheelVerdict wheelVerdict(const TableAnalysis& t);

// "Kein Test des Kessels …" or the findings that reject, with the tests corrected named, e.g.
// "Die Wiederholungen derselben Zahl sind häufiger, als ein fairer Kessel sie bringt (2,773 %
// statt 2,703 %; p nach Holm 3,6e-17); das kann auch an doppelt erfassten Coups der
// Aufzeichnung liegen. Die übrigen 11 Tests …".
// With `nameTests` false the tests corrected are only counted ("Holm über die 13 Tests des
// Kessels"), for a report that names them once (WheelTestNames).
std::string wheelSentence(const TableAnalysis& t, bool nameTests = true);

// Every test wheelVerdict() may correct over, in its order.
inline constexpr const char* WheelTestNames =
    "Zahlen, größtes |z|, Sektor (nur mit Monte Carlo), Rot/Schwarz, Pair/Impair, Manque/Passe, "
    "Dutzende, Kolonnen, Serien Rot/Schwarz, Serien Pair/Impair, Wiederholungen, Paare, "
    "Abwesenheit";

}  // namespace zandolor::analyse
