#pragma once

// "Testen" of the editor of the player's systems: one system back-tested on recorded permanence
// files (read as one permanence, as `zandolor-replay --permanence FILE... --system FILE
// --compare` reads and compares them, through output::compareSystems) and simulated on a fair
// wheel (as `--simulate N --spins M --seed S --system FILE --compare`), with the balance of the
// back-test spin by spin for a chart, a one-sentence verdict in plain German and, when the player
// has tried several variants of the system on the same files, the check for overfitting over
// them. Progress and cancel go through base::Progress: the reading of the files, then the spins
// each comparison plays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/output/SystemComparison.h"
#include "lib/systems/System.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::evaluation {

struct SystemTestRequest {
    systems::System system;
    std::vector<std::string> files;  // the recorded permanence; none: only the simulation
    std::int64_t sessions = 200, spins = 1000;
    std::uint64_t seed = 1;
    // Every variant of the system the player tested on these files, this one among them.
    std::vector<systems::System> variants;
};

struct SystemTestResult {
    std::optional<output::SystemComparison> backtest;  // with files
    output::SystemComparison simulation;
    std::optional<output::OverfittingCheck> overfitting;  // with two variants or more
    std::vector<systems::SystemFigures> variantFigures;
    // The back-test's balance in pieces, from the start and after every `balanceStep` spins.
    std::vector<double> balance;
    std::int64_t balanceStep = 1;
    std::string verdict;      // one sentence
    std::string overfitText;  // the warning, with two variants or more
};

// Throws base::Cancelled when `progress` asks to stop, and what reading the files throws (a
// German message).
SystemTestResult testSystem(const SystemTestRequest& request, base::Progress& progress);

// The sentence on the figures of `row` (one system's).
std::string systemVerdict(const output::ComparedRow& row, bool simulated);

// The command lines (without the program's name) that print the same figures as JSON, the
// system in `systemFile`.
std::vector<std::string> systemBacktestArguments(const SystemTestRequest& request,
                                                 const std::string& systemFile);
std::vector<std::string> systemSimulationArguments(const SystemTestRequest& request,
                                                   const std::string& systemFile);

}  // namespace zandolor::evaluation
