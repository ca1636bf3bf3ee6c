#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/engine/PermanenceReader.h"
#include "lib/permanence/Importer.h"

namespace zandolor::engine {

// Reads the files in order into one sequence, each through the importer with `options`, held
// whole in memory (see PermanenceReader for a reader that is not); errors as
// PermanenceReader::next() throws them.
std::vector<std::int32_t> readPermanenceFiles(const std::vector<std::string>& paths,
                                              const permanence::ImportOptions& options = {});
// The same with the options of each file, asking `stop` between the pieces whether the work is
// to stop.
std::vector<std::int32_t> readPermanenceFiles(const std::vector<PermanenceFile>& files,
                                              const base::Progress* stop = nullptr);

}  // namespace zandolor::engine
