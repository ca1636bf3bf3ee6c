// What the figures of each part mean, in a player's words: no test, no p-value, no z; the exact
// figures stay in the sentences of Meaning.cpp, which the window shows under "Einzelheiten".
#include <cmath>

#include "lib/analyse/Verdict.h"
#include "lib/engine/Progression.h"
#include "lib/evaluation/Parts.h"
#include "lib/figures/TextTable.h"
#include "lib/output/ComparisonOutput.h"

namespace zandolor::evaluation {

namespace {

using figures::tableNumber;
using figures::wholeNumber;

// Pieces of 100 staked: "2,47".
std::string ofHundred(double perPiece) {
    // The sign is dropped, since the words around it say lost or won: -0.02467 becomes "2,47".
    return tableNumber(std::fabs(perPiece) * 100.0, 2);
}

// How often a fair wheel gives what was seen: "in etwa 1 von 40 Fällen".
std::string howRare(double p) {
    if (p >= 0.5) return "oft, in mehr als der Hälfte der Fälle";
    // This also catches p = 0, so the division below never has a zero divisor.
    if (p < 1e-6) return "seltener als in 1 von einer Million Fällen";
    const double n = 1.0 / p;
    // The step grows with n, which leaves one or two leading digits: p = 0.023 gives n = 43.5,
    // step 10 and "1 von 40"; p = 0.0007 gives about 1,429, step 100 and 1,400.
    const double step = n < 20 ? 1 : n < 200 ? 10 : n < 2000 ? 100 : n < 20000 ? 1000 : 10000;
    return "in etwa 1 von " + tableNumber(std::round(n / step) * step) + " Fällen";
}

// What a column's corrected test says, in words.
std::string columnWords(const ColumnTest& c, const std::string& they) {
    // The same order of cases as judgement() in Meaning.cpp, so that both texts agree: chance
    // first, then worse than expected, then better but still a loss, and a real gain last.
    // Changing one order without the other would let the two contradict each other.
    if (!c.rejects())
        return " Der Unterschied zum fairen Kessel ist so klein, dass er Zufall sein kann: bei so "
               "vielen Sätzen schwankt das Ergebnis so weit.";
    if (c.figures->z < 0) return " " + they + " mehr, als Pech allein erklärt.";
    if (c.figures->perPiece <= 0)
        return " Das ist weniger Verlust, als Glück allein erklärt, aber es bleibt ein Verlust: "
               "gegen die Bank gewinnt man damit nicht.";
    return " Das ist ein Gewinn, größer als Glück allein erklärt; ob er hält, zeigt erst eine "
           "neue Permanenz.";
}

// The text begins with a space and the callers append it directly. As in Meaning.cpp, a result of
// 0 counts as lost.
std::string lossWords(double perPiece, bool plural) {
    const bool lost = perPiece <= 0;
    return std::string(plural ? (lost ? " verloren " : " gewannen ")
                              : (lost ? " verlor " : " gewann ")) +
           ofHundred(perPiece) + " von 100 gesetzten Stücken";
}

}  // namespace

// Built from the same corrected tests as backtestMeaning: the games together are judged in any
// case, a single game gets a sentence only when its test rejects. With nothing staked there is no
// yield to speak of, hence the early return.
std::string backtestPlain(const engine::BacktestResult& r) {
    const figures::ColumnFigures& together = r.figures.back();
    if (together.staked == 0) return "Die Spiele setzten in diesen Coups kein Stück.";
    std::string s = "Die Spiele zusammen setzten " + wholeNumber(together.staked) + " Stücke und" +
                    lossWords(together.perPiece, true) + "; ein fairer Kessel behält im Mittel " +
                    ofHundred(figures::ExpectedPerPiece) + " von 100 (das bringt ihm die Null).";
    // columnTests returns pointers into `r`, not into its own list, so comparing them with
    // `together` works although the tests are computed anew for each loop.
    for (const ColumnTest& c : columnTests(r))
        if (c.figures == &together) s += columnWords(c, "Sie verloren");
    for (const ColumnTest& c : columnTests(r))
        if (c.figures != &together && c.rejects())
            s += " " + c.title + " allein" + lossWords(c.figures->perPiece, false) + "." +
                 columnWords(c, "Es verlor");
    return s;
}

std::string fairnessPlain(const analyse::TableAnalysis& t) {
    const analyse::NumbersTest& n = t.numbers;
    const auto count = [&](std::int32_t k) { return wholeNumber(t.tally.counts[k]); };
    std::string s = "In " + wholeNumber(t.tally.spins) + " Coups kam jede Zahl im Mittel " +
                    tableNumber(n.expected, 1) + "-mal; am häufigsten die " +
                    std::to_string(n.hottest) + " (" + count(n.hottest) +
                    "-mal), am seltensten die " + std::to_string(n.coldest) + " (" +
                    count(n.coldest) + "-mal).";
    const analyse::WheelVerdict v = analyse::wheelVerdict(t);
    // No test at all means too few spins for even the first one; the text ends here and names the
    // number needed.
    if (v.tests.empty())
        return s + " Für eine Prüfung des Kessels sind es zu wenige Coups: die erste braucht " +
               wholeNumber(v.needed) + ".";
    // Collects the rejected tests, the first introduced by "Auffällig", later ones after a
    // semicolon. Whether it stays empty also decides which sentence follows.
    std::string found;
    for (const analyse::WheelFinding& f : v.tests)
        if (v.rejects(f))
            found += (found.empty() ? " Auffällig: " : "; ") + f.finding +
                     (f.remark.empty() ? "" : " (" + f.remark + ")");
    if (found.empty())
        s += " Keine der " + std::to_string(v.tests.size()) +
             " Prüfungen fand etwas, das ein fairer Kessel nicht ebenso oft bringt. Bewiesen ist "
             "damit nicht, dass er fair ist: kleine Abweichungen zeigen erst sehr viele Coups.";
    else
        s += found + ".";
    // A negative Monte Carlo value is taken as not computed, and the smaller of the two corrected
    // p-values steps in: with -1, 0.3 and 0.05 the p is 0.05, which howRare turns into "1 von 20".
    const double p = n.monteCarloP >= 0 ? n.monteCarloP : std::min(n.hottestHolm, n.coldestHolm);
    if (n.enough)
        s += " Dass die Zahl mit der größten Abweichung so weit von der Mitte liegt, bringt ein "
             "fairer Kessel " +
             howRare(p) + ".";
    const analyse::FavourableTest& fav = t.favourable;
    // Without enough spins for this test the text ends without a word on betting, rather than
    // saying that no number is worth it.
    if (!fav.enough) return s;
    // The yardstick is every 36th spin, because a winning single number returns 36 pieces for one
    // staked; a fair wheel brings it only every 37th.
    if (fav.favourable())
        return s + " Die " + std::to_string(fav.number) + " kam " + wholeNumber(fav.largest) +
               "-mal, öfter als jedes 36. Mal und mehr, als Zufall erklärt: ein Satz auf sie hätte "
               "sich gelohnt; ob sie es weiter tut, zeigt nur eine neue Permanenz.";
    // Names the count a number would have needed beside the one reached, so that the player sees
    // how far the best candidate fell short.
    return s +
           " Keine Zahl lohnt einen Satz: dazu müsste eine öfter als jedes 36. Mal kommen, "
           "mehr als Zufall erklärt, hier " +
           wholeNumber(fav.favourableCutOff) + "-mal oder öfter; die " +
           std::to_string(fav.number) + " kam " + wholeNumber(fav.largest) + "-mal.";
}

std::string comparisonPlain(const std::vector<engine::ComboFigures>& combos,
                            std::int64_t startingBalance) {
    // ranking() would give an empty order for no combinations, and order.front() below needs at
    // least one entry.
    if (combos.empty()) return "";
    const std::vector<std::size_t> order = engine::ranking(combos);
    const engine::ComboFigures& best = combos[order.front()];
    const auto name = [](const engine::ComboFigures& c) {
        return output::comboGames(c) + " mit " +
               std::string(engine::progressionTitle(c.progression));
    };
    // The session count is read from the best combination but stated for all, which holds as long
    // as all play the same number.
    std::string s = "Jede der " + std::to_string(combos.size()) +
                    " Kombinationen aus Spielen und Progression spielte " +
                    wholeNumber(best.sessions) + (best.sessions == 1 ? " Sitzung" : " Sitzungen") +
                    ", jede mit " + wholeNumber(startingBalance) + " Stücken begonnen.";
    std::size_t ruined = 0;
    for (const engine::ComboFigures& c : combos) ruined += c.allRuined() ? 1 : 0;
    // This relies on ranking() placing ruined combinations behind the others: if even the first is
    // ruined, all are. Tested before the yields, as no combination can be called the best then.
    if (best.allRuined())
        return s +
               " Bei allen war in jeder Sitzung das Geld aufgebraucht: keine ist die beste. Am "
               "längsten hielt " +
               name(best) + " durch, im Median " + wholeNumber(std::llround(best.medianSpins)) +
               " Coups.";
    // If the first in rank staked nothing, there is no yield per piece to report, so the text
    // stops before that sentence.
    if (best.staked == 0) return s + " Keine setzte in diesen Coups ein Stück.";
    s += " Den besten Ertrag je gesetztem Stück hatte " + name(best) + ": sie" +
         lossWords(best.perPiece, false) + "; in " + tableNumber(best.ruinShare * 100.0, 1) +
         " % ihrer Sitzungen war das Geld vorher aufgebraucht.";
    // What a player keeps of an evening: the combination with the highest median end.
    const engine::ComboFigures* keeps = &best;
    // Walks in order of rank and replaces only on a strictly higher median, so the better rank
    // wins a tie: with final medians of 950, 980 and 980 the second is kept. Ruined combinations
    // are passed over; if nothing is higher, the best by yield is named again.
    for (std::size_t i : order)
        if (!combos[i].allRuined() && combos[i].medianFinal > keeps->medianFinal)
            keeps = &combos[i];
    s += " Am meisten Geld blieb mit " + name(*keeps) + ": die Hälfte ihrer Sitzungen endete mit " +
         tableNumber(keeps->medianFinal, 0) + " Stücken oder mehr, in " +
         tableNumber(keeps->ruinShare * 100.0, 1) + " % war das Geld aufgebraucht.";
    bool beats = false;
    // Looks at all combinations, not just the best by yield, since the one that passes the test
    // need not be first in rank.
    for (const engine::ComboFigures& c : combos) beats = beats || output::beatsHouseEdge(c);
    s += beats ? " Mindestens eine Kombination verlor weniger, als Zufall erklärt (siehe "
                 "Einzelheiten)."
               : " Keine Kombination schlägt den Vorteil der Bank: jede verliert auf Dauer.";
    // Reached only when the first in rank is not ruined, so the number here is smaller than that
    // of all combinations.
    if (ruined > 0)
        s += " Bei " + std::to_string(ruined) + (ruined == 1 ? " Kombination" : " Kombinationen") +
             " war in jeder Sitzung das Geld aufgebraucht; sie stehen ohne Rang am Ende der "
             "Tabelle, geordnet nach den Coups, die sie durchhielten.";
    return s;
}

}  // namespace zandolor::evaluation
