#include "tools/analyse/Input.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/cli/CommandError.h"
#include "tools/engine/Permanence.h"

namespace zandolor::analyse {

namespace {

using cli::CommandError;

bool isResult(std::int32_t n) {
    return n >= 0 && n <= 36;
}

// The file's line and token holding its first number outside 0 to 36 (read again: only on
// that error; the whole file has already been read without a fault).
[[noreturn]] void failOnResult(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    long number = 0;
    std::vector<std::int32_t> value;
    while (std::getline(in, line)) {
        ++number;
        std::size_t i = 0;
        while (i < line.size()) {
            const std::size_t end = std::min(line.find_first_of(", \t\r", i), line.size());
            const std::string token = line.substr(i, end - i);
            i = end + 1;
            value.clear();
            engine::parsePermanence(token, path, value);
            if (!value.empty() && !isResult(value.front())) {
                std::string message = path + ":" + std::to_string(number);
                message += ": '" + token + "' is not a result of the wheel (0 to 36)";
                throw CommandError(message);
            }
        }
    }
    throw CommandError(path + ": a number outside 0 to 36");
}

}  // namespace

std::vector<NamedSpins> readTables(const std::vector<std::string>& paths) {
    std::vector<NamedSpins> tables;
    for (const std::string& path : paths) {
        NamedSpins t{std::filesystem::path(path).stem().string(), {}};
        try {
            t.spins = engine::readPermanenceFiles({path});
        } catch (const CommandError& e) {
            throw CommandError(e.what(), 2);  // here every fault of the input is one of usage
        }
        for (std::int32_t n : t.spins)
            if (!isResult(n)) failOnResult(path);
        tables.push_back(std::move(t));
    }
    return tables;
}

}  // namespace zandolor::analyse
