/*
 * Reads the conditions of a system file from JSON into Condition trees and refuses whatever does
 * not fit, naming the rule and the key path. readCondition recognises the kind by its key, lets
 * onlyKeys reject the rest, and calls itself, directly or through listed, for nested conditions. A
 * Place travels down with it and grows by one path part per level, which serves both the messages
 * and the depth limit. Every refusal goes through refuse, which throws a SystemFault, so no
 * half-read condition is returned.
 */
#include "lib/systems/ReadJson.h"

#include <algorithm>

#include "lib/systems/SystemReader.h"
#include "lib/systems/Targets.h"

namespace zandolor::systems::detail {

namespace {

constexpr std::ptrdiff_t MaxDepth = 32;

// 58040098 as "58.040.098".
std::string grouped(std::int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

// A missing key gets its own message here, before `at` is asked for it.
std::int64_t atLeastOne(const Json& c, const Place& at, std::string_view key) {
    if (!c.contains(key)) refuse(at, key, "Die Angabe fehlt.");
    return integer(c.at(std::string(key)), 1, MaxSpins, at, key);
}

std::uint64_t group(const Json& c, std::string_view key, const Place& at) {
    const std::string t = text(c.at(std::string(key)), at, key);
    // A target fault knows nothing of the file, so it is caught here and thrown again with rule
    // and key.
    try {
        return groupMask(t);
    } catch (const TargetFault& e) {
        refuse(at, key, e.what());
    }
}

Condition withGroup(Condition::Kind kind, const Json& c, std::string_view key, const Place& at) {
    Condition r;
    r.kind = kind;
    r.groupMask = group(c, key, at);
    // group has run by now and refused anything but text, so the value can be read as a string.
    // The mask serves the evaluation, the parsed text is kept beside it.
    r.group = parseTarget(c.at(std::string(key)).get<std::string>()).text;
    return r;
}

std::vector<Condition> listed(const Json& c, std::string_view key, const Place& at) {
    const Json& list = c.at(std::string(key));
    if (!list.is_array() || list.empty() || list.size() > MaxListed)
        refuse(at, key, "Erwartet wird eine Liste von 1 bis 1.000 Bedingungen.");
    std::vector<Condition> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index becomes part of the path, as in "all[2].", and so the inner call gets an empty
        // key. The closing dot adds the level that readCondition counts.
        const Place inner{at.rule, at.path + std::string(key) + "[" + std::to_string(i) + "]."};
        out.push_back(readCondition(list[i], inner, ""));
    }
    return out;
}

Condition count(const Json& c, const Place& at) {
    onlyKeys(c, {"count", "last", "atLeast", "atMost"}, at);
    Condition r = withGroup(Condition::Kind::Count, c, "count", at);
    r.last = atLeastOne(c, at, "last");
    // Zero is allowed here, unlike for `last`: "atMost": 0 asks that the group did not come once
    // in the window.
    if (c.contains("atLeast"))
        r.countAtLeast = integer(c.at("atLeast"), 0, MaxSpins, at, "atLeast");
    if (c.contains("atMost")) r.countAtMost = integer(c.at("atMost"), 0, MaxSpins, at, "atMost");
    // One bound is enough, but with neither the condition would hold before every spin.
    if (!r.countAtLeast && !r.countAtMost) refuse(at, "count", "Es fehlt „atLeast“ oder „atMost“.");
    return r;
}

Condition pattern(const Json& c, const Place& at) {
    onlyKeys(c, {"pattern"}, at);
    const Json& list = c.at("pattern");
    if (!list.is_array() || list.empty() || list.size() > MaxListed)
        refuse(at, "pattern", "Erwartet wird eine Liste von 1 bis 1.000 Zielen, älteste zuerst.");
    Condition r;
    r.kind = Condition::Kind::Pattern;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string key = "pattern[" + std::to_string(i) + "]";
        if (!list[i].is_string()) refuse(at, key, "Erwartet wird ein Ziel als Text.");
        try {
            // Mask and text are added together, so the same index in both lists means the same
            // target. The order of the file, oldest first, is the one patternHolds expects.
            r.patternMasks.push_back(groupMask(list[i].get<std::string>()));
            r.pattern.push_back(parseTarget(list[i].get<std::string>()).text);
        } catch (const TargetFault& e) {
            refuse(at, key, e.what());
        }
    }
    return r;
}

}  // namespace

std::string Place::key(std::string_view k) const {
    return path + std::string(k);
}

