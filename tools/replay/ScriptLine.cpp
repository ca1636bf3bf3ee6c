/*
 * Parses one script line without keeping state. Empty lines and comments give the default result,
 * "check" lines have a parser of their own, and the rest is compared with a keyword table; a line
 * that fits nowhere is invalid.
 */
#include "ScriptLine.h"

#include <array>

namespace zandolor::replay {

namespace {

struct Keyword {
    std::string_view word;
    Verb verb;
    bool takesText;
};

constexpr std::array<Keyword, 10> kKeywords = {{
    {"type", Verb::Type, true},
    {"ok", Verb::Ok, false},
    {"spin", Verb::Spin, true},
    {"reset", Verb::Reset, false},
    {"saldo", Verb::Saldo, true},
    {"fiktiv", Verb::Fiktiv, true},
    {"press43", Verb::Press43, false},
    {"afterhit keep", Verb::AfterHitKeep, false},
    {"afterhit close", Verb::AfterHitClose, false},
    {"afterhit type", Verb::AfterHitType, true},
}};

ParsedLine invalid() {
    return {ParsedLine::Kind::Invalid, {}};
}

ParsedLine action(Action a) {
    return {ParsedLine::Kind::Action, a};
}

// "check N V" with N from 1 to 4 and V 0 or 1, nothing else.
ParsedLine parseCheck(std::string_view line) {
    constexpr std::string_view prefix = "check ";
    // The exact length, nine characters, makes the three reads below valid: "check 3 1" gives box
    // 3, ticked.
    if (line.size() != prefix.size() + 3 || !line.starts_with(prefix)) return invalid();
    const char n = line[prefix.size()];
    const char gap = line[prefix.size() + 1];
    const char v = line[prefix.size() + 2];
    if (n < '1' || n > '4' || gap != ' ' || (v != '0' && v != '1')) return invalid();
    return action({Verb::Check, {}, n - '0', v == '1'});
}

}  // namespace

std::string_view withoutCarriageReturn(std::string_view line) {
    // Keywords are compared exactly, so "ok" with a carriage return behind it would be invalid.
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

ParsedLine parseLine(std::string_view line) {
    if (line.empty() || line.front() == '#') return {};
    if (line.starts_with("check")) return parseCheck(line);
    for (const Keyword& k : kKeywords) {
        if (line == k.word) return action({k.verb, {}, 0, false});
        // One blank ends the keyword and the rest is kept as it is: "type  17" gives " 17" and
        // "spin17" matches nothing. "type" alone matches above, with empty text.
        if (k.takesText && line.size() > k.word.size() && line.starts_with(k.word) &&
            line[k.word.size()] == ' ')
            return action({k.verb, line.substr(k.word.size() + 1), 0, false});
    }
    return invalid();
}

}  // namespace zandolor::replay
