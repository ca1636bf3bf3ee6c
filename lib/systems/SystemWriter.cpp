/*
 * Turns a System into JSON text by walking it from the top: writeSystem sets the keys of the
 * system and calls rule for each rule, which calls condition for its trigger. ordered_json keeps
 * keys as inserted, so the order of the statements here is the order in the file.
 */
#include "lib/systems/SystemWriter.h"

#include <array>
#include <nlohmann/json.hpp>

namespace zandolor::systems {

namespace {

using Json = nlohmann::ordered_json;

// Indexed by the value of ZeroRule, so the order must match that enum.
constexpr std::array<const char*, 3> ZeroKeys = {"none", "partage", "prison"};

// Calls itself for nested conditions, so the JSON nests as deeply as the tree.
Json condition(const Condition& c) {
    using K = Condition::Kind;
    Json j = Json::object();
    switch (c.kind) {
        case K::Always:
            // The one kind written as a bare string instead of an object.
            return "always";
        case K::Absent:
        case K::Run:
            j[c.kind == K::Absent ? "absent" : "run"] = c.group;
            j["atLeast"] = c.atLeast;
            return j;
        case K::Count:
            j["count"] = c.group;
            j["last"] = c.last;
            // Each bound is tested for being set, not for its value, so an upper bound of 0 is
            // still written.
            if (c.countAtLeast) j["atLeast"] = *c.countAtLeast;
            if (c.countAtMost) j["atMost"] = *c.countAtMost;
            return j;
        case K::Pattern:
            j["pattern"] = c.pattern;
            return j;
        case K::After:
            // This kind keeps its figure in atLeast too.
            j["after"] = c.atLeast;
            return j;
        case K::All:
        case K::Any: {
            Json list = Json::array();
            for (const Condition& x : c.children) list.push_back(condition(x));
            j[c.kind == K::All ? "all" : "any"] = list;
            return j;
        }
        case K::Not:
            // Needs exactly the first child; front() on an empty list is undefined.
            j["not"] = condition(c.children.front());
            return j;
    }
    return j;
}

Json rule(const Rule& r) {
    Json j = Json::object();
    j["bet"] = r.bet.text;
    if (r.units != 1) j["units"] = r.units;
    // A condition that always holds is the default and is left out, so "always" appears only
    // inside other conditions.
    if (r.when.kind != Condition::Kind::Always) j["when"] = condition(r.when);
    if (r.progression != ProgressionKind::Flat)
        j["progression"] = std::string(engine::progressionKey(r.progression));
    if (!r.line.empty()) j["line"] = r.line;
    if (r.chase) j["chase"] = *r.chase;
    if (r.resetAfterLosses) j["resetAfterLosses"] = *r.resetAfterLosses;
    return j;
}

}  // namespace

std::string writeSystem(const System& s) {
    Json j = Json::object();
    j["format"] = s.format;
    j["name"] = s.name;
    if (s.start != 1000) j["start"] = s.start;
    if (s.zero != ZeroRule::None) j["zero"] = ZeroKeys[static_cast<std::size_t>(s.zero)];
    if (s.tableMin != 1) j["tableMin"] = s.tableMin;
    if (s.tableMax) j["tableMax"] = *s.tableMax;
    if (s.stopLoss) j["stopLoss"] = *s.stopLoss;
    if (s.stopWin) j["stopWin"] = *s.stopWin;
    if (s.sessionSpins) j["sessionSpins"] = *s.sessionSpins;
    if (s.credit) j["credit"] = true;
    Json rules = Json::array();
    for (const Rule& r : s.rules) rules.push_back(rule(r));
    // Written even when empty, like format and name.
    j["rules"] = rules;
    return j.dump(2) + "\n";
}

}  // namespace zandolor::systems
