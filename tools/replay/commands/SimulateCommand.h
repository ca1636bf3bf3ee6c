#pragma once

// The simulation mode, `--simulate SESSIONS --spins N`: sessions of a fair wheel (FairWheel,
// seeded per session) played through the games. A spin: the wheel draws a number,
// runSimulation hands it to one CorePlay per distinct game set, the stake and win go to the
// column's ColumnStats; each session's end figures go to SimulationOutput, which summarises
// them over the sessions. With progressions or stop rules: MoneyCommands.

#include <ostream>
#include <string>
#include <vector>

namespace zandolor::commands {

// The simulation mode of zandolor-replay. `args` is the whole command line after the program
// name, starting with "--simulate" (or "--help"). Prints the summary (or JSON) to `out`,
// messages to `err`; returns the exit status: 0, 1 when the chart cannot be written, 2 for a
// wrong command line or a rejected starting balance.
int runSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help for the simulation mode.
std::string simulateUsage();

}  // namespace zandolor::commands
