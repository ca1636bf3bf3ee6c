#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zandolor::simulation {

// The simulation mode of zandolor-replay. `args` is the whole command line after the program
// name, starting with "--simulate" (or "--help"). Prints the summary (or JSON) to `out`,
// messages to `err`; returns the exit status: 0, 1 when the chart cannot be written, 2 for a
// wrong command line or a rejected starting balance.
int runSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help for the simulation mode.
std::string simulateUsage();

}  // namespace zandolor::simulation
