#pragma once

// Whether a rule's condition holds before a spin, on the session's results so far (oldest
// first): "always", absent, run, count, pattern, after, and their all/any/not.

#include <cstdint>
#include <span>

#include "lib/systems/System.h"

namespace zandolor::systems {

bool holds(const Condition& c, std::span<const std::int32_t> results);

}  // namespace zandolor::systems
