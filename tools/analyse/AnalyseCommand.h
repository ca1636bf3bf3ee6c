#pragma once

// tools/analyse/: the wheel-fairness lab, `--analyse FILE...`. Input reads the tables' spins;
// Tally counts them in one pass (numbers, pairs, runs, absences); NumberTests and
// SequenceTests test the counts, Games plays the spins through the back-test's cores, MonteCarlo
// and Holdout check the largest deviations; Report, Json and Charts show the results per table
// and for all tables together. A spin is counted by Tally and played by Games.

#include <ostream>
#include <string>
#include <vector>

namespace zandolor::analyse {

// zandolor-replay --analyse FILE... [--split F] [--replicates R] [--seed S] [--threads T]
// [--chart PREFIX] [--json]; returns the exit status.
int runAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string analyseUsage();

}  // namespace zandolor::analyse
