/*
 * Translates between lines of the replay script and PlayerAction values, in both directions from
 * one keyword table. Reading tries comments first, then the check box line, then the table;
 * writing looks the table up by kind. Text after a keyword is taken as it stands, without trimming
 * or a check of its content.
 */
#include "core/PlayerAction.h"

#include <array>

namespace zandolor {

namespace {

using Kind = PlayerAction::Kind;

struct Keyword {
    std::string_view word;
    Kind kind;
    bool takesText;
};

// Tick has no row here: its two arguments are handled by parseCheck and scriptLine.
constexpr std::array<Keyword, 10> kKeywords = {{
    {"type", Kind::Type, true},
    {"ok", Kind::Ok, false},
    {"spin", Kind::Spin, true},
    {"reset", Kind::Reset, false},
    {"saldo", Kind::StartingBalance, true},
    {"fiktiv", Kind::FictitiousLoss, true},
    {"press43", Kind::SetTwins, false},
    {"afterhit keep", Kind::AfterHitKeep, false},
    {"afterhit close", Kind::AfterHitClose, false},
    {"afterhit type", Kind::AfterHitType, true},
}};

constexpr std::string_view kCheck = "check";

ScriptLine invalid() {
    return {ScriptLine::Kind::Invalid, {}};
}

ScriptLine action(PlayerAction a) {
    return {ScriptLine::Kind::Action, std::move(a)};
}

// "check N V" with N from 1 to 4 and V 0 or 1, nothing else.
ScriptLine parseCheck(std::string_view line) {
    // The length test comes first so that the four indexes below are in range: "check 3 1" has 5 +
    // 4 characters.
    if (line.size() != kCheck.size() + 4 || !line.starts_with(kCheck)) return invalid();
    const char gap1 = line[kCheck.size()];
    const char n = line[kCheck.size() + 1];
    const char gap2 = line[kCheck.size() + 2];
    const char v = line[kCheck.size() + 3];
    if (gap1 != ' ' || n < '1' || n > '4' || gap2 != ' ' || (v != '0' && v != '1'))
        return invalid();
    return action(PlayerAction::check(n - '0', v == '1'));
}

}  // namespace

std::string_view withoutCarriageReturn(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

ScriptLine parseScriptLine(std::string_view line) {
    if (line.empty() || line.front() == '#') return {};
    if (line.starts_with(kCheck)) return parseCheck(line);
    for (const Keyword& k : kKeywords) {
        // A keyword that takes text also matches alone and then gives an empty text.
        if (line == k.word) return action({k.kind, {}});
        // Exactly one space is dropped: "spin  7" with two spaces gives the text " 7".
        if (k.takesText && line.size() > k.word.size() && line.starts_with(k.word) &&
            line[k.word.size()] == ' ')
            return action({k.kind, std::string(line.substr(k.word.size() + 1))});
    }
    return invalid();
}

std::string scriptLine(const PlayerAction& a) {
    // The box becomes a single character, so a box outside 1 to 4 gives a line that parseCheck
    // refuses.
    if (a.kind == Kind::Tick)
        return std::string(kCheck) + ' ' + char('0' + a.box) + ' ' + (a.tick ? '1' : '0');
    for (const Keyword& k : kKeywords) {
        if (k.kind != a.kind) continue;
        return k.takesText ? std::string(k.word) + ' ' + a.text : std::string(k.word);
    }
    return {};
}

}  // namespace zandolor
