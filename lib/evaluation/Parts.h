#pragma once

// The parts of the evaluation (Evaluation.h), each computed as its command computes it.

#include <optional>
#include <string>
#include <vector>

#include "base/Progress.h"
#include "lib/engine/PermanenceReader.h"
#include "lib/evaluation/Evaluation.h"

namespace zandolor::evaluation {

// What the readings of an evaluation saw of each file of the request (see
// engine::PermanenceFile::sameRead), in the order of the files.
using FileReads = std::vector<std::optional<permanence::FileRead>>;

// The request's files with their columns; `entryRange` as the back-test reads them; each read
// as `reads` says.
std::vector<engine::PermanenceFile> permanenceFiles(const EvaluationRequest& request,
                                                    bool entryRange, FileReads& reads);

BacktestPart backtestPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                          FileReads& reads);
FairnessPart fairnessPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                          FileReads& reads);
ComparisonPart comparisonPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                              FileReads& reads);

// What the figures mean to a player, in one German sentence each.
std::string backtestMeaning(const engine::BacktestResult& result);
std::string fairnessMeaning(const analyse::TableAnalysis& together);

}  // namespace zandolor::evaluation
