#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandolor::replay {

// What the player does in one script line.
enum class Verb {
    Type,           // type TEXT: Edit1 := TEXT
    Ok,             // ok: "OK"
    Spin,           // spin TEXT: type TEXT, then "OK"
    Check,          // check N V: tick (V 1) or untick (V 0) CheckBoxN
    Reset,          // reset: "Reset"
    Saldo,          // saldo TEXT: menu "1. Anfangssaldo eingeben", field TEXT, "OK"
    Fiktiv,         // fiktiv TEXT: menu "2. Fiktiven Verlust festlegen", field TEXT, "OK"
    Press43,        // press43: "43 Zwillinge setzen"
    AfterHitKeep,   // afterhit keep
    AfterHitClose,  // afterhit close
    AfterHitType,   // afterhit type TEXT
};

struct Action {
    Verb verb = Verb::Ok;
    std::string_view text;  // TEXT, a view into the line
    int box = 0;            // check: N, 1 to 4
    bool tick = false;      // check: V
};

// A script line without its line end, classified.
struct ParsedLine {
    enum class Kind { Skip, Action, Invalid } kind = Kind::Skip;
    Action action;
};

// Drops one trailing carriage return.
std::string_view withoutCarriageReturn(std::string_view line);

// Classifies a line (without line end and carriage return): an empty line or a comment is
// skipped, a line of the script language is an action, anything else is invalid. The action's
// text views into `line`.
ParsedLine parseLine(std::string_view line);

}  // namespace zandolor::replay
