/*
 * Puts a finished SystemComparison into German text and into JSON; the statistics are taken as
 * they are. Both outputs list the rows in the order of c.ranking and share verdictOf and
 * overfittingSentence, so their wording cannot drift apart. The sentences about overfitting are
 * built from one pattern, with the forms of Words put in for systems or for variants.
 */
#include "lib/figures/TextTable.h"
#include "lib/output/SystemComparison.h"
#include "lib/output/SystemOutput.h"

namespace zandolor::output {

using figures::tableNumber;

namespace {

// Takes a share and not a percentage: 0.05 is passed on as 5.
std::string percent(double share, int decimals = 1) {
    return tableNumber(share * 100.0, decimals) + " %";
}

// The words for systems (das System, es) and for the variants of one (die Variante, sie).
struct Words {
    const char* plural;  // "Systemen"
    const char* the;     // "das"
    const char* The;     // "Das"
    const char* it;      // "es"
    const char* one;     // "System"
    const char* none;    // "keines"
};

// The strings are matched to the fields of Words by position, so both lists must keep the order of
// the struct. The plural is the dative, because it follows "Von" and a number.
Words wordsFor(bool variants) {
    return variants ? Words{"Varianten", "die", "Die", "sie", "Variante", "keine"}
                    : Words{"Systemen", "das", "Das", "es", "System", "keines"};
}

// The order of the checks matters: with a negative index nothing was chosen and there is no name
// to print, and without enough stakes on the second half there is a name but no result. Only the
// last case prints the figures of h.rest.
std::string holdoutSentence(const analyse::VariantHoldout& h, const Words& w) {
    if (h.index < 0) return "Auf der ersten Hälfte der Coups setzte " + std::string(w.none) + ".";
    // Ends with the comma that closes the inserted name, so either continuation has to go on with
    // the verb.
    const std::string chosen =
        std::string(w.The) + " auf der ersten Hälfte der Coups beste, „" + h.chosen + "“,";
    if (!h.enough) return chosen + " setzte auf der zweiten Hälfte nichts.";
    return chosen + " brachte auf der zweiten Hälfte, auf der " + w.it +
           " nicht ausgewählt wurde, " + percent(h.rest.perPiece) +
           " je Stück (95 %: " + percent(h.rest.low) + " bis " + percent(h.rest.high) +
           ", Erwartung " + percent(h.rest.expected) +
           "); mindestens so gut schneidet auch durch Zufall ab, wer nur die Erwartung hat: mit " +
           percent(h.pValue, 0) + " Wahrscheinlichkeit.";
}

// The share refers to the decided splits, not to all combinations: a pbo of 0.42 with 12870
// decided reads "In 42 % der 12.870 Aufteilungen". Where no split decided anything there is no
// share to print, hence the early return.
std::string pboSentence(const analyse::Overfitting& o, const Words& w) {
    if (!o.enough)
        return "Keine Aufteilung der Coups in zwei Hälften entschied etwas, weil zu wenig gesetzt "
               "wurde.";
    return "In " + percent(o.pbo, 0) + " der " + figures::wholeNumber(o.decided) +
           " Aufteilungen der Coups in zwei Hälften war " + w.the + " in der einen Hälfte beste " +
           w.one +
           " in der anderen nur Mittelmaß oder schlechter: so wahrscheinlich ist es, dass der "
           "Rückblick die Auswahl schönt (Überanpassung). Im Mittel brachte " +
           w.it + " " + percent(o.degradation.meanIn) + " je Stück in der Hälfte, auf der " + w.it +
           " gewählt wurde, und " + percent(o.degradation.meanOut) + " in der anderen.";
}

// Five decimals, as in the columns for result and expectation, so that a reader can see whether
// the expectation lies inside the interval.
std::string interval(const ComparedRow& r) {
    std::string s = "[";
    s += tableNumber(r.low, 5);
    s += "; ";
    s += tableNumber(r.high, 5);
    s += ']';
    return s;
}

figures::TextTable rankingTable(const SystemComparison& c) {
    figures::TextTable table({"Rang  System", "Ergebnis je Stück", "95 %-Konfidenzintervall",
                              "Erwartung je Stück", "p (Holm)", "Ruin", "Sitzungen",
                              "Endsaldo Median", "5 %", "95 %", "Rückgang Median",
                              "Gesetzte Stücke"});
    int rank = 0;
    for (const std::size_t i : c.ranking) {
        const ComparedRow& r = c.rows[i];
        // Rank and name share the first column. Padding the rank to six characters, the width of
        // "Rang  " in the heading, lines the names up: "1." gets four spaces and "10." three.
        std::string label = std::to_string(++rank) + ".";
        label.resize(6, ' ');
        // The cells must follow the order of the headings above. Stakes show a decimal only when
        // they are not whole: 120 has none, 120.5 has one.
        table.addRow(
            {label + r.name, tableNumber(r.perPiece, 5), interval(r),
             tableNumber(r.expectedPerPiece, 5), tableNumber(r.pHolm, 4), percent(r.ruinShare, 2),
             figures::wholeNumber(r.sessions), tableNumber(r.medianFinal, 1),
             tableNumber(r.p5Final, 1), tableNumber(r.p95Final, 1),
             tableNumber(r.medianDrawdown, 1),
             tableNumber(
                 r.staked,
                 r.staked == static_cast<double>(static_cast<std::int64_t>(r.staked)) ? 0 : 1)});
    }
    return table;
}

// Names the winners in ranking order, so the best result per piece comes first. The row count in
// the sentence is the number of p-values that went into the Holm correction.
std::string verdictOf(const SystemComparison& c) {
    std::string winners;
    for (const std::size_t i : c.ranking)
        if (c.rows[i].beatsExpectation())
            winners += (winners.empty() ? "„" : ", „") + c.rows[i].name + "“";
    const std::string n = std::to_string(c.rows.size());
    if (winners.empty())
        return "Nach der Holm-Korrektur über " + n +
               " Zeilen liegt keine auf dem 5 %-Niveau über ihrer Erwartung: auf diesen Coups "
               "schlägt nichts den Bankvorteil.";
    return "Nach der Holm-Korrektur über " + n +
           " Zeilen liegen auf dem 5 %-Niveau über ihrer Erwartung: " + winners + ".";
}

nlohmann::ordered_json rowJson(const ComparedRow& r, int rank) {
    nlohmann::ordered_json j;
    j["rank"] = rank;
    j["name"] = r.name;
    // The index points into the "systems" array of the same JSON, which keeps the given order
    // while the rows here are ranked. A game row has no such entry and is described by its games
    // and progression instead.
    if (r.system >= 0) {
        j["system"] = r.system;
    } else {
        nlohmann::ordered_json games = nlohmann::ordered_json::array();
        for (const Game g : r.games.games()) games.push_back(gameKey(g));
        j["games"] = std::move(games);
        j["progression"] = engine::progressionKey(r.progression);
    }
    j["sessions"] = r.sessions;
    j["staked"] = r.staked;
    j["perPiece"] = r.perPiece;
    j["perPieceLow95"] = r.low;
    j["perPieceHigh95"] = r.high;
    j["expectedPerPiece"] = r.expectedPerPiece;
    j["z"] = r.z;
    j["pValue"] = r.pValue;
    j["pValueHolm"] = r.pHolm;
    j["beatsExpectation"] = r.beatsExpectation();
    j["ruinShare"] = r.ruinShare;
    j["medianFinalBalance"] = r.medianFinal;
    j["finalBalanceP5"] = r.p5Final;
    j["finalBalanceP95"] = r.p95Final;
    j["medianMaxDrawdown"] = r.medianDrawdown;
    return j;
}

// Shared by "best" and "holdout"; the callers add the name or the choice afterwards.
nlohmann::ordered_json pieceJson(const analyse::PieceTest& t) {
    return {{"perPiece", t.perPiece},
            {"perPieceLow95", t.low},
            {"perPieceHigh95", t.high},
            {"expectedPerPiece", t.expected},
            {"pValue", t.pValue}};
}

}  // namespace

// systems must be the list that the check was made from, in the same order, because check.best is
// used as an index into it.
std::string overfittingSentence(const OverfittingCheck& check,
                                const std::vector<systems::SystemFigures>& systems) {
    const Words w = wordsFor(check.variants);
    const std::string tried = "Von " + std::to_string(check.tried) + " " + w.plural;
    // Has to come before the lookup below, since -1 is no valid index.
    if (check.best < 0) return tried + " setzte " + w.none + " auf diesen Coups.";
    std::string s = tried + " war " + w.the + " beste im Rückblick „" +
                    systems[static_cast<std::size_t>(check.best)].name + "“ mit " +
                    percent(check.bestFigure.perPiece) + " je Stück (Erwartung " +
                    percent(check.bestFigure.expected) + ").";
    if (!check.figures)
        return s + " Für eine Prüfung auf Überanpassung sind es zu wenige Coups (mindestens 4).";
    return s + " " + holdoutSentence(check.figures->holdout, w) + " " +
           pboSentence(*check.figures, w);
}

nlohmann::ordered_json overfittingJson(const OverfittingCheck& check,
                                       const std::vector<systems::SystemFigures>& systems) {
    nlohmann::ordered_json j;
    j["tried"] = check.tried;
    // Each of "best", "pbo" and "holdout" is written as null first, so the key exists even without
    // a result. An ordered_json keeps a key's place when its value is replaced later, so "pbo" and
    // "holdout" stand before "blocks" even when filled.
    j["best"] = nullptr;
    if (check.best >= 0) {
        // The object goes in before the name, because this assignment replaces the whole value.
        j["best"] = pieceJson(check.bestFigure);
        j["best"]["name"] = systems[static_cast<std::size_t>(check.best)].name;
    }
    j["pbo"] = nullptr;
    j["holdout"] = nullptr;
    if (check.figures) {
        const analyse::Overfitting& o = *check.figures;
        j["blocks"] = o.blocks;
        j["groups"] = o.groups;
        j["combinations"] = o.combinations;
        j["decided"] = o.decided;
        // The split figures and the hold-out have separate conditions, so one of them can be null
        // while the other is filled.
        if (o.enough) {
            j["pbo"] = o.pbo;
            j["logit"] = {{"mean", o.logit.mean},     {"q05", o.logit.q05}, {"q25", o.logit.q25},
                          {"median", o.logit.median}, {"q75", o.logit.q75}, {"q95", o.logit.q95}};
            j["meanInSample"] = o.degradation.meanIn;
            j["meanOutOfSample"] = o.degradation.meanOut;
        }
        if (o.holdout.enough) {
            j["holdout"] = pieceJson(o.holdout.rest);
            j["holdout"]["chosen"] = o.holdout.chosen;
            j["holdout"]["chosenPerPiece"] = o.holdout.first.perPiece;
        }
    }
    j["sentence"] = overfittingSentence(check, systems);
    return j;
}

figures::Printout systemComparisonReport(const SystemComparison& c) {
    figures::Printout text;
    if (c.overfitting) {
        text.line(overfittingSentence(*c.overfitting, c.systems));
        text.line("");
    }
    text.line("Vergleich: " + c.played + ", " + std::to_string(c.rows.size()) + " Zeilen");
    text.line("");
    text.table(rankingTable(c));
    text.line("");
    // The fractions in the note follow from the wheel: on an even chance 18 winning and 18 losing
    // numbers of 37 cancel out, which leaves zero. Partage then loses half the stake, 1/2 * 1/37 =
    // 1/74. Prison loses it if the next spin does not free it, 19/37 * 1/37 = 19/1369.
    text.line(
        "Erwartung je Stück: die eigene jeder Zeile (ein System: jeder Einsatz mal der "
        "Erwartung seines Chips, -1/37, eine einfache Chance bei partage -1/74, bei prison "
        "-19/1369; die Spiele: -1/37). p: einseitig gegen sie, korrigiert für " +
        std::to_string(c.rows.size()) +
        " Zeilen (Holm). Endsaldo und Rückgang je Sitzung; Ruin: Sitzung beendet, weil der Saldo "
        "die kleinsten Einsätze eines Coups nicht mehr deckte (mit Kredit: Saldo 0 oder "
        "weniger).");
    text.line(verdictOf(c));
    return text;
}

nlohmann::ordered_json systemComparisonJson(const SystemComparison& c) {
    nlohmann::ordered_json j;
    j["spins"] = c.spins;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    int rank = 0;
    for (const std::size_t i : c.ranking) rows.push_back(rowJson(c.rows[i], ++rank));
    j["comparison"] = std::move(rows);
    j["verdict"] = verdictOf(c);
    // systemsJson wraps its array in an object, so only the array is taken, or "systems" would be
    // nested twice. It comes from a plain nlohmann::json, which sorts its keys, so the keys inside
    // these entries are alphabetical while the rest keeps the order of insertion.
    j["systems"] = nlohmann::ordered_json(systemsJson(c.systems).at("systems"));
    if (c.overfitting) j["overfitting"] = overfittingJson(*c.overfitting, c.systems);
    return j;
}

}  // namespace zandolor::output
