#pragma once

// Money management for the back-test and the simulation: progressions (Progression), table
// limits and stop rules (MoneyRules), played by the engine (MoneyPlay, MoneyColumn);
// MoneyCommands runs them, MoneyOutput and ComparisonOutput print the columns, SpreadChart draws
// them. The options are read here, with the mode's own.

#include <cstdint>
#include <optional>
#include <string>

#include "lib/engine/MoneyRules.h"
#include "tools/replay/cli/Arguments.h"

namespace zandolor::commands {

using engine::MoneyRules;

// The money-management options of the back-test and the simulation.
struct MoneyOptions {
    MoneyRules rules;
    bool progressionGiven = false;  // --progression
    bool compare = false;           // --compare
    bool anyGiven = false;          // any option of this group
    std::optional<unsigned> threads;

    // True when the run needs the progressions (any option of the group given).
    bool active() const { return anyGiven; }
};

enum class Mode { Backtest, Simulation };

// Reads `option` with its value from `args` when it belongs to the group, and says whether it
// did. Values are checked as they are read (CommandError, exit status 2).
bool parseMoneyOption(const std::string& option, cli::Arguments& args, MoneyOptions& o, Mode mode);

// Checks the options together once all are read (limits that contradict each other) and
// chooses every progression for --compare without --progression.
void finish(MoneyOptions& o);

// The lines of --help for the group.
std::string moneyUsage(Mode mode);

}  // namespace zandolor::commands
