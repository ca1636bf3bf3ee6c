/*
 * Turns the computed figures of a session into German sentences for readers without statistics.
 * Each function checks first whether its test had enough spins and otherwise names the number
 * needed, because the remaining fields are not meaningful then. Probabilities pass through
 * eveningsText, which words them as one evening in so many, so the same p reads the same in every
 * sentence. Nothing is tested here; the functions only read their arguments and build strings.
 */
#include "lib/analyse/PlainWords.h"

#include <cmath>
#include <cstdio>

#include "lib/analyse/Kelly.h"
#include "lib/analyse/Wheel.h"

namespace zandolor::analyse {

namespace {

std::string count(std::int64_t n) {
    return std::to_string(n);
}

// Rounds to the given decimals and writes a decimal comma: 2.703 becomes "2,7". The point is
// replaced afterwards because snprintf follows the C locale in force.
std::string decimal(double x, int decimals = 1) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    std::string s = buffer;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string times(std::int64_t n) {
    return count(n) + "-mal";
}

std::string arcPockets(const Arc& a) {
    std::string s;
    for (int k = 0; k < a.length; ++k) {
        if (k > 0) s += "\u2013";
        // The modulo carries an arc past the end of WheelOrder back to its beginning, so the
        // pockets appear in the order they have on the wheel.
        s += count(WheelOrder[static_cast<std::size_t>((a.start + k) % Pockets)]);
    }
    return s;
}

std::string expected(double e) {
    return "erwartet " + decimal(e) + "-mal";
}

}  // namespace

// Expects a real probability. A negative placeholder would come out as rarer than one in a
// million, so callers with a p that may still be pending test for it first.
std::string eveningsText(double p) {
    // Written as a negation so that NaN also ends up here and does not reach the division.
    if (!(p < 0.5)) return "an den meisten Abenden";
    // Catches 0 as well, before 1 / p.
    if (p < 1e-6) return "seltener als an 1 von einer Million Abenden";
    // A p of 0.03 gives 33.3 and so 1 in 33 evenings; the earlier cut-offs keep the number between
    // 2 and a million.
    return "an 1 von " + count(std::llround(1 / p)) + " Abenden";
}

std::string fairWheelClause(double p) {
    return "bei einem fairen Kessel ist das " + eveningsText(p) + " so";
}

// Says outright that too few spins speak neither for nor against a fair wheel, so that silence is
// not read as a good result.
std::string tooFewWords(std::int64_t needed) {
    return "Noch zu wenige Coups für eine Aussage: Erst ab " + count(needed) +
           " Coups können die Zahlen eine Abweichung vom fairen Kessel erkennen. Bis dahin "
           "sagen sie weder, dass der Kessel fair ist, noch, dass er es nicht ist.";
}

std::string hottestWords(const SessionFigures& f) {
    if (!f.numbers.enough)
        return "Die häufigste Zahl: erst ab " + count(f.numbers.needed) + " Coups.";
    const auto h = static_cast<std::size_t>(f.numbers.hottest);
    // The sentence is about any of the 37 numbers coming this often, so it has to use the
    // Holm-adjusted p and not the single number's own.
    return "Die " + count(f.numbers.hottest) + " kam " + times(f.tally.counts[h]) + " in " +
           count(f.tally.spins) + " Coups (" + expected(f.numbers.expected) +
           "). Dass eine der 37 Zahlen so oft kommt: " + fairWheelClause(f.numbers.hottestHolm) +
           ".";
}

std::string coldestWords(const SessionFigures& f) {
    if (!f.numbers.enough)
        return "Die seltenste Zahl: erst ab " + count(f.numbers.needed) + " Coups.";
    const auto c = static_cast<std::size_t>(f.numbers.coldest);
    return "Die " + count(f.numbers.coldest) + " kam nur " + times(f.tally.counts[c]) + " (" +
           expected(f.numbers.expected) +
           "). Dass eine der 37 Zahlen so selten kommt: " + fairWheelClause(f.numbers.coldestHolm) +
           ".";
}

// arcP comes from outside because SectorTest carries no p-value. A negative one means it is not
// there yet, and the sentence then says it is being calculated while still showing count and
// expectation.
std::string arcWords(const SessionFigures& f, double arcP) {
    if (!f.sectors.enough)
        return "Der häufigste Bogen des Kessels: erst ab " + count(f.sectors.needed) + " Coups.";
    const Arc& a = f.sectors.best;
    const std::string what =
        a.length == 1 ? "Das Fach " + arcPockets(a)
                      : "Die " + count(a.length) + " Fächer " + arcPockets(a) + " nebeneinander";
    std::string s = what + " im Kessel kamen zusammen " + times(a.count) + " (" +
                    expected(a.expected) + "). Dass irgendein Bogen so oft kommt: ";
    return s + (arcP < 0 ? "wird berechnet …" : fairWheelClause(arcP) + ".");
}

std::string longestWords(const SessionFigures& f) {
    // The only condition is that there is at least one spin; unlike the other tests this one has
    // no minimum number.
    if (f.tally.spins == 0) return "Die am längsten fehlende Zahl: noch keine Coups.";
    const LongestAbsence& l = f.longest;
    return "Die " + count(l.number) + " fehlt seit " + count(l.spins) +
           " Coups. So lange fehlt die am längsten fehlende Zahl bei einem fairen Kessel " +
           eveningsText(l.pValue) + "; an jedem zweiten Abend höchstens " + count(l.fairMedian) +
           " Coups.";
}

std::string historyWords(const SessionFigures& f) {
    const AbsenceTest& a = f.history;
    if (!a.enough) return "Die längste Lücke der Sitzung: erst ab " + count(a.needed) + " Coups.";
    return "Die längste Lücke der Sitzung: " + count(a.longest) + " Coups ohne die " +
           count(a.number) + ". So lange Lücken hat ein fairer Kessel " + eveningsText(a.pValue) +
           "; an jedem zweiten Abend ist die längste höchstens " + count(a.typical) +
           " Coups lang.";
}

// Returns a fragment, not a sentence. pValue is read only after enough, since division() leaves it
// unset otherwise.
std::string divisionWords(const CategoryTest& c) {
    if (!c.enough) return "zu wenige Coups";
    return "so weit ab " + eveningsText(c.pValue);
}

std::string favourableWords(const FavourableTest& t) {
    if (!t.enough)
        return "Ob eine Zahl einen Einsatz wert ist, lässt sich erst ab " + count(t.needed) +
               " Coups sagen.";
    // Enough spins alone do not suffice: until the simulated p exists there is no verdict either
    // way. This has to come before the use of t.p().
    if (t.monteCarloP < 0) return "Ob eine Zahl einen Einsatz wert ist: wird berechnet …";
    const std::string often = "Die " + count(t.number) + " kam " + times(t.largest) + ". ";
    const std::string chance =
        "Dass die häufigste Zahl so oft kommt, wenn keine Zahl mehr "
        "einbringt, als sie kostet: " +
        fairWheelClause(t.p()) + ".";
    // Count and chance are worded the same in both outcomes; only the verdict differs. The bar is
    // one in 36, not the fair one in 37, because a winning number returns 36 pieces including the
    // stake, so a stake only breaks even at 1/36.
    if (t.favourable())
        return often + chance + " Die " + count(t.number) +
               " kann einen Einsatz wert sein: Sie kommt öfter als einmal in 36 Coups, und dann "
               "bringt "
               "ein Einsatz auf sie mehr ein, als er kostet.";
    return often + chance + " Keine Zahl ist nachweislich einen Einsatz wert.";
}

// Both probabilities are shares from 0 to 1: a posterior of 0.9734 reads "97,3" and a prior of
// 0.5, without decimals, "50".
std::string bayesWords(const BayesView& b) {
    if (!b.enough) return "Wie sicher der Kessel fair ist: erst ab " + count(b.needed) + " Coups.";
    return "Nach diesen Coups ist der Kessel mit " + decimal(100 * b.posteriorFair) +
           " % Wahrscheinlichkeit fair (vor der Sitzung angenommen: " +
           decimal(100 * b.prior.priorFair, 0) + " %).";
}

// The spin minimum is taken from the Bayes view and the stake from the Kelly view, so both must
// come from the same session.
std::string kellyWords(const BayesView& b, const KellyView& k) {
    if (!b.enough) return "Was ein Einsatz bringt: erst ab " + count(b.needed) + " Coups.";
    const KellyStake& s = k.best;
    // A growth of 0 or NaN also counts as not worth a stake.
    if (!(s.growth > 0))
        return "Kein Einsatz lohnt sich: Auch auf die aussichtsreichste Zahl verliert ein "
               "Einsatz auf Dauer.";
    // A fraction of 0.0042 reads "0,42" per cent. Two decimals are used because sensible stakes
    // can be well below one per cent.
    return "Wer dieser Rechnung glaubt, setzt auf die " + count(s.number) + " höchstens " +
           decimal(100 * s.fraction, 2) + " % seines Geldes je Coup, vorsichtiger die Hälfte.";
}

std::string absenceChanceWords(double chance) {
    const double percent = 100 * chance;
    // With one decimal, a chance of 0.0004 would be shown as "0,0" and look impossible, so
    // anything below 0.1 per cent is put as a bound.
    return "in " + (percent < 0.1 ? std::string("unter 0,1") : decimal(percent)) + " % der Fälle";
}

}  // namespace zandolor::analyse
