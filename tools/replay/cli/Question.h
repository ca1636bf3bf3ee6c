#pragma once

#include <istream>
#include <ostream>
#include <string_view>

namespace zandolor::cli {

// True when a question can be put to the person at a terminal: `err` is the process's standard
// error, and both it and standard input are terminals.
bool canAsk(const std::ostream& err);

// Writes `question` to `err` and reads one line from `in`: true for "y", "yes", "j" or "ja"
// (any case, blanks around it ignored), false for anything else or no line at all.
bool askYesNo(std::istream& in, std::ostream& err, std::string_view question);

}  // namespace zandolor::cli
