/*
 * Plays a back-test for the subsets of the chosen games and prepares the outcome as figures, texts
 * and JSON. compareBacktest() plays the spins, flattens the played columns into one list with
 * combosOf(), corrects that list as a whole and only then builds the JSON from it.
 * comparisonSpreadSvg() draws a chart from such a list for one set of games.
 */
#include "lib/output/BacktestComparison.h"

#include "lib/engine/Comparison.h"
#include "lib/figures/TextTable.h"
#include "lib/output/SpreadChart.h"

namespace zandolor::output {

using engine::ComboFigures;

// Column p of a set belongs to progression p of the rules, so rules must be the ones the columns
// were played with. The list runs set by set, with the progressions in their order inside each
// set.
std::vector<ComboFigures> combosOf(const std::vector<engine::SetColumns>& played,
                                   const engine::MoneyRules& rules, std::int64_t start) {
    std::vector<ComboFigures> combos;
    for (const engine::SetColumns& s : played)
        for (std::size_t p = 0; p < s.columns.size(); ++p) {
            const engine::MoneyColumn& c = s.columns[p];
            combos.push_back(engine::comboFigures(s.games, rules.progressions[p], c.sessions(),
                                                  start, c.counts(), c.varianceUnits()));
        }
    return combos;
}

std::string sessionsText(std::int64_t sessions, std::int64_t spins) {
    return figures::tableNumber(static_cast<double>(sessions)) +
           (sessions == 1 ? " Sitzung zu " : " Sitzungen zu ") +
           figures::tableNumber(static_cast<double>(spins)) + " Coups";
}

// The last session may be shorter than the others. With 3 sessions of 1000 spins and 2500 spins in
// all, it has 2500 - 2 * 1000 = 500, giving "3 Sitzungen zu 1.000 Coups (die letzte zu 500)". A
// single session, or rules without a session length, is described by the total number of spins.
std::string playedSessionsText(std::int64_t sessions, std::int64_t sessionSpins,
                               std::int64_t spins) {
    if (sessions <= 1 || sessionSpins <= 0) return sessionsText(sessions, spins);
    const std::int64_t last = spins - (sessions - 1) * sessionSpins;
    std::string text = sessionsText(sessions, sessionSpins);
    if (last != sessionSpins)
        text += " (die letzte zu " + figures::tableNumber(static_cast<double>(last)) + ")";
    return text;
}

std::string comparisonSpreadSvg(const std::vector<ComboFigures>& combos, GameSet games,
                                std::string subtitle, std::int64_t start) {
    std::vector<SpreadRow> rows;
    // Takes only combos of exactly these games, not those of their subsets; each row is one
    // progression.
    for (const ComboFigures& c : combos)
        if (c.games == games)
            rows.push_back({std::string(engine::progressionTitle(c.progression)), c.p5Final,
                            c.p25Final, c.medianFinal, c.p75Final, c.p95Final, c.ruinShare});
    return spreadSvg(rows, {gamesCaption(games), std::move(subtitle), start});
}

BacktestComparison compareBacktest(engine::SpinSource& spins, GameSet games,
                                   const std::string& startingBalance,
                                   const engine::MoneyRules& rules, unsigned threads,
                                   base::Progress* progress) {
    const engine::PlayedBacktest played = engine::playBacktest(
        spins, engine::gameSubsets(games), rules, {startingBalance, threads, progress, nullptr});
    const std::int64_t start = engine::startingBalanceOf(startingBalance);
    BacktestComparison out;
    out.combos = combosOf(played.sets, rules, start);
    // Holm's correction depends on how many tests are made together, so it runs once on the
    // complete list and before the JSON is written.
    engine::holmCorrect(out.combos);
    out.spins = played.spins;
    // The number of sessions is read from the first column of the first set, so at least one set
    // with one column must have been played.
    out.sessions = static_cast<std::int64_t>(played.sets.front().columns.front().sessions().size());
    out.info = {"Back-Test, " + playedSessionsText(out.sessions, rules.sessionSpins, out.spins),
                start, rules.credit};
    out.json = {{"spins", out.spins}, {"sessions", out.sessions}, {"anfangssaldo", start}};
    out.json.update(comparisonJson(out.combos));
    return out;
}

}  // namespace zandolor::output
