/*
 * Expands one system file into a list of systems that differ in a single number. parseSweep()
 * checks the form of path and range without knowing the file. sweepVariants() then finds the place
 * in the parsed JSON, sets each value in a copy and passes the copy through the system reader.
 * Both halves share parsePath(), and every refusal leaves as a SweepFault.
 */
#include "lib/systems/Sweep.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

#include "lib/systems/SystemReader.h"

namespace zandolor::systems {

namespace {

using Json = nlohmann::json;

// One step of a path: a key, or an index into a list.
struct Step {
    std::string key;
    // Set for a list entry, whose key is then empty; this field decides how placeOf() takes the
    // step.
    std::optional<std::size_t> index;
};

[[noreturn]] void refuse(const std::string& why) {
    throw SweepFault(why);
}

// The whole text must be used up, so "12x" and "3.5" fail, as do an empty text and anything beyond
// MaxSweepValue. A minus sign is allowed.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() == '+') return std::nullopt;
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || v < -MaxSweepValue || v > MaxSweepValue)
        return std::nullopt;
    return v;
}

bool isKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits "rules[0].when.atLeast" into rules, 0, when, atLeast. A path starts with a key, and
// several indexes may follow one key. After a dot the loop demands another key, so a trailing dot
// is refused.
std::vector<Step> parsePath(std::string_view path) {
    const std::string bad =
        "„" + std::string(path) +
        "“ ist kein Pfad einer Zahl der Systemdatei (Schlüssel durch Punkte getrennt, ein Eintrag "
        "einer Liste mit seiner Nummer ab 0 in eckigen Klammern: „rules[0].when.atLeast“).";
    std::vector<Step> steps;
    std::size_t i = 0;
    while (true) {
        const std::size_t from = i;
        while (i < path.size() && isKeyChar(path[i])) ++i;
        if (i == from) refuse(bad);
        steps.push_back({std::string(path.substr(from, i - from)), std::nullopt});
        while (i < path.size() && path[i] == '[') {
            const std::size_t close = path.find(']', i);
            if (close == std::string_view::npos) refuse(bad);
            const std::string_view digits = path.substr(i + 1, close - i - 1);
            const std::optional<std::int64_t> n = wholeNumber(digits);
            // The sign is tested as well because "-0" reads as 0. front() has a character to look
            // at, since wholeNumber() gives nothing for an empty text.
            if (!n || *n < 0 || digits.front() == '-') refuse(bad);
            steps.push_back({"", static_cast<std::size_t>(*n)});
            i = close + 1;
        }
        if (i == path.size()) return steps;
        if (path[i] != '.') refuse(bad);
        ++i;
    }
}

std::string entries(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " Eintrag" : " Einträge");
}

// Called only for values that are neither null nor whole numbers, so what remains at the end is a
// fraction.
std::string kindOf(const Json& v) {
    if (v.is_string()) return "ein Text";
    if (v.is_array()) return "eine Liste";
    if (v.is_object()) return "ein Objekt";
    if (v.is_boolean()) return "ein Wahrheitswert";
    return "eine Zahl mit Nachkommastellen";
}

std::string placeName(const std::string& walked) {
    return walked.empty() ? "der Datei" : "„" + walked + "“";
}

[[noreturn]] void refuseIndex(const std::string& walked, std::size_t index, const Json& at) {
    refuse("„" + walked + "[" + std::to_string(index) + "]“: " + placeName(walked) +
           (at.is_array() ? " hat nur " + entries(at.size()) + "." : " ist keine Liste."));
}

[[noreturn]] void refuseKey(const std::string& walked, const std::string& parent) {
    refuse("„" + walked + "“: " + placeName(parent) + " ist kein Objekt mit Schlüsseln.");
}

// The place of the path in `file`: a number, or a key still missing from an object.
Json& placeOf(Json& file, const std::string& path) {
    Json* at = &file;
    // The part of the path already walked, so that a refusal can name the spot where it stopped
    // fitting.
    std::string walked;
    const std::vector<Step> steps = parsePath(path);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        if (s.index) {
            if (!at->is_array() || *s.index >= at->size()) refuseIndex(walked, *s.index, *at);
            at = &(*at)[*s.index];
            walked += "[" + std::to_string(*s.index) + "]";
            continue;
        }
        const std::string parent = walked;
        walked += (walked.empty() ? "" : ".") + s.key;
        if (!at->is_object()) refuseKey(walked, parent);
        // Only the last key may be missing. An earlier one has to be refused here, because
        // operator[] below would silently insert it.
        if (!at->contains(s.key) && k + 1 < steps.size())
            refuse("„" + walked + "“ steht nicht in der Systemdatei.");
        // A missing last key is added with the value null, so this call can change the file.
        at = &(*at)[s.key];
    }
    // Null passes because a key just added holds it; the caller overwrites it with a number.
    if (!at->is_null() && !at->is_number_integer() && !at->is_number_unsigned())
        refuse("„" + path + "“ ist keine ganze Zahl der Systemdatei, sondern " + kindOf(*at) + ".");
    return *at;
}

}  // namespace

