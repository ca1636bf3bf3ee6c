/*
 * Chooses the folder in the two-argument overload, which works on plain strings; the other one
 * only feeds it the environment.
 */
#include "base/DataFolder.h"

#include <cstdlib>

namespace zandolor::base {

std::filesystem::path dataFolder(const char* xdgDataHome, const char* home) {
    // An unset variable is null and an empty one starts with its terminator, so both, like a
    // relative path, fall through to HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::filesystem::path(xdgDataHome) / "zandolor";
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".local" / "share" / "zandolor";
    return {};
}

std::filesystem::path dataFolder() {
    return dataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace zandolor::base
