#pragma once

// The games named on the command line (--games).

#include <string>
#include <string_view>

#include "core/GameSets.h"

namespace zandolor::cli {

// The keys of every game, for --help and messages: "zandolor, restanten, favoriten".
std::string gameKeyList();

// Reads a comma-separated list of game keys ("zandolor,favoriten"; blanks around a name are
// allowed). Throws CommandError with a clear message for an unknown or repeated name or an
// empty list.
GameSet parseGameList(std::string_view list);

}  // namespace zandolor::cli
