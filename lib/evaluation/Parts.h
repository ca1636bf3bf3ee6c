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
SystemsPart systemsPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                        FileReads& reads);

// A column of the back-test against the fair wheel's -1/37: the two-sided p-value of the
// table's z, corrected (Holm) over the distinct columns with stakes.
struct ColumnTest {
    std::string title;
    const figures::ColumnFigures* figures = nullptr;  // in the result tested
    double p = 1, holm = 1;
    bool rejects() const { return holm < engine::Alpha; }
};
std::vector<ColumnTest> columnTests(const engine::BacktestResult& result);

// What the figures mean to a player, in German sentences derived from the corrected tests of
// the table shown. The back-test's, when the comparison of the same games was computed too,
// says so where the two differ.
std::string backtestMeaning(const engine::BacktestResult& result,
                            const std::vector<engine::ComboFigures>* comparison = nullptr);
std::string fairnessMeaning(const analyse::TableAnalysis& together);
std::string systemsMeaning(const output::SystemComparison& comparison);  // SystemsPart.cpp

// The same in a player's words, without the statistical terms (PlainWords.cpp).
std::string backtestPlain(const engine::BacktestResult& result);
std::string fairnessPlain(const analyse::TableAnalysis& together);
std::string comparisonPlain(const std::vector<engine::ComboFigures>& combos,
                            std::int64_t startingBalance);
// The systems' sentences, in SystemsPart.cpp.
std::string systemsPlain(const output::SystemComparison& comparison);

}  // namespace zandolor::evaluation
