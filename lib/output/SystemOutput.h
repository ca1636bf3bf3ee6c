#pragma once

// The back-test of a player's own systems as text (German, one column per system) and as JSON
// ({"systems": [...]} in the order given).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>
#include <vector>

#include "lib/systems/SystemPlay.h"

namespace zandolor::output {

nlohmann::json systemsJson(const std::vector<systems::SystemFigures>& figures);
void printSystems(std::ostream& out, const std::vector<systems::SystemFigures>& figures);

}  // namespace zandolor::output
