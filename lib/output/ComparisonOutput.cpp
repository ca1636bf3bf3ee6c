/*
 * Ranks the played combinations, tests them against the house edge and writes the result as a text
 * report or as JSON. Table, JSON and verdict each walk the indices that ranking gives, so they
 * agree on the order while the caller's vector stays as it was. beatsHouseEdge is the single test
 * behind both the verdict sentence and the JSON flag, so the two cannot contradict each other.
 */
#include "lib/output/ComparisonOutput.h"

#include "lib/figures/TextTable.h"

namespace zandolor::output {

using engine::Alpha;
using engine::ComboFigures;
using engine::progressionKey;
using engine::progressionTitle;
using engine::ranking;

namespace {

using figures::ExpectedPerPiece;
using figures::tableNumber;

std::string percent(double share) {
    // Takes a fraction, not a percentage: 0.125 is multiplied to 12.5 and then formatted with two
    // decimals.
    return tableNumber(share * 100.0, 2) + " %";
}

std::string interval(const ComboFigures& c) {
    std::string s = "[";  // built piece by piece: GCC 12 at -O3 warns about "[" + std::string
    s += tableNumber(c.low, 5);
    s += "; ";
    s += tableNumber(c.high, 5);
    s += ']';
    return s;
}

}  // namespace

bool beatsHouseEdge(const ComboFigures& c) {
    // Both comparisons are strict, so a corrected p-value of exactly Alpha does not pass. The
    // corrected value is used because many combinations are tested at once, and some would fall
    // below the level by chance alone.
    return c.perPiece > ExpectedPerPiece && c.pHolm < Alpha;
}

std::string comboGames(const ComboFigures& c) {
    return gamesCaption(c.games);
}

// Collects the winners in ranking order and counts them, then picks one of three wordings: none,
// exactly one, or several. The total named in the sentence is the number of combinations passed
// in, so an empty list gives "Keine der 0 Kombinationen".
std::string verdict(const std::vector<ComboFigures>& combos) {
    std::string winners;
    int count = 0;
    for (std::size_t i : ranking(combos)) {
        if (!beatsHouseEdge(combos[i])) continue;
        // The post-increment both counts the winner and decides on the separator: the first name
        // gets none, each later one is preceded by a comma.
        winners += (count++ == 0 ? "" : ", ") + comboGames(combos[i]) + " mit " +
                   std::string(progressionTitle(combos[i].progression));
    }
    const std::string n = std::to_string(combos.size());
    if (count == 0)
        return "Keine der " + n +
               " Kombinationen schlägt den Bankvorteil: keine liegt nach der Holm-Korrektur "
               "auf dem 5 %-Niveau über der Erwartung von -1/37 je Stück.";
    return (count == 1 ? "Eine der " + n + " Kombinationen liegt"
                       : std::to_string(count) + " der " + n + " Kombinationen liegen") +
           " nach der Holm-Korrektur auf dem 5 %-Niveau über der Erwartung von -1/37 je Stück: " +
           winners + ".";
}

namespace {

// "1.    Zandolor / Flat"; a combination whose every session was ruined has no rank.
std::string comboLabel(const ComboFigures& c, int rank) {
    const std::string title = comboGames(c) + " / " + std::string(progressionTitle(c.progression));
    // The dash and five blanks fill the same six columns as a padded rank number. The rank
    // argument goes unused here.
    if (c.allRuined()) return "\u2013     " + title + " (alle Sitzungen ruiniert)";
    std::string label = std::to_string(rank) + ".";
    // Pads the number so that the titles line up: "1." gets four blanks, "12." gets three. The
    // label is plain ASCII at this point, so its bytes equal its columns; the title, which may
    // hold longer characters, is added afterwards.
    label.resize(6, ' ');
    return label + title;
}

// One row per combination, the best first.
figures::TextTable comparisonTable(const std::vector<ComboFigures>& combos) {
    figures::TextTable table({"Rang  Spiele / Progression", "Ergebnis je Stück",
                              "95 %-Konfidenzintervall", "p (Holm)", "Ruin", "Coups Median",
                              "Endsaldo Median", "5 %", "95 %", "Rückgang Median",
                              "Gesetzte Stücke", "Gekappt"});
    // Counts positions in the ranking, not indices of combos. It also advances for ruined
    // combinations, which comboLabel shows without a number; as these stand last, no gap appears
    // among the numbered rows.
    int rank = 0;
    for (std::size_t i : ranking(combos)) {
        const ComboFigures& c = combos[i];
        table.addRow({comboLabel(c, ++rank), tableNumber(c.perPiece, 5), interval(c),
                      tableNumber(c.pHolm, 4), percent(c.ruinShare), tableNumber(c.medianSpins),
                      tableNumber(c.medianFinal, 1), tableNumber(c.p5Final, 1),
                      tableNumber(c.p95Final, 1), tableNumber(c.medianDrawdown, 1),
                      tableNumber(static_cast<double>(c.staked)),
                      tableNumber(static_cast<double>(c.counts.capped))});
    }
    return table;
}

// What the table says of the combinations whose every session was ruined, or nothing.
std::string ruinedNote(const std::vector<ComboFigures>& combos) {
    std::size_t ruined = 0;
    for (const ComboFigures& c : combos) ruined += c.allRuined() ? 1 : 0;
    if (ruined == 0) return "";
    // Starts with a blank because the note is appended directly to the sentence on ruin in
    // comparisonReport. The empty string returned above therefore leaves no stray blank behind.
    return " " +
           (ruined == combos.size() ? "Bei allen " + std::to_string(ruined) + " Kombinationen"
            : ruined == 1           ? std::string("Bei einer Kombination")
                                    : "Bei " + std::to_string(ruined) + " Kombinationen") +
           " wurden alle Sitzungen ruiniert: sie haben keinen Rang und stehen zuletzt, geordnet "
           "nach den Coups, die ihre Sitzungen im Median durchhielten (Coups Median).";
}

}  // namespace

figures::Printout comparisonReport(const std::vector<ComboFigures>& combos,
                                   const CompareInfo& info) {
    figures::Printout text;
    text.line("Vergleich: " + info.played + ", Anfangssaldo " +
              tableNumber(static_cast<double>(info.startingBalance)) + " Stücke, " +
              std::to_string(combos.size()) + " Kombinationen");
    text.line("");
    text.table(comparisonTable(combos));
    text.line("");
    // The explanation of ruin depends on info.credit, because with credit the balance may go below
    // zero and ruin is read from the balance, whereas without it a session ends once the smallest
    // stake of a spin is no longer covered. The flag has to match the rules the combinations were
    // played with.
    text.line("Erwartung je Stück: " + tableNumber(ExpectedPerPiece, 5) +
              "; p: einseitig gegen die Erwartung, korrigiert für " +
              std::to_string(combos.size()) + " Kombinationen (Holm). Ruin: " +
              (info.credit ? "Saldo 0 oder weniger in der Sitzung."
                           : "Sitzung beendet, weil der Saldo den kleinsten Einsatz eines Coups "
                             "nicht mehr deckte.") +
              ruinedNote(combos));
    text.line(verdict(combos));
    return text;
}

void printComparison(std::ostream& out, const std::vector<ComboFigures>& combos,
                     const CompareInfo& info) {
    comparisonReport(combos, info).print(out);
}

nlohmann::ordered_json comparisonJson(const std::vector<ComboFigures>& combos) {
    // Created as an array explicitly, so that no combinations give [] rather than null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int rank = 0;
    bool any = false;
    for (std::size_t i : ranking(combos)) {
        const ComboFigures& c = combos[i];
        nlohmann::ordered_json j;
        // The position in the ranking is written for ruined combinations too, unlike in the table.
        // A reader of the JSON tells them apart by the allRuined field.
        j["rank"] = ++rank;
        nlohmann::ordered_json games = nlohmann::ordered_json::array();
        for (Game g : c.games.games()) games.push_back(gameKey(g));
        j["games"] = std::move(games);
        j["progression"] = progressionKey(c.progression);
        j["sessions"] = c.sessions;
        j["staked"] = c.staked;
        j["perPiece"] = c.perPiece;
        j["perPieceLow95"] = c.low;
        j["perPieceHigh95"] = c.high;
        j["z"] = c.z;
        j["pValue"] = c.pValue;
        j["pValueHolm"] = c.pHolm;
        j["ruinShare"] = c.ruinShare;
        j["medianFinalBalance"] = c.medianFinal;
        j["finalBalanceP5"] = c.p5Final;
        j["finalBalanceP95"] = c.p95Final;
        j["medianMaxDrawdown"] = c.medianDrawdown;
        j["medianSpins"] = c.medianSpins;
        j["allRuined"] = c.allRuined();
        j["capped"] = c.counts.capped;
        j["raised"] = c.counts.raised;
        j["stopLosses"] = c.counts.stopLosses;
        j["stopWins"] = c.counts.stopWins;
        // Remembers whether at least one combination passes the test, which is also the condition
        // for the verdict to name winners.
        any = any || beatsHouseEdge(c);
        list.push_back(std::move(j));
    }
    nlohmann::ordered_json out;
    out["expectedPerPiece"] = ExpectedPerPiece;
    out["combinations"] = std::move(list);
    out["beatsHouseEdge"] = any;
    out["verdict"] = verdict(combos);
    return out;
}

}  // namespace zandolor::output
