/*
 * Reads the two progression settings that are lists: the progressions to play and the number line
 * for Labouchere. Both keep the order in which the entries were given and throw CommandError at
 * the first bad entry, so a caller gets a complete, non-empty list or none.
 */
#include "tools/replay/cli/ProgressionOption.h"

#include <algorithm>
#include <string>

#include "tools/replay/cli/Arguments.h"
#include "tools/replay/cli/CommandError.h"

namespace zandolor::cli {

using engine::MaxUnit;
using engine::ProgressionKind;

std::vector<ProgressionKind> parseProgressionList(std::string_view list) {
    std::vector<ProgressionKind> out;
    for (std::string_view name : listItems(list)) {
        const std::vector<ProgressionKind> all = engine::allProgressions();
        const auto it = std::find_if(all.begin(), all.end(), [&](ProgressionKind k) {
            return engine::progressionKey(k) == name;
        });
        if (it == all.end())
            throw CommandError("unbekannte Progression „" + std::string(name) +
                               "“ (zur Wahl: flat, martingale, dalembert, fibonacci, "
                               "labouchere, paroli, oscar)");
        const ProgressionKind kind = *it;
        // Compares kinds already accepted; a linear search is enough, as out can't grow beyond the
        // number of known progressions.
        if (std::find(out.begin(), out.end(), kind) != out.end())
            throw CommandError("die Progression „" + std::string(name) + "“ ist zweimal genannt");
        out.push_back(kind);
    }
    return out;
}

std::vector<std::int32_t> parseLabouchereLine(std::string_view text) {
    std::vector<std::int32_t> line;
    std::size_t i = 0;
    // Only builds the error; each use has to throw it.
    auto bad = [&](std::string_view why) {
        return CommandError("„--labouchere-line“ braucht positive ganze Zahlen bis " +
                            std::to_string(MaxUnit) + ", durch Kommas oder Leerzeichen getrennt (" +
                            std::string(why) + "), nicht „" + std::string(text) + "“");
    };
    while (i < text.size()) {
        // Separators are skipped singly, so runs of them count as one: "1, 2,,3" gives 1, 2, 3.
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        std::int64_t v = 0;
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Capping at MaxUnit + 1 keeps a long run of digits from overflowing, yet leaves the
            // value out of range for the test below. The loop still reads to the last digit, so
            // the message can quote the whole number.
            v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), std::int64_t{MaxUnit} + 1);
            ++i;
        }
        // No digit was read, so this character is neither digit nor separator; signs end here too,
        // as in "-3".
        if (i == from) throw bad("„" + std::string(1, text[i]) + "“ ist keine Ziffer");
        if (v < 1 || v > MaxUnit)
            throw bad(std::string(text.substr(from, i - from)) + " liegt außerhalb des Bereichs");
        line.push_back(static_cast<std::int32_t>(v));
    }
    if (line.empty()) throw bad("die Linie ist leer");
    if (line.size() > 1000) throw bad("mehr als 1000 Zahlen");
    return line;
}

}  // namespace zandolor::cli
