#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "lib/engine/Simulation.h"

namespace zandolor::output {

using engine::SimulationFigures;
using engine::SimulationOptions;
using engine::SimulationRun;

// The summary of a simulation: the options that shape the figures and one column per game
// alone and for the games together.
struct SimulationSummary {
    std::int64_t sessions = 0, spins = 0, startingBalance = 0;
    std::uint64_t seed = 0;
    std::vector<Column> columns;
    std::vector<SimulationFigures> figures;                   // one per column
    std::string ruinCaption = "Ruin (Saldo 0 oder weniger)";  // what the ruin row counts
};

SimulationSummary summarize(const SimulationRun& run, const SimulationOptions& options);

// {"sessions": S, "spins": N, "seed": S, "anfangssaldo": A, "games": {"<key>": {...}, ...}}
nlohmann::ordered_json simulationJson(const SimulationSummary& s);

void printSimulationSummary(std::ostream& out, const SimulationSummary& s);

}  // namespace zandolor::output
