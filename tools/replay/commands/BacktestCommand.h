#pragma once

// tools/replay/commands/: the modes of zandolor-replay that read options and print, above the
// engine and the analysis, printing what lib/output makes of the results: the back-test (this
// file, BacktestOutput), the simulation (SimulateCommand, SimulationOutput), the money
// management of both (MoneyOptions, MoneyCommands, MoneyOutput, ComparisonOutput, SpreadChart,
// BacktestComparison) and the analysis with the plan (AnalyseCommand); lib/evaluation computes
// the back-test, the analysis and the comparison for the desktop program's window by the same
// functions.
// The back-test mode, `--permanence FILE...`: the recorded spins of a table played through the
// games. A spin: PermanenceReader reads the numbers, Backtest hands each number to one
// CorePlay per column (each game alone and the games together), and the stake and win the
// core charged and paid go to the column's ColumnStats; BacktestOutput prints the figures. With
// progressions or stop rules the run goes to MoneyCommands instead.

#include <ostream>
#include <string>
#include <vector>

namespace zandolor::commands {

// The back-test mode of zandolor-replay. `args` is the whole command line after the program
// name, starting with "--permanence" (or "--help"). Prints the summary (or JSON) to `out`,
// messages to `err`; returns the exit status: 0, 1 when a file cannot be read or written,
// 2 for a wrong command line, a malformed permanence or a rejected starting balance.
int runBacktestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help for the back-test mode.
std::string backtestUsage();

// The layouts of a permanence file that --permanence and --analyse read, for their --help.
std::string permanenceLayoutsUsage();

}  // namespace zandolor::commands
