#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "lib/engine/Backtest.h"
#include "lib/figures/Printout.h"

namespace zandolor::output {

using engine::BacktestResult;

using figures::ColumnFigures;

// The figures of one column as JSON: the integer keys betSpins, staked, hits, won, net,
// finalBalance, lowestBalance, maxDrawdown, longestDry and the numbers perPiece,
// expectedPerPiece and z.
nlohmann::ordered_json figuresJson(const ColumnFigures& f);

// {"spins": N, "games": {"<column key>": {...}, ..., "together": {...}}}
nlohmann::ordered_json backtestJson(const BacktestResult& r);

// The summary as a table, one column per game and one for the games together: its heading and
// the table, and its print.
figures::Printout backtestReport(const BacktestResult& r);
void printBacktestSummary(std::ostream& out, const BacktestResult& r);

}  // namespace zandolor::output
