#pragma once

// The program's folder for the player's data: $XDG_DATA_HOME/zandolor when XDG_DATA_HOME is an
// absolute path, else $HOME/.local/share/zandolor; empty when neither is usable. The sessions
// and the player's own systems each have a folder in it.

#include <filesystem>

namespace zandolor::base {

std::filesystem::path dataFolder(const char* xdgDataHome, const char* home);
// The same from the environment of the process.
std::filesystem::path dataFolder();

}  // namespace zandolor::base
