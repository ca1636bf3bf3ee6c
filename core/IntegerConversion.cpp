/*
 * Turns a typed text into a 32-bit signed integer. tryStrToInt skips leading spaces, takes one
 * optional sign and hands the rest to the hexadecimal or the decimal parser, which must use it up
 * to the end, so "12 " is refused. A refusal travels up as nullopt, and StrToInt turns it into an
 * EConvertError.
 */
#include "core/IntegerConversion.h"

#include "core/Int32.h"

namespace zandolor {

namespace {

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits up to the end of the text, at most eight of them significant.
std::optional<std::uint32_t> parseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        int d = hexDigitValue(c);
        if (d < 0) return std::nullopt;
        // Leading zeros are not counted: "$00000000FF" gives 255, while "$100000000" has nine
        // significant digits and is refused.
        if (significant > 0 || d != 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

// Decimal digits up to the end of the text; the magnitude may reach 2^31 (for a minus sign).
std::optional<std::uint32_t> parseDecimal(std::string_view digits) {
    // Blank texts and a lone sign end here.
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing, however long the text
        // is.
        if (value > 2147483648ull) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::size_t hexPrefixLength(std::string_view s) {
    if (s.starts_with("0x") || s.starts_with("0X")) return 2;
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) return 1;
    return 0;
}

}  // namespace

std::optional<std::int32_t> tryStrToInt(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (std::size_t prefix = hexPrefixLength(s)) {
        auto pattern = parseHex(s.substr(prefix));
        if (!pattern) return std::nullopt;
        // Eight digits fill the sign bit too: "$FFFFFFFF" becomes -1, and "-$FFFFFFFF" becomes 1.
        auto value = static_cast<std::int32_t>(*pattern);
        return negative ? wrapNeg(value) : value;
    }
    auto magnitude = parseDecimal(s);
    if (!magnitude) return std::nullopt;
    // parseDecimal lets 2147483648 through, which fits only behind a minus sign.
    if (!negative && *magnitude > 2147483647u) return std::nullopt;
    auto value = static_cast<std::int32_t>(*magnitude);  // 2^31 becomes -2^31
    // wrapNeg maps -2^31 to itself, so "-2147483648" is read correctly where a plain negation
    // would overflow.
    return negative ? wrapNeg(value) : value;
}

std::string conversionMessage(std::string_view text) {
    std::string m;
    m.reserve(text.size() + 40);
    m += '\'';
    m += text;
    m += "' ist kein gültiger Integerwert";
    return m;
}

std::int32_t StrToInt(std::string_view text) {
    if (auto v = tryStrToInt(text)) return *v;
    throw EConvertError(text);
}

}  // namespace zandolor
