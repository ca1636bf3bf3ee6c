// Feeds arbitrary bytes to the integer conversion and checks it against a second acceptor
// written plainly from the rules: leading spaces, one optional sign, then decimal digits within
// the signed 32-bit range, or a hex prefix ($ x X 0x 0X) with at most eight significant hex
// digits; nothing after the digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "core/IntegerConversion.h"

namespace {

std::string stripLeadingZeros(const std::string& digits) {
    std::size_t i = digits.find_first_not_of('0');
    return i == std::string::npos ? std::string() : digits.substr(i);
}

std::optional<std::int32_t> plainAcceptor(const std::string& text) {
    static const std::regex form("^ *([+-]?)(?:([0-9]+)|(?:\\$|x|X|0x|0X)([0-9a-fA-F]+))$");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    const bool minus = m[1].str() == "-";
    if (m[2].matched) {
        const std::string digits = stripLeadingZeros(m[2].str());
        if (digits.size() > 10) return std::nullopt;
        const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
        const long long value = minus ? -magnitude : magnitude;
        if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    const std::string digits = stripLeadingZeros(m[3].str());
    if (digits.size() > 8) return std::nullopt;
    const unsigned long pattern = digits.empty() ? 0 : std::stoul(digits, nullptr, 16);
    const long long asSigned = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
    const long long value = minus ? -asSigned : asSigned;
    // -(-2^31) does not fit: as a 32-bit pattern it is -2^31 again.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> got = zandolor::tryStrToInt(text);
    const std::optional<std::int32_t> want = plainAcceptor(text);
    if (got != want) std::abort();
    try {
        const std::int32_t v = zandolor::StrToInt(text);
        if (!got || v != *got) std::abort();
    } catch (const zandolor::EConvertError& e) {
        if (got) std::abort();
        if (e.boxText() != "'" + text + "' ist kein gültiger Integerwert.") std::abort();
    }
    return 0;
}
