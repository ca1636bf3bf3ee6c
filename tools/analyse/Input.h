#pragma once

#include <string>
#include <vector>

#include "tools/analyse/Analysis.h"
#include "tools/permanence/Importer.h"

namespace zandolor::analyse {

// Reads each file as one table, shown under its file name without the extension, through the
// importer as the back-test reads it (with `options` for every file). Every fault of the input,
// a refused file and an unreadable one, throws CommandError with exit status 2.
std::vector<NamedSpins> readTables(const std::vector<std::string>& paths,
                                   const permanence::ImportOptions& options = {});

}  // namespace zandolor::analyse
