#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/Replay.h"

namespace zandolor::replay::test {

// One run of zandolor-replay in process: exit status, the snapshot lines and standard error.
struct ReplayRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> snapshots;

    const nlohmann::json& last() const { return snapshots.back(); }
};

// Runs with `args` and standard input `input`; `snapshots` holds the output lines parsed as JSON
// unless `parse` is false.
inline ReplayRun runWith(const std::vector<std::string>& args, const std::string& input,
                         bool parse = true) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    ReplayRun r;
    r.status = runReplay(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    if (!parse) return r;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        r.snapshots.push_back(nlohmann::json::parse(line));
    return r;
}

// Plays `script` read from standard input.
inline ReplayRun play(const std::string& script) {
    return runWith({}, script);
}

// "spin N" lines, one per result.
inline std::string spins(const std::vector<int>& results) {
    std::string s;
    for (int r : results) s += "spin " + std::to_string(r) + "\n";
    return s;
}

}  // namespace zandolor::replay::test
