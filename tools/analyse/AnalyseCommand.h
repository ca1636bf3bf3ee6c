#pragma once

// tools/analyse/: the wheel-fairness lab, `--analyse FILE...`. Input reads the tables' spins;
// Tally counts them in one pass (numbers, pairs, runs, absences); NumberTests and
// SequenceTests test the counts, Games plays the spins through the back-test's cores, MonteCarlo
// and Holdout check the largest deviations; Favourable, Bayes and Kelly ask whether any number
// is worth a bet and what to stake, Planner how many spins it takes to know; Report, Json and
// Charts show the results per table and for all tables together. A spin is counted by Tally and
// played by Games.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zandolor::analyse {

// zandolor-replay --analyse FILE... [--split F] [--replicates R] [--seed S] [--threads T]
// [--hot-bound Q] [--chart PREFIX] [--json]; returns the exit status.
int runAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string analyseUsage();

// zandolor-replay --plan --pocket-probability P [--alpha A] [--power B] [--json]; returns the
// exit status.
int runPlanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string planUsage();

// A share written as a decimal ("0.04") or a fraction ("1/25"); nothing when it is neither.
std::optional<double> parseShare(const std::string& text);

}  // namespace zandolor::analyse
