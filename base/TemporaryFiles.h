#pragma once

#include <filesystem>

#include "base/SafeFiles.h"

// The temporary file beside a file about to be replaced: ".NAME.tmp-DIGITS" in the target's
// folder, holding an exclusive lock (flock) from its creation until its writer renames it over
// the target or removes it, and given the mode of the file it replaces. A writer that was killed
// leaves it unlocked; the next writer of the same target removes it.
namespace zandolor::base {

// Creates the temporary file for `target`, first removing the ones earlier writers of `target`
// left behind. It gets the mode, owner and group of the regular file at `target` (as far as the
// owner may set them), or for a new target `newMode` less the umask. The descriptor holds the
// lock: rename the file before closing it. On failure an invalid descriptor, `error` the errno.
UniqueFd createTemporaryFor(const std::filesystem::path& target, mode_t newMode,
                            std::filesystem::path& temporary, int& error);

// Removes the temporary files of `target` whose writers are gone: a file of the exact name
// pattern in the target's folder, regular, of this user, that no process holds locked, and that
// has content or is older than a minute (a writer locks its new file right after creating it).
void removeStaleTemporaries(const std::filesystem::path& target);

// Whether `name` is the name of a temporary file of the target named `targetName`.
bool isTemporaryName(const std::string& name, const std::string& targetName);

}  // namespace zandolor::base
