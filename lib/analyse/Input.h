#pragma once

#include <string>
#include <vector>

#include "lib/analyse/Analysis.h"
#include "lib/engine/PermanenceReader.h"
#include "lib/permanence/Importer.h"

namespace zandolor::analyse {

// Reads each file as one table, shown under its file name without the extension, through the
// importer as the back-test reads it (with `options` for every file). Every fault of the input
// throws with exit status 2: engine::PermanenceRefusal for a refused file,
// engine::PermanenceReadError for an unreadable one.
std::vector<NamedSpins> readTables(const std::vector<std::string>& paths,
                                   const permanence::ImportOptions& options = {});
// The same with the options of each file, asking `stop` between the pieces whether the work is
// to stop (base::Cancelled).
std::vector<NamedSpins> readTables(const std::vector<engine::PermanenceFile>& files,
                                   const base::Progress* stop = nullptr);

}  // namespace zandolor::analyse
