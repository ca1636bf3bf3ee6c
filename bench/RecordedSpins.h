#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "lib/engine/Permanence.h"

namespace zandolor::bench {

// The recorded permanence of all five tables, read once; when the files are missing, the same
// number of spins drawn from a fixed generator instead.
inline const std::vector<std::int32_t>& recordedSpins() {
    static const std::vector<std::int32_t> spins = [] {
        const std::filesystem::path dir = ZANDOLOR_PERMANENCE_DIR;
        std::vector<std::string> files;
        for (const char* t : {"t1", "t2", "t5", "t6", "t7"})
            files.push_back((dir / ("wiesbaden-" + std::string(t) + ".txt")).string());
        bool present = true;
        for (const auto& f : files) present = present && std::filesystem::exists(f);
        if (present) return engine::readPermanenceFiles(files);
        std::vector<std::int32_t> v(4058755);
        std::mt19937 gen(1);
        for (auto& n : v) n = static_cast<std::int32_t>(gen() % 37);
        return v;
    }();
    return spins;
}

}  // namespace zandolor::bench