std::size_t Sweep::count() const {
    // Needs from <= to and a step of at least 1, which parseSweep() ensures. 5..30:10 gives 25 /
    // 10 + 1 = 3 values: 5, 15 and 25.
    return static_cast<std::size_t>((to - from) / step) + 1;
}

Sweep parseSweep(std::string_view text) {
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos)
        refuse(
            "Erwartet wird PFAD=A..B oder PFAD=A..B:SCHRITT, z. B. "
            "„rules[0].when.atLeast=5..30“, nicht „" +
            std::string(text) + "“.");
    Sweep s;
    s.path = std::string(text.substr(0, eq));
    // The steps are dropped; the call only refuses a malformed path before any file is looked at.
    parsePath(s.path);
    const std::string_view range = text.substr(eq + 1);
    const std::size_t dots = range.find("..");
    const std::string badRange =
        "„" + std::string(range) +
        "“ ist kein Bereich A..B oder A..B:SCHRITT aus ganzen Zahlen (höchstens 10^15).";
    if (dots == std::string_view::npos) refuse(badRange);
    const std::size_t colon = range.find(':', dots);
    const std::optional<std::int64_t> from = wholeNumber(range.substr(0, dots));
    // In "5..30:5" the dots are at 1 and the colon at 5, so two characters from position 3 are
    // taken: "30".
    const std::optional<std::int64_t> to = wholeNumber(range.substr(
        dots + 2, colon == std::string_view::npos ? std::string_view::npos : colon - dots - 2));
    // No colon means step 1, but a colon with nothing after it is refused.
    const std::optional<std::int64_t> step = colon == std::string_view::npos
                                                 ? std::optional<std::int64_t>(1)
                                                 : wholeNumber(range.substr(colon + 1));
    if (!from || !to || !step) refuse(badRange);
    // Order and step are checked before count() is called, which would otherwise divide by zero
    // for a step of 0.
    if (*to < *from)
        refuse("Im Bereich „" + std::string(range) + "“ liegt das Ende unter dem Anfang.");
    if (*step < 1)
        refuse("Der Schritt im Bereich „" + std::string(range) + "“ muss 1 oder mehr sein.");
    s.from = *from;
    s.to = *to;
    s.step = *step;
    if (s.count() > MaxVariants)
        refuse("Der Bereich „" + std::string(range) + "“ ergäbe " + std::to_string(s.count()) +
               " Varianten; höchstens " + std::to_string(MaxVariants) + " gehen.");
    return s;
}

std::vector<System> sweepVariants(std::string_view fileText, const Sweep& sweep) {
    // Parsing without exceptions: broken JSON comes back as a discarded value and gets the same
    // refusal as a file that is not an object.
    Json file = Json::parse(fileText, nullptr, false);
    if (file.is_discarded() || !file.is_object()) refuse("Die Systemdatei ist kein JSON-Objekt.");
    // Refuses an unfitting path before any variant is built. A missing last key is now in the file
    // as null, and the copies below carry it along.
    placeOf(file, sweep.path);
    std::vector<System> variants;
    variants.reserve(sweep.count());
    for (std::int64_t v = sweep.from; v <= sweep.to; v += sweep.step) {
        Json variant = file;
        placeOf(variant, sweep.path) = v;
        try {
            // Goes through text so that a variant meets the same reader as a file does. The first
            // value refused ends the whole sweep, with that value in the message.
            variants.push_back(readSystem(variant.dump()));
        } catch (const SystemFault& e) {
            refuse("Mit " + sweep.path + " = " + std::to_string(v) + ": " + e.what());
        }
        // Added after reading, so the reader sees the name as the file has it.
        variants.back().name += " (" + sweep.path + " = " + std::to_string(v) + ")";
        // Leaves before v is raised past the end: with 5..30:10, at 25 only 5 remain.
        if (sweep.to - v < sweep.step) break;
    }
    return variants;
}

}  // namespace zandolor::systems
