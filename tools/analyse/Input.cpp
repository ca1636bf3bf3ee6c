/*
 * Turns each path into its own named table by reading the files one at a time, so spins of
 * different files are not joined and the tables keep the order of the paths.
 */
#include "tools/analyse/Input.h"

#include <filesystem>

#include "tools/cli/CommandError.h"
#include "tools/engine/Permanence.h"

namespace zandolor::analyse {

using cli::CommandError;

std::vector<NamedSpins> readTables(const std::vector<std::string>& paths,
                                   const permanence::ImportOptions& options) {
    std::vector<NamedSpins> tables;
    for (const std::string& path : paths) {
        NamedSpins t{std::filesystem::path(path).stem().string(), {}};
        try {
            // Only CommandError is caught; its message is kept and its status replaced.
            t.spins = engine::readPermanenceFiles({path}, options);
        } catch (const CommandError& e) {
            throw CommandError(e.what(), 2);  // here every fault of the input is one of usage
        }
        tables.push_back(std::move(t));
    }
    return tables;
}

}  // namespace zandolor::analyse
