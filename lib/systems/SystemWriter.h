#pragma once

// Writes a system back as its file in the canonical form of docs/systems.md: the keys in a fixed
// order, the keys that hold their default left out, two spaces of indentation, one line break at
// the end. readSystem(writeSystem(s)) == s for every system the reader returns, and a file in
// the canonical form is written back byte for byte.

#include <string>

#include "lib/systems/System.h"

namespace zandolor::systems {

std::string writeSystem(const System& s);

}  // namespace zandolor::systems
