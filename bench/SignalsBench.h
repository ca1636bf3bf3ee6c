#pragma once

// The 20 systems of the signals' benchmarks: the examples of docs/systems/ and the ten-rule
// system of SystemBench.cpp, taken in turn, each as its own file of the store, on credit and
// without stops.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemStore.h"

namespace zandolor::bench {

inline constexpr const char* TenRulesSystem = R"({"format": 1, "name": "Zehn Regeln", "rules": [
 {"bet": "red", "when": {"pattern": ["black", "black"]}, "progression": "martingale", "chase": 3},
 {"bet": "coldest dozen", "when": {"after": 12}, "progression": "dalembert"},
 {"bet": "voisins", "when": {"count": "voisins", "last": 10, "atLeast": 6}},
 {"bet": "neighbours 0 2", "when": {"absent": "number 0", "atLeast": 40}},
 {"bet": "tiers", "progression": "paroli"},
 {"bet": "last parity", "progression": "oscar"},
 {"bet": "sleepers 74"},
 {"bet": "split 17-20", "when": {"run": "dozen 2", "atLeast": 2}},
 {"bet": "last number"},
 {"bet": "dozen 3", "when": {"not": {"any": [{"run": "dozen 3", "atLeast": 1}]}}}]})";

inline std::vector<systems::StoredSystem> twentySystems() {
    std::vector<systems::System> kinds = {systems::readSystem(TenRulesSystem)};
    for (const auto& e : std::filesystem::directory_iterator(ZANDOLOR_SYSTEMS_DIR)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        kinds.push_back(systems::readSystem(std::string{std::istreambuf_iterator<char>(in), {}}));
    }
    std::vector<systems::StoredSystem> out;
    for (std::size_t k = 0; k < 20; ++k) {
        systems::System s = kinds[k % kinds.size()];
        s.name += " " + std::to_string(k + 1);
        // On credit and without stops every system keeps betting through the session.
        s.credit = true;
        s.stopLoss.reset();
        s.stopWin.reset();
        s.sessionSpins.reset();
        out.push_back({"system-" + std::to_string(k + 1) + ".json", s});
    }
    return out;
}

}  // namespace zandolor::bench
