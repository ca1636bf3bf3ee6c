#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "core/GameSets.h"
#include "lib/engine/Comparison.h"
#include "lib/engine/MoneyColumn.h"

namespace zandolor::output {

using engine::ComboFigures;
using engine::MoneyColumn;
using engine::MoneyCounts;
using engine::ProgressionKind;

// A back-test column played with a progression.
struct ProgressionColumn {
    Column column;  // the game or the games together
    ProgressionKind progression;
    const MoneyColumn* money;
    ComboFigures sessions;  // the figures over its sessions
};
using ProgressionColumns = std::vector<ProgressionColumn>;

// The column of `column` played with `kind`: key "zandolor/martingale", title
// "Zandolor Martingale".
Column progressionColumn(const Column& column, ProgressionKind kind);

// The back-test's summary table, one column per game and progression, then the table of what
// the progressions add: sessions, ruin, stops and the units cut or lifted (`credit`: the rules
// let the balance fall below zero, so only the table limits cut).
void printProgressionBacktest(std::ostream& out, std::int64_t spins, std::int64_t startingBalance,
                              const ProgressionColumns& columns, bool credit);
// {"spins": N, "games": {"zandolor/flat": {...the back-test's figures, sessions, ruinShare,
// medianFinalBalance, stopLosses, stopWins, capped, raised}, ...}}
nlohmann::ordered_json progressionBacktestJson(std::int64_t spins, std::int64_t startingBalance,
                                               const ProgressionColumns& columns);

// The simulation's additions per column: stops and units cut or lifted.
void printCounts(std::ostream& out, const std::vector<Column>& columns,
                 const std::vector<MoneyCounts>& counts, bool credit);
void addCounts(nlohmann::ordered_json& games, const std::vector<Column>& columns,
               const std::vector<MoneyCounts>& counts);

}  // namespace zandolor::output
