// The permanence importer on any bytes: it either reads numbers or throws ImportError, never
// anything else, and the pieces a file arrives in change nothing: the input is fed whole and
// cut at places chosen by its own bytes, and both must give the same numbers or the same error.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/permanence/Importer.h"

namespace {

using zandolor::permanence::ImportError;
using zandolor::permanence::ImportOptions;
using zandolor::permanence::PermanenceImporter;

std::string outcome(std::string_view text, std::size_t piece) {
    std::vector<std::int32_t> numbers;
    try {
        PermanenceImporter importer("f", ImportOptions{"", 3});
        for (std::size_t i = 0; i < text.size(); i += piece)
            importer.feed(text.substr(i, piece), numbers);
        importer.finish(numbers);
    } catch (const ImportError& e) {
        return std::string("error: ") + e.what();
    }
    std::string s;
    for (std::int32_t n : numbers) s += std::to_string(n) + ",";
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 16 * 1024) return -1;
    const std::size_t piece = data[0] % 9 + 1;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (outcome(text, text.size() + 1) != outcome(text, piece)) __builtin_trap();
    return 0;
}
