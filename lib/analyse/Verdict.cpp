/*
 * Gathers a table's test results into findings, corrects their p-values together and words the
 * outcome in German. wheelVerdict sends one Collector through numberTests, divisionTests and
 * sequenceTests, and done applies holm to what was collected. wheelSentence then writes out the
 * findings that reject and sums up the others. A finding's text is composed before it is known
 * whether its test rejects, so it is worded as a deviation in any case. The order of the add calls
 * sets the order of the findings in the list and in the sentence.
 */
#include "lib/analyse/Verdict.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/Stats.h"
#include "lib/figures/TextTable.h"

namespace zandolor::analyse {

namespace {

using figures::tableNumber;

std::string more(double z) {
    return z > 0 ? "häufiger" : "seltener";
}

// Keeps the findings of tests with enough spins. From the others it keeps just the smallest number
// of spins that would suffice, with needed 0 standing for none noted yet.
class Collector {
  public:
    void add(const Enough& test, WheelFinding f) {
        if (test.enough)
            verdict_.tests.push_back(std::move(f));
        else if (verdict_.needed == 0 || test.needed < verdict_.needed)
            verdict_.needed = test.needed;
    }
    // Call once, after the last add: the correction depends on how many tests there are, and the
    // verdict is moved out. needed is reset as soon as one test had enough spins, so it is nonzero
    // only with an empty list.
    WheelVerdict done() {
        std::vector<double> p;
        for (const WheelFinding& f : verdict_.tests) p.push_back(f.p);
        const std::vector<double> adjusted = holm(p);
        for (std::size_t i = 0; i < adjusted.size(); ++i) verdict_.tests[i].holm = adjusted[i];
        if (!verdict_.tests.empty()) verdict_.needed = 0;
        return std::move(verdict_);
    }

