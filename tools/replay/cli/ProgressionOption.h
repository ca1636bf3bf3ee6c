#pragma once

// The progressions and the Labouchère line named on the command line (--progression,
// --labouchere-line).

#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/engine/Progression.h"

namespace zandolor::cli {

// Reads a comma-separated list of progression names; CommandError for an unknown or repeated
// name or an empty list.
std::vector<engine::ProgressionKind> parseProgressionList(std::string_view list);

// Reads a Labouchère line: positive whole numbers separated by commas or blanks, each at most
// MaxUnit. CommandError otherwise.
std::vector<std::int32_t> parseLabouchereLine(std::string_view text);

}  // namespace zandolor::cli
