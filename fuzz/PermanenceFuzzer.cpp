// The permanence parser on any bytes: it either reads numbers or throws CommandError, never
// anything else, and the pieces a file arrives in change nothing: the input is fed whole and
// cut at places chosen by its own bytes, and both must give the same numbers or the same error.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cli/CommandError.h"
#include "tools/engine/Permanence.h"

namespace {

using zandolor::cli::CommandError;
using zandolor::engine::PermanenceParser;

std::string outcome(std::string_view text, std::size_t piece) {
    std::vector<std::int32_t> numbers;
    try {
        PermanenceParser parser("f");
        for (std::size_t i = 0; i < text.size(); i += piece)
            parser.feed(text.substr(i, piece), numbers);
        parser.finish(numbers);
    } catch (const CommandError& e) {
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