  private:
    WheelVerdict verdict_;
};

void numberTests(const TableAnalysis& t, Collector& c) {
    const NumbersTest& n = t.numbers;
    c.add(n, {"Zahlen", "die Zahlen fallen ungleicher, als ein fairer Kessel sie bringt",
              "Chi-Quadrat " + tableNumber(n.chiSquare, 1), "", n.pValue});
    // The larger deviation in either direction is reported, the hottest number on a tie. With z
    // 2.1 for the hottest and -3.0 for the coldest, the coldest is taken.
    const bool hot = std::fabs(n.z[n.hottest]) >= std::fabs(n.z[n.coldest]);
    const std::int32_t number = hot ? n.hottest : n.coldest;
    // A negative monteCarloP stands for no simulated p-value; the Holm p-value of the chosen
    // number then takes its place.
    c.add(n, {"größtes |z|",
              "die " + std::to_string(number) + " fällt " + more(n.z[number]) +
                  ", als ein fairer Kessel sie bringt",
              "z " + tableNumber(n.z[number], 2), "",
              n.monteCarloP >= 0 ? n.monteCarloP : (hot ? n.hottestHolm : n.coldestHolm)});
    const SectorTest& s = t.sectors;
    if (s.monteCarloP >= 0)  // without Monte Carlo the table has no p-value of the sector
        c.add(s, {"Sektor",
                  "der Sektor " + arcName(s.best.start, s.best.length) +
                      " trifft häufiger, als ein fairer Kessel es erwarten lässt",
                  "z " + tableNumber(s.best.z, 2), "", s.monteCarloP});
}

// The last label is left out, so labels A, B, C give "A/B". With more than three labels the name
// comes from the key, and a key other than dutzende reads Kolonnen.
std::string divisionName(const CategoryTest& k) {
    std::string s;
    for (std::size_t i = 0; i + 1 < k.labels.size(); ++i) s += (i == 0 ? "" : "/") + k.labels[i];
    return k.labels.size() > 3 ? (k.key == "dutzende" ? "Dutzende" : "Kolonnen") : s;
}

void divisionTests(const TableAnalysis& t, Collector& c) {
    for (const CategoryTest& k : t.categories) {
        std::string classes;
        // Here the last label is kept: A, B, C read "A, B und C".
        for (std::size_t i = 0; i < k.labels.size(); ++i)
            classes += (i == 0 ? "" : i + 1 == k.labels.size() ? " und " : ", ") + k.labels[i];
        c.add(k, {divisionName(k), classes + " fallen ungleicher, als ein fairer Kessel sie bringt",
                  "Chi-Quadrat " + tableNumber(k.chiSquare, 2), "", k.pValue});
    }
    // More runs than expected mean more changes between the two kinds, so a positive z reads
    // "häufiger".
    auto runs = [&](const RunsTest& r, const std::string& a, const std::string& b) {
        c.add(r, {"Serien " + a + "/" + b,
                  a + " und " + b + " wechseln " + more(r.z) +
                      ", als ein fairer Kessel es erwarten lässt",
                  "Serien z " + tableNumber(r.z, 2), "", r.pValue});
    };
    runs(t.redBlack, "Rot", "Schwarz");
    runs(t.evenOdd, "Pair", "Impair");
}

void sequenceTests(const TableAnalysis& t, Collector& c) {
    const RepeatsTest& r = t.repeats;
    // A spin recorded twice adds a repeat, so the remark goes with an excess of repeats and not
    // with a shortage.
    c.add(r, {"Wiederholungen",
              "die Wiederholungen derselben Zahl sind " + more(r.z) +
                  ", als ein fairer Kessel sie bringt",
              tableNumber(r.share * 100, 3) + " % statt " + tableNumber(100.0 / Pockets, 3) + " %",
              r.z > 0 ? "das kann auch an doppelt erfassten Coups der Aufzeichnung liegen" : "",
              r.pValue});
    c.add(t.pairs,
          {"Paare", "die Zahl nach einer Zahl hängt von dieser ab",
           "Paare 37 × 37, Chi-Quadrat " + tableNumber(t.pairs.chiSquare, 2), "", t.pairs.pValue});
    const AbsenceTest& a = t.absence;
    c.add(a, {"Abwesenheit",
              "die " + std::to_string(a.number) +
                  " blieb länger aus, als ein fairer Kessel es erwarten lässt",
              figures::wholeNumber(a.longest) + " Coups, fair im Median " +
                  figures::wholeNumber(a.typical),
              "", a.pValue});
}

// A corrected p-value; one too small for a double is said to be so.
std::string holmText(double p) {
    return p > 0 ? "p nach Holm " + pText(p) : std::string("p nach Holm unter 1e-300");
}

std::string upperFirst(std::string s) {
    // toupper is defined for unsigned char values and EOF, so a char that may be negative has to
    // be cast first.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string corrected(const WheelVerdict& v, bool nameTests) {
    std::string names;
    for (const WheelFinding& f : v.tests) names += (names.empty() ? "" : ", ") + f.name;
    const std::size_t n = v.tests.size();
    return "Holm über " +
           (n == 1 ? std::string("den einen Test") : "die " + std::to_string(n) + " Tests") +
           " des Kessels" + (nameTests ? ": " + names : std::string());
}

}  // namespace

WheelVerdict wheelVerdict(const TableAnalysis& t) {
    Collector c;
    numberTests(t, c);
    divisionTests(t, c);
    sequenceTests(t, c);
    return c.done();
}

std::string wheelSentence(const TableAnalysis& t, bool nameTests) {
    const WheelVerdict v = wheelVerdict(t);
    // Without this return an empty list would count no rejections and read as a wheel that no test
    // speaks against.
    if (v.tests.empty())
        return "Zu wenige Coups, um den Kessel zu beurteilen (nötig " +
               figures::wholeNumber(v.needed) + ").";
    std::string s;
    double smallest = 1;
    std::size_t rejected = 0;
    for (const WheelFinding& f : v.tests) {
        smallest = std::min(smallest, f.holm);
        if (!v.rejects(f)) continue;
        ++rejected;
        // Each finding ends with a full stop and a space, so the closing sentence can follow
        // directly.
        s += upperFirst(f.finding) + " (" + f.figures + ", " + holmText(f.holm) + ")" +
             (f.remark.empty() ? "" : "; " + f.remark) + ". ";
    }
    if (rejected == 0)
        return "Kein Test spricht gegen einen fairen Kessel (kleinstes " + holmText(smallest) +
               "; " + corrected(v, nameTests) + ").";
    const std::size_t rest = v.tests.size() - rejected;
    if (rest == 0) return s + "Das sind alle Tests (" + corrected(v, nameTests) + ").";
    return s +
           (rest == 1 ? std::string("Der übrige Test liegt")
                      : "Die übrigen " + std::to_string(rest) + " Tests liegen") +
           " im Rahmen des Zufalls (" + corrected(v, nameTests) + ").";
}

}  // namespace zandolor::analyse
