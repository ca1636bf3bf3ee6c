#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameSets.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/Parallel.h"
#include "lib/engine/Simulation.h"
#include "tools/replay/commands/MoneyOptions.h"

namespace zandolor::commands {

using engine::SpinSource;

// A back-test as its command line asked for it.
struct BacktestRequest {
    std::vector<std::string> files;
    GameSet games;
    std::string startingBalance;
    std::optional<std::string> chart;
    bool json = false;
    unsigned threads = 1;
};

// The back-test with progressions: one column per game (and the games together) and
// progression, or with --compare the ranked table of every combination. Prints the summary to
// `out` and the progress to `err`; CommandError for what the user must mend or what cannot be
// read.
void runMoneyBacktest(SpinSource& spins, const BacktestRequest& request, const MoneyOptions& money,
                      std::ostream& out, std::ostream& err);

// The simulation with progressions, the same way.
void runMoneySimulation(const engine::SimulationOptions& sim,
                        const std::optional<std::string>& chart, bool json,
                        const MoneyOptions& money, std::ostream& out, std::ostream& err);

}  // namespace zandolor::commands