void refuse(const Place& at, std::string_view key, const std::string& why) {
    // Paths of nested conditions end in a dot, which is cut off when the fault concerns the
    // condition itself: "all[2]." is shown as "all[2]". The rule's text goes in as it is and must
    // bring its own separator.
    std::string where = at.key(key);
    if (!where.empty() && where.back() == '.') where.pop_back();
    throw SystemFault("Systemdatei: " + at.rule + "Schlüssel „" + where + "“: " + why);
}

// Keeps a misspelt optional key such as "atMots" from being passed over in silence.
void onlyKeys(const Json& object, std::initializer_list<std::string_view> keys, const Place& at) {
    for (const auto& [k, v] : object.items())
        if (std::find(keys.begin(), keys.end(), k) == keys.end())
            refuse(at, k, "Diesen Schlüssel gibt es nicht (Tippfehler?).");
}

std::int64_t integer(const Json& v, std::int64_t low, std::int64_t high, const Place& at,
                     std::string_view key) {
    // A number beyond 64 bits arrives as a floating-point number: refused as no whole number.
    std::int64_t r = low - 1;
    // Unsigned values are asked for first because they count as integers too. The comparison is
    // made unsigned, as a value above the signed range could turn negative in the cast; anything
    // too large becomes high + 1. With high = 1000, 5000 becomes 1001 and is refused, while the
    // message still shows 5000.
    if (v.is_number_unsigned())
        r = v.get<std::uint64_t>() > static_cast<std::uint64_t>(high)
                ? high + 1
                : static_cast<std::int64_t>(v.get<std::uint64_t>());
    else if (v.is_number_integer())
        r = v.get<std::int64_t>();
    if (r < low || r > high)
        refuse(at, key,
               "Erwartet wird eine ganze Zahl von " + grouped(low) + " bis " + grouped(high) +
                   ", nicht " + v.dump() + ".");
    return r;
}

std::string text(const Json& v, const Place& at, std::string_view key) {
    if (!v.is_string()) refuse(at, key, "Erwartet wird ein Text, nicht " + v.dump() + ".");
    return v.get<std::string>();
}

Condition readCondition(const Json& c, const Place& at, std::string_view key) {
    const Place here{at.rule, at.path + (key.empty() ? "" : std::string(key) + ".")};
    // Each level has added one dot to the path, so counting dots measures the nesting. The check
    // comes before any descent and thereby bounds the recursion.
    if (std::count(here.path.begin(), here.path.end(), '.') > MaxDepth)
        refuse(at, key, "Die Bedingungen sind tiefer als 32 Stufen ineinander verschachtelt.");
    // Returns a default Condition, so the default kind has to remain Always.
    if (c.is_string() && c.get<std::string>() == "always") return {};
    if (!c.is_object() || c.empty())
        refuse(at, key,
               "Erwartet wird „always“ oder eine Bedingung wie {\"absent\": \"red\", "
               "\"atLeast\": 5}.");
    if (c.contains("absent") || c.contains("run")) {
        // If both keys are there, "absent" is chosen and onlyKeys then refuses "run". The same
        // holds for other mixtures: the first key recognised decides, and a second kind is an
        // error.
        const std::string_view which = c.contains("absent") ? "absent" : "run";
        onlyKeys(c, {which, "atLeast"}, here);
        Condition r = withGroup(which == "absent" ? Condition::Kind::Absent : Condition::Kind::Run,
                                c, which, here);
        r.atLeast = atLeastOne(c, here, "atLeast");
        return r;
    }
    if (c.contains("count")) return count(c, here);
    if (c.contains("pattern")) return pattern(c, here);
    if (c.contains("after")) {
        onlyKeys(c, {"after"}, here);
        Condition r;
        r.kind = Condition::Kind::After;
        r.atLeast = integer(c.at("after"), 1, MaxSpins, here, "after");
        return r;
    }
    for (const auto* k : {"all", "any"})
        if (c.contains(k)) {
            onlyKeys(c, {k}, here);
            Condition r;
            r.kind = std::string_view(k) == "all" ? Condition::Kind::All : Condition::Kind::Any;
            // listed refuses an empty list, so an "all" that holds for want of children, or an
            // "any" that never can, does not come from a file.
            r.children = listed(c, k, here);
            return r;
        }
    if (c.contains("not")) {
        onlyKeys(c, {"not"}, here);
        Condition r;
        r.kind = Condition::Kind::Not;
        // Passing "not" as the key lengthens the path by "not.", so a chain of negations counts
        // towards the depth limit as well.
        r.children.push_back(readCondition(c.at("not"), here, "not"));
        return r;
    }
    // The object is known to have at least one key, as an empty one was refused above, so there is
    // a first key to name.
    refuse(here, c.begin().key(),
           "Unbekannte Bedingung (erwartet: absent, run, count, pattern, "
           "after, all, any, not).");
}

}  // namespace zandolor::systems::detail
