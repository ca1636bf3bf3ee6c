#pragma once

// The analysis mode, `--analyse FILE...`, and the plan, `--plan`: their options read, the
// analysis of lib/analyse run and its report, JSON and charts written (usage in
// AnalyseUsage.cpp).

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zandolor::commands {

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

}  // namespace zandolor::commands
