#pragma once

// The parts of the evaluation (Evaluation.h), each computed as its command computes it.

#include <string>
#include <vector>

#include "base/Progress.h"
#include "lib/engine/PermanenceReader.h"
#include "lib/evaluation/Evaluation.h"

namespace zandolor::evaluation {

// The request's files with their columns; `entryRange` as the back-test reads them.
std::vector<engine::PermanenceFile> permanenceFiles(const EvaluationRequest& request,
                                                    bool entryRange);

BacktestPart backtestPart(const EvaluationRequest& request, base::ProgressWatcher& watcher);
FairnessPart fairnessPart(const EvaluationRequest& request, base::ProgressWatcher& watcher);
ComparisonPart comparisonPart(const EvaluationRequest& request, base::ProgressWatcher& watcher);

// What the figures mean to a player, in one German sentence each.
std::string backtestMeaning(const engine::BacktestResult& result);
std::string fairnessMeaning(const analyse::TableAnalysis& together);

}  // namespace zandolor::evaluation
