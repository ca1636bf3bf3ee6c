#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameSets.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/output/ComparisonOutput.h"

namespace zandolor::output {

// Every set of the chosen games played with every progression of the rules on the recorded
// spins, ranked, as --permanence ... --compare prints it and the window shows it.
struct BacktestComparison {  // NOLINT(bugprone-exception-escape): an empty JSON document
    std::vector<engine::ComboFigures> combos;  // Holm-corrected, in the order played
    std::int64_t spins = 0;
    std::int64_t sessions = 0;
    CompareInfo info;  // "Back-Test, 1 Sitzung zu 4.058.755 Coups", the starting balance, credit
    // {"spins", "sessions", "anfangssaldo"} and then comparisonJson's fields.
    nlohmann::ordered_json json;
};

// Plays the comparison (engine::playBacktest over engine::gameSubsets(games)) on `threads`
// threads, reporting to `progress` when given; throws what playBacktest throws.
BacktestComparison compareBacktest(engine::SpinSource& spins, GameSet games,
                                   const std::string& startingBalance,
                                   const engine::MoneyRules& rules, unsigned threads,
                                   base::Progress* progress);

// The combinations' figures from the played sets, one per set and progression in their order.
std::vector<engine::ComboFigures> combosOf(const std::vector<engine::SetColumns>& played,
                                           const engine::MoneyRules& rules, std::int64_t start);

// "1 Sitzung zu 4.058.755 Coups", "12 Sitzungen zu 1.000 Coups"
std::string sessionsText(std::int64_t sessions, std::int64_t spins);
// The sessions a back-test of `spins` spins played with `sessionSpins` spins per session (0: one
// session), as they were: "1 Sitzung zu 7.116 Coups" also for more spins per session than the
// permanence holds, "4.059 Sitzungen zu 1.000 Coups (die letzte zu 755)".
std::string playedSessionsText(std::int64_t sessions, std::int64_t sessionSpins,
                               std::int64_t spins);

// The spread of the final balance per progression of `games` together, as an SVG chart.
std::string comparisonSpreadSvg(const std::vector<engine::ComboFigures>& combos, GameSet games,
                                std::string subtitle, std::int64_t start);

}  // namespace zandolor::output
