/*
 * Drains a PermanenceReader into one vector, so the numbers of all files follow each other without
 * a mark between them.
 */
#include "lib/engine/Permanence.h"

#include "lib/engine/PermanenceReader.h"

namespace zandolor::engine {

std::vector<std::int32_t> readPermanenceFiles(const std::vector<std::string>& paths,
                                              const permanence::ImportOptions& options) {
    return readPermanenceFiles(withOptions(paths, options));
}

std::vector<std::int32_t> readPermanenceFiles(const std::vector<PermanenceFile>& files,
                                              const base::Progress* stop) {
    std::vector<std::int32_t> numbers;
    // The loop below ends on an empty optional, not on the number, so a 0 is kept.
    PermanenceReader reader(files, stop);
    while (const auto n = reader.next()) numbers.push_back(*n);
    return numbers;
}

}  // namespace zandolor::engine
