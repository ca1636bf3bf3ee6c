/*
 * Turns the JSON text of a system into a checked System, or refuses it at the first fault found.
 * readSystem() parses the text, rejects unknown keys, checks format and name, then lets money()
 * read the settings of the whole system and rule() each rule in turn. The small readers check type
 * and range before a value is stored, so a System that is returned has passed all of them. Keys
 * left out keep the values that System and Rule start with.
 */
#include "lib/systems/SystemReader.h"

#include <array>

#include "lib/systems/ReadJson.h"
#include "lib/systems/Targets.h"

namespace zandolor::systems {

namespace {

using detail::integer;
using detail::Json;
using detail::Place;
using detail::refuse;

// The number of characters of a UTF-8 text (its bytes that start one).
std::size_t characters(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so „Größe“ counts 5
    // although it has 7 bytes.
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++n;
    return n;
}

ProgressionKind progression(const Json& v, const Place& at) {
    const std::string t = detail::text(v, at, "progression");
    for (ProgressionKind k : engine::allProgressions())
        if (t == engine::progressionKey(k)) return k;
    // refuse() must not return, since there is no kind to give back here.
    refuse(at, "progression",
           "Unbekannte Progression „" + t +
               "“ (erwartet: flat, martingale, dalembert, fibonacci, labouchere, paroli, oscar).");
}

std::vector<std::int64_t> line(const Json& v, const Place& at) {
    if (!v.is_array() || v.empty() || v.size() > MaxLine)
        refuse(at, "line", "Erwartet wird eine Liste von 1 bis 1.000 Stückzahlen.");
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(integer(v[i], 1, MaxUnit, at, "line[" + std::to_string(i) + "]"));
    return out;
}

Rule rule(const Json& v, std::size_t index) {
    // Messages number the rules from 1, while the path rules[0] below counts from 0 as JSON does.
    const Place at{"Regel " + std::to_string(index + 1) + ", ", ""};
    if (!v.is_object())
        refuse({}, "rules[" + std::to_string(index) + "]", "Erwartet wird ein Objekt.");
    // Checked before the keys are read, so that a misspelt optional key is refused and does not
    // silently leave its default.
    detail::onlyKeys(
        v, {"bet", "units", "when", "progression", "line", "chase", "resetAfterLosses"}, at);
    Rule r;
    if (!v.contains("bet")) refuse(at, "bet", "Die Angabe fehlt: worauf setzt die Regel?");
    try {
        r.bet = parseTarget(detail::text(v.at("bet"), at, "bet"));
    } catch (const TargetFault& e) {
        // The text of the TargetFault is passed on with the rule and the key added, and the caller
        // sees the same kind of refusal as for other keys.
        refuse(at, "bet", e.what());
    }
    if (v.contains("units")) r.units = integer(v.at("units"), 1, MaxUnit, at, "units");
    if (v.contains("when")) r.when = detail::readCondition(v.at("when"), at, "when");
    if (v.contains("progression")) r.progression = progression(v.at("progression"), at);
    // Depends on r.progression, so that key has to be read first, whatever the order in the file.
    if (v.contains("line")) {
        if (r.progression != ProgressionKind::Labouchere)
            refuse(at, "line", "Eine Linie gilt nur für die Progression „labouchere“.");
        r.line = line(v.at("line"), at);
    }
    if (v.contains("chase")) r.chase = integer(v.at("chase"), 1, MaxSpins, at, "chase");
    if (v.contains("resetAfterLosses"))
        r.resetAfterLosses = integer(v.at("resetAfterLosses"), 1, MaxSpins, at, "resetAfterLosses");
    return r;
}

ZeroRule zero(const Json& v) {
    const std::string t = detail::text(v, {}, "zero");
    if (t == "none") return ZeroRule::None;
    if (t == "partage") return ZeroRule::Partage;
    if (t == "prison") return ZeroRule::Prison;
    refuse({}, "zero", "Erwartet wird „none“, „partage“ oder „prison“, nicht „" + t + "“.");
}

void money(const Json& v, System& s) {
    const Place top;
    if (v.contains("start")) s.start = integer(v.at("start"), 1, MaxStart, top, "start");
    if (v.contains("zero")) s.zero = zero(v.at("zero"));
    if (v.contains("tableMin")) s.tableMin = integer(v.at("tableMin"), 1, MaxUnit, top, "tableMin");
    // tableMin is read by now, or still has its default, and is the lower bound: 5 with a tableMax
    // of 4 is refused, 5 with 5 passes.
    if (v.contains("tableMax"))
        s.tableMax = integer(v.at("tableMax"), s.tableMin, MaxUnit, top, "tableMax");
    if (v.contains("stopLoss"))
        s.stopLoss = integer(v.at("stopLoss"), 1, MaxStart, top, "stopLoss");
    if (v.contains("stopWin")) s.stopWin = integer(v.at("stopWin"), 1, MaxStart, top, "stopWin");
    if (v.contains("sessionSpins"))
        s.sessionSpins = integer(v.at("sessionSpins"), 1, MaxSpins, top, "sessionSpins");
    if (v.contains("credit")) {
        // Without this check get<bool>() would throw the JSON library's own exception on 1 or
        // "true", not a SystemFault.
        if (!v.at("credit").is_boolean())
            refuse(top, "credit",
                   "Erwartet wird true oder false, nicht " + v.at("credit").dump() + ".");
        s.credit = v.at("credit").get<bool>();
    }
}

}  // namespace

System readSystem(std::string_view text) {
    Json v;
    // parse_error derives from Json::exception, so it has to be caught first or the byte position
    // would be lost.
    try {
        v = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw SystemFault("Systemdatei: kein gültiges JSON (Fehler bei Byte " +
                          std::to_string(e.byte) + ").");
    } catch (const Json::exception&) {  // a number beyond every floating-point number
        throw SystemFault("Systemdatei: kein gültiges JSON (eine Zahl ist zu groß).");
    }
    if (!v.is_object()) throw SystemFault("Systemdatei: Erwartet wird ein JSON-Objekt { … }.");
    const Place top;
    detail::onlyKeys(v,
                     {"format", "name", "rules", "start", "zero", "tableMin", "tableMax",
                      "stopLoss", "stopWin", "sessionSpins", "credit"},
                     top);
    if (!v.contains("format")) refuse(top, "format", "Die Angabe fehlt (\"format\": 1).");
    System s;
    // Compared as JSON values: 1 and 1.0 are equal, the text "1" is not.
    if (v.at("format") != Json(1))
        refuse(top, "format",
               "Dieses Programm liest nur das Format 1, nicht " + v.at("format").dump() + ".");
    if (!v.contains("name")) refuse(top, "name", "Die Angabe fehlt: wie heißt das System?");
    s.name = detail::text(v.at("name"), top, "name");
    // Measured in characters, so a name of 80 umlauts passes although it takes 160 bytes.
    if (characters(s.name) < 1 || characters(s.name) > MaxNameLength)
        refuse(top, "name", "Der Name braucht 1 bis 80 Zeichen.");
    money(v, s);
    if (!v.contains("rules")) refuse(top, "rules", "Die Angabe fehlt: das System braucht Regeln.");
    const Json& rules = v.at("rules");
    if (!rules.is_array() || rules.empty() || rules.size() > MaxRules)
        refuse(top, "rules", "Erwartet wird eine Liste von 1 bis 50 Regeln.");
    // The order of the file is kept because it matters: without credit, SystemPlay::place() serves
    // earlier rules first.
    for (std::size_t i = 0; i < rules.size(); ++i) s.rules.push_back(rule(rules[i], i));
    return s;
}

}  // namespace zandolor::systems
