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
            throw CommandError("unknown progression '" + std::string(name) +
                               "' (choose from flat, martingale, dalembert, fibonacci, "
                               "labouchere, paroli, oscar)");
        const ProgressionKind kind = *it;
        if (std::find(out.begin(), out.end(), kind) != out.end())
            throw CommandError("progression '" + std::string(name) + "' named twice");
        out.push_back(kind);
    }
    return out;
}

std::vector<std::int32_t> parseLabouchereLine(std::string_view text) {
    std::vector<std::int32_t> line;
    std::size_t i = 0;
    auto bad = [&](std::string_view why) {
        return CommandError("--labouchere-line must be positive whole numbers up to " +
                            std::to_string(MaxUnit) + " separated by commas or blanks (" +
                            std::string(why) + "), not '" + std::string(text) + "'");
    };
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        std::int64_t v = 0;
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), std::int64_t{MaxUnit} + 1);
            ++i;
        }
        if (i == from) throw bad("'" + std::string(1, text[i]) + "' is not a digit");
        if (v < 1 || v > MaxUnit)
            throw bad(std::string(text.substr(from, i - from)) + " is out of range");
        line.push_back(static_cast<std::int32_t>(v));
    }
    if (line.empty()) throw bad("the line is empty");
    if (line.size() > 1000) throw bad("more than 1000 numbers");
    return line;
}

}  // namespace zandolor::cli
