#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zandolor {

// Converts a typed text to a 32-bit integer. Accepted: any number of leading spaces, at most one
// sign, then either decimal digits within the signed 32-bit range, or one of the prefixes "$",
// "x", "X", "0x", "0X" followed by hexadecimal digits with at most eight significant digits
// (read as a 32-bit pattern, negated after a "-"); nothing may follow the digits.
std::optional<std::int32_t> tryStrToInt(std::string_view text);

// "'<text>' ist kein gültiger Integerwert", the text exactly as typed.
std::string conversionMessage(std::string_view text);

// The conversion failure, carrying the message above. The error box shows it with a full stop.
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(std::string_view text)
        : std::runtime_error(conversionMessage(text)), message_(conversionMessage(text)) {}
    // The whole message, also when the typed text holds a NUL character (what() ends there).
    const std::string& message() const { return message_; }
    std::string boxText() const { return message_ + "."; }

  private:
    std::string message_;
};

// As tryStrToInt, but a rejected text throws EConvertError.
std::int32_t StrToInt(std::string_view text);

}  // namespace zandolor
