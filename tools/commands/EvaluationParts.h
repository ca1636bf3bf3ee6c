#pragma once

// The parts of the evaluation (Evaluation.h), each computed as its command computes it.

#include <string>
#include <vector>

#include "tools/cli/Progress.h"
#include "tools/commands/Evaluation.h"
#include "tools/engine/PermanenceReader.h"

namespace zandolor::commands {

// The request's files with their columns; `entryRange` as the back-test reads them.
std::vector<engine::PermanenceFile> permanenceFiles(const EvaluationRequest& request,
                                                    bool entryRange);

BacktestPart backtestPart(const EvaluationRequest& request, cli::ProgressWatcher& watcher);
FairnessPart fairnessPart(const EvaluationRequest& request, cli::ProgressWatcher& watcher);
ComparisonPart comparisonPart(const EvaluationRequest& request, cli::ProgressWatcher& watcher);

// What the figures mean to a player, in one German sentence each.
std::string backtestMeaning(const engine::BacktestResult& result);
std::string fairnessMeaning(const analyse::TableAnalysis& together);

}  // namespace zandolor::commands
