#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zandolor::analyse {

// zandolor-replay --analyse FILE... [--split F] [--replicates R] [--seed S] [--threads T]
// [--chart PREFIX] [--json]; returns the exit status.
int runAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string analyseUsage();

}  // namespace zandolor::analyse
