// What the figures of the back-test and of the fairness analysis mean to a player.
#include <cmath>

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/Stats.h"
#include "lib/analyse/Verdict.h"
#include "lib/evaluation/Parts.h"
#include "lib/figures/TextTable.h"
#include "lib/output/ComparisonOutput.h"

namespace zandolor::evaluation {

namespace {

using figures::ColumnFigures;
using figures::tableNumber;

// A column's result in the sentence: "verloren 0,02467 Stücke je gesetztem Stück".
std::string result(const ColumnFigures& f, bool plural) {
    // The word carries the sign and the number is printed without it; a result of exactly 0 counts
    // as lost.
    const bool lost = f.perPiece <= 0;
    return std::string(lost ? (plural ? "verloren " : "verlor ")
                            : (plural ? "gewannen " : "gewann ")) +
           tableNumber(std::fabs(f.perPiece), 5) + " Stücke je gesetztem Stück";
}

std::string figuresOf(const ColumnTest& c) {
    return "z " + tableNumber(c.figures->z, 2) + ", p nach Holm " + analyse::pText(c.holm);
}

// What a column's corrected test says, after its result.
std::string judgement(const ColumnTest& c, bool plural) {
    // Two yardsticks meet here: z measures against the expected loss, perPiece against zero. A
    // column at -0.01 per piece can lie significantly above the expected -0.027 and still be a
    // loss, so that case must be caught before the last line speaks of more than chance explains.
    const ColumnFigures& f = *c.figures;
    if (!c.rejects()) return "; der Unterschied (" + figuresOf(c) + ") liegt im Rahmen des Zufalls";
    const std::string they = plural ? "sie verloren" : "es verlor";
    if (f.z < 0) return "; " + they + " mehr, als der Zufall erklärt (" + figuresOf(c) + ")";
    if (f.perPiece <= 0)
        return "; " + they + " weniger, als der Zufall erklärt (" + figuresOf(c) + "), aber " +
               (plural ? "sie verloren" : "es verlor") +
               ": einen Gewinn gegen die Bank zeigt das nicht";
    return "; das ist mehr, als der Zufall erklärt (" + figuresOf(c) + ")";
}

std::string correction(const std::vector<ColumnTest>& tests) {
    std::string names;
    for (const ColumnTest& c : tests) names += (names.empty() ? "" : ", ") + c.title;
    return "Geprüft zweiseitig auf dem 5 %-Niveau, Holm über " +
           (tests.size() == 1 ? std::string("die eine Spalte")
                              : "die " + std::to_string(tests.size()) + " Spalten") +
           " des Back-Tests (" + names + ").";
}

// When a column lies above the expectation and the comparison of the same games finds none.
std::string comparisonNote(const std::vector<ColumnTest>& tests,
                           const std::vector<engine::ComboFigures>* comparison) {
    // Null means that no comparison was computed. The note appears only if a column lies
    // significantly above the expectation while no combination does; a single combination that
    // beats the house edge drops it.
    if (comparison == nullptr) return "";
    bool above = false;
    for (const ColumnTest& c : tests) above = above || (c.rejects() && c.figures->z > 0);
    for (const engine::ComboFigures& c : *comparison)
        if (output::beatsHouseEdge(c)) return "";
    if (!above) return "";
    return " Der Vergleich, der die Spiele mit Geldverwaltung spielt, findet unter seinen " +
           std::to_string(comparison->size()) +
           " Kombinationen nach der Holm-Korrektur keine über der Erwartung.";
}

}  // namespace

// The tests hold pointers into `r`, so the result must outlive them; callers also compare these
// pointers to recognise the column of the games together.
std::vector<ColumnTest> columnTests(const engine::BacktestResult& r) {
    // One test per distinct set of games: the games together of a single game are its column.
    const ColumnSets sets = columnSets(r.columns);
    std::vector<ColumnTest> tests;
    std::vector<double> p;
    // Takes the first column of each distinct set, but the last column if it has the same set.
    // With a single game, columns 0 and 1 share set 0: c is first 0, then 1, and one test remains
    // instead of two. Without this step the games together would have no test of their own and
    // backtestMeaning would find no judgement for them.
    for (std::size_t s = 0; s < sets.sets.size(); ++s) {
        std::size_t c = 0;
        while (sets.setOf[c] != s) ++c;
        if (s == sets.setOf.back()) c = r.columns.size() - 1;
        // A column without stakes has no result to test; left out here, it does not enter the
        // correction and make the other tests stricter.
        if (r.figures[c].staked == 0) continue;
        tests.push_back(
            {r.columns[c].title, &r.figures[c], analyse::normalTwoSided(r.figures[c].z)});
        // `p` grows in step with `tests`, as the corrected values are assigned back by index.
        p.push_back(tests.back().p);
    }
    const std::vector<double> adjusted = analyse::holm(p);
    for (std::size_t i = 0; i < tests.size(); ++i) tests[i].holm = adjusted[i];
    return tests;
}

// The games together are reported whatever their test says, a single game only when its corrected
// test rejects. The early return covers a last column without stakes; past it, that column is sure
// to have a test, so the opening sentence gets its judgement and its full stop.
std::string backtestMeaning(const engine::BacktestResult& r,
                            const std::vector<engine::ComboFigures>* comparison) {
    const ColumnFigures& together = r.figures.back();
    if (together.staked == 0) return "Die Spiele setzten zusammen kein Stück: kein Ergebnis.";
    const std::vector<ColumnTest> tests = columnTests(r);
    std::string s = "Die Spiele zusammen ";
    s += result(together, true);
    // The expectation is negative, -1/37; the minus turns it into the amount the wheel takes,
    // 0,02703.
    s += " gegen die " + tableNumber(-figures::ExpectedPerPiece, 5) +
         ", die ein fairer Kessel nimmt";
    for (const ColumnTest& c : tests)
        if (c.figures == &together) s += judgement(c, true) + ".";
    for (const ColumnTest& c : tests)
        if (c.figures != &together && c.rejects())
            s += " " + c.title + " allein " + result(*c.figures, false) + judgement(c, false) + ".";
    return s + " " + correction(tests) + comparisonNote(tests, comparison);
}

std::string fairnessMeaning(const analyse::TableAnalysis& together) {
    return "Alle Tische zusammen: " + analyse::wheelSentence(together) + " " +
           analyse::favourableVerdict(together.favourable);
}

}  // namespace zandolor::evaluation
