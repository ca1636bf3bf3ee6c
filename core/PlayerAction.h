#pragma once

#include <string>
#include <string_view>

namespace zandolor {

// One thing the player does to the play, as one line of the replay script says it. Every front
// end (the window, the replay tool, the back-test, the simulation, the tests) hands the
// player's input to the core as these actions, through PlayerInput.
struct PlayerAction {
    enum class Kind {
        Type,             // type TEXT: the entry field's text becomes TEXT
        Ok,               // ok: "OK" on whatever the entry field holds
        Spin,             // spin TEXT: type TEXT, then "OK"
        Tick,             // check N V: tick (V 1) or untick (V 0) check box N
        Reset,            // reset: "Reset"
        StartingBalance,  // saldo TEXT: menu "1. Anfangssaldo eingeben", field TEXT, "OK"
        FictitiousLoss,   // fiktiv TEXT: menu "2. Fiktiven Verlust festlegen", field TEXT, "OK"
        SetTwins,         // press43: "43 Zwillinge setzen"
        AfterHitKeep,     // afterhit keep: from now on "OK" in the after-hit dialog
        AfterHitClose,    // afterhit close: from now on its close box
        AfterHitType,     // afterhit type TEXT: from now on TEXT and "OK"
    };

    Kind kind = Kind::Ok;
    std::string text;   // TEXT
    int box = 0;        // check: N, 1 to 4
    bool tick = false;  // check: V

    static PlayerAction type(std::string_view text) { return {Kind::Type, std::string(text)}; }
    static PlayerAction ok() { return {Kind::Ok, {}}; }
    static PlayerAction spin(std::string_view text) { return {Kind::Spin, std::string(text)}; }
    static PlayerAction check(int box, bool tick) { return {Kind::Tick, {}, box, tick}; }
    static PlayerAction reset() { return {Kind::Reset, {}}; }
    static PlayerAction startingBalance(std::string_view text) {
        return {Kind::StartingBalance, std::string(text)};
    }
    static PlayerAction fictitiousLoss(std::string_view text) {
        return {Kind::FictitiousLoss, std::string(text)};
    }
    static PlayerAction setTwins() { return {Kind::SetTwins, {}}; }
    static PlayerAction afterHitKeep() { return {Kind::AfterHitKeep, {}}; }
    static PlayerAction afterHitClose() { return {Kind::AfterHitClose, {}}; }
    static PlayerAction afterHitType(std::string_view text) {
        return {Kind::AfterHitType, std::string(text)};
    }

    friend bool operator==(const PlayerAction&, const PlayerAction&) = default;
};

// A line of a replay script (without line end), classified: an empty line or a comment is
// skipped, a line of the script language is an action, anything else is invalid.
struct ScriptLine {
    enum class Kind { Skip, Action, Invalid } kind = Kind::Skip;
    PlayerAction action;
};

// Drops one trailing carriage return.
std::string_view withoutCarriageReturn(std::string_view line);

// Reads one line (without line end and carriage return) of the script language.
ScriptLine parseScriptLine(std::string_view line);

// The script line that says the action; parseScriptLine reads it back as the same action.
std::string scriptLine(const PlayerAction& action);

}  // namespace zandolor
