#pragma once

// tools/backtest/: the back-test mode, `--permanence FILE...`: the recorded spins of a table
// played through the games. A spin: PermanenceReader reads the numbers, Backtest hands each
// number to one CoreSession per column (each game alone and the games together), and the stake
// and win the core charged and paid go to the column's ColumnStats; BacktestReport prints the
// figures. With progressions or stop rules the run goes to tools/money instead.

#include <ostream>
#include <string>
#include <vector>

namespace zandolor::backtest {

// The back-test mode of zandolor-replay. `args` is the whole command line after the program
// name, starting with "--permanence" (or "--help"). Prints the summary (or JSON) to `out`,
// messages to `err`; returns the exit status: 0, 1 when a file cannot be read or written,
// 2 for a wrong command line, a malformed permanence or a rejected starting balance.
int runBacktestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help for the back-test mode.
std::string backtestUsage();

}  // namespace zandolor::backtest
