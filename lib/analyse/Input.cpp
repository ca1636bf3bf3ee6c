/*
 * Reads permanence files into named tables, one per file and in the order given; the overload with
 * shared options only attaches them to each path and forwards.
 */
#include "lib/analyse/Input.h"

#include <filesystem>

#include "lib/engine/Permanence.h"
#include "lib/engine/PermanenceErrors.h"

namespace zandolor::analyse {

std::vector<NamedSpins> readTables(const std::vector<std::string>& paths,
                                   const permanence::ImportOptions& options) {
    return readTables(engine::withOptions(paths, options));
}

std::vector<NamedSpins> readTables(const std::vector<engine::PermanenceFile>& files,
                                   const base::Progress* stop) {
    std::vector<NamedSpins> tables;
    for (const engine::PermanenceFile& file : files) {
        NamedSpins t{std::filesystem::path(file.path).stem().string(), {}};
        try {
            // Passes one file at a time so that each stays a table of its own. A read error is
            // rethrown with its path, line and cause kept and only its kind changed.
            t.spins = engine::readPermanenceFiles({file}, stop);
        } catch (const engine::PermanenceReadError& e) {
            // Here every fault of the input is one of usage.
            throw engine::PermanenceReadError(e.path(), e.line(), e.error(),
                                              base::Failure::Kind::Request);
        }
        tables.push_back(std::move(t));
    }
    return tables;
}

}  // namespace zandolor::analyse
