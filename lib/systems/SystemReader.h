#pragma once

// Reads a system file (JSON, UTF-8, docs/systems.md) into a System. Every refusal says in German
// which rule and which key it is about: unknown keys, wrong types, values out of range, an
// unknown format, a target that is not on the table.

#include <string>
#include <string_view>

#include "base/Failure.h"
#include "lib/systems/System.h"

namespace zandolor::systems {

class SystemFault : public base::Failure {
  public:
    using base::Failure::Failure;
};

// Throws SystemFault.
System readSystem(std::string_view text);

}  // namespace zandolor::systems
