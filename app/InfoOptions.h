#pragma once

#include <optional>
#include <ostream>

namespace zandolor::app {

// Answers --help and --version on standard output before any window or display is opened;
// returns the exit status then, and nothing when the program is to start its window.
std::optional<int> answerInfoOption(int argc, const char* const* argv, std::ostream& out);

}  // namespace zandolor::app
