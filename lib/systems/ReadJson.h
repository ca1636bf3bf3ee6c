#pragma once

// The reader's checks of one JSON value, shared by the system's keys, the rules' and the
// conditions': each refusal names where the key stands ("Regel 2, Schlüssel „units“").

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lib/systems/System.h"

namespace zandolor::systems::detail {

using Json = nlohmann::json;

// Where a key stands: "" for the system's own keys, "Regel 2, " for a rule's, and the path of a
// condition's key below "when".
struct Place {
    std::string rule;  // "Regel 2, " or ""
    std::string path;  // "when.all[1]." or ""
    std::string key(std::string_view k) const;
};

[[noreturn]] void refuse(const Place& at, std::string_view key, const std::string& why);
void onlyKeys(const Json& object, std::initializer_list<std::string_view> keys, const Place& at);
std::int64_t integer(const Json& value, std::int64_t low, std::int64_t high, const Place& at,
                     std::string_view key);
std::string text(const Json& value, const Place& at, std::string_view key);
Condition readCondition(const Json& value, const Place& at, std::string_view key);

}  // namespace zandolor::systems::detail
