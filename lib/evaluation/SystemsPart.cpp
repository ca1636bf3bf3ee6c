// The part "Eigene Systeme": the player's systems compared on the files as `zandolor-replay
// --permanence FILE... --system FILE... --compare` compares them, with a sentence per system in a
// player's words and the statistical figures for "Einzelheiten".
#include "lib/analyse/AnalysisText.h"
#include "lib/engine/Backtest.h"
#include "lib/evaluation/Parts.h"
#include "lib/evaluation/SystemTest.h"
#include "lib/figures/TextTable.h"

namespace zandolor::evaluation {

namespace {

using figures::tableNumber;

// Takes a share, not a percentage: 0.027 becomes 2.7 with one decimal.
std::string percent(double share) {
    return tableNumber(share * 100.0, 1) + " %";
}

std::string quoted(const std::string& name) {
    return "„" + name + "“";
}

}  // namespace

// Plays the comparison once and derives the report, the JSON and both German texts from that one
// result, so their figures cannot disagree. The two Progress objects share the watcher but count
// in different units, kB for the reading and Coups for the play.
SystemsPart systemsPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                        FileReads& reads) {
    base::Progress reading(watcher, "kB");
    engine::PermanenceReader reader(permanenceFiles(request, true, reads), &reading);
    engine::PermanenceSpins spins(reader);
    base::Progress played(watcher, "Coups");
    // `variants` stays false because the request's systems are compared as systems in their own
    // right; testSystem sets it for the variants of a single system.
    const output::ComparisonSettings settings{
        .games = {}, .threads = request.threads, .variants = false, .progress = &played};
    SystemsPart part;
    part.comparison = output::compareSystems(request.systems, spins, settings);
    part.text = output::systemComparisonReport(part.comparison);
    part.json = output::systemComparisonJson(part.comparison);
    part.meaning = systemsMeaning(part.comparison);
    part.plain = systemsPlain(part.comparison);
    return part;
}

// Joins one verdict per system into running text, with a space before each sentence but the first.
std::string systemsPlain(const output::SystemComparison& c) {
    std::string s;
    for (const output::ComparedRow& row : c.rows) {
        // A negative index marks a row that is not one of the player's systems; it gets no
        // sentence.
        if (row.system < 0) continue;
        s += (s.empty() ? "" : " ") + quoted(row.name) + ": " + systemVerdict(row, false);
        // Without stakes the verdict already says that there is nothing to judge, so ruin and
        // drawdown are left out.
        if (row.staked > 0)
            s += " In " + percent(row.ruinShare) +
                 " der Sitzungen war das Geld aufgebraucht; im Median fiel der Saldo einer "
                 "Sitzung um bis zu " +
                 tableNumber(row.medianDrawdown, 0) + " Stücke.";
    }
    if (c.overfitting) s += " " + output::overfittingSentence(*c.overfitting, c.systems);
    return s;
}

// Goes over the same rows as systemsPlain but gives the result per piece as a plain number with
// five decimals, so -2.7 % there reads about -0.02703 here. Rows without stakes are listed as
// well.
std::string systemsMeaning(const output::SystemComparison& c) {
    std::string s;
    std::size_t tested = 0;
    for (const output::ComparedRow& row : c.rows) {
        if (row.system < 0) continue;
        // Counted after the skip, so that the closing sentence on the Holm correction names only
        // the player's systems.
        ++tested;
        s += (s.empty() ? "" : " ") + quoted(row.name) + ": " + tableNumber(row.perPiece, 5) +
             " Stücke je gesetztem Stück (95 %-Intervall " + tableNumber(row.low, 5) + " bis " +
             tableNumber(row.high, 5) + ") gegen seine Erwartung von " +
             tableNumber(row.expectedPerPiece, 5) + ", z " + tableNumber(row.z, 2) +
             ", p nach Holm " + analyse::pText(row.pHolm) + "; ruiniert in " +
             percent(row.ruinShare) + " der Sitzungen, Median des größten Rückgangs " +
             tableNumber(row.medianDrawdown, 1) + " Stücke.";
    }
    // The number picks the German form: one gives "das eine System", three give "die 3 Systeme".
    return s +
           " Geprüft einseitig auf dem 5 %-Niveau gegen die Erwartung jedes Systems, Holm über " +
           (tested == 1 ? std::string("das eine System")
                        : "die " + std::to_string(tested) + " Systeme") +
           " (" + c.played + ").";
}

}  // namespace zandolor::evaluation
