#pragma once

#include <string>
#include <vector>

#include "tools/analyse/Analysis.h"

namespace zandolor::analyse {

// Reads each file as one table, shown under its file name without the extension. Files are read as
// by the back-test; besides its errors, a number outside 0 to 36 (CommandError naming the file, the
// line and the number) and a file without spins stop the analysis; every fault of the input, an
// unreadable file too, throws CommandError with exit status 2.
std::vector<NamedSpins> readTables(const std::vector<std::string>& paths);

}  // namespace zandolor::analyse
