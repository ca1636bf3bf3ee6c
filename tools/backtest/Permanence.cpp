/*
 * Reads permanence files into one list of numbers. readPermanenceFiles() loads each file whole and
 * passes its text to parsePermanence(), which walks it character by character, cuts out tokens and
 * appends their values to the caller's vector. The first bad token or empty entry throws, so
 * nothing after it is read.
 */
#include "tools/backtest/Permanence.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "tools/session/CommandError.h"

namespace zandolor::backtest {

using session::CommandError;

namespace {

// A carriage return counts as blank, which makes CR LF work; the line feed is left out because the
// parser has to count lines there.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
bool isSeparator(char c) {
    return isBlank(c) || c == ',' || c == '\n';
}

// A decimal number within the signed 32-bit range: optional sign, at least one digit.
std::optional<std::int32_t> decimalValue(std::string_view token) {
    bool negative = false;
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (token.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so a long token cannot overflow the 64-bit sum. The bound is
        // 2^31 rather than 2^31 - 1 so that -2147483648 passes; the test after the loop then
        // rejects +2147483648.
        if (magnitude > 2147483648LL) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The token as it may be shown in a message: control characters escaped, long tokens cut.
std::string printable(std::string_view token) {
    std::string out;
    for (std::size_t i = 0; i < token.size() && i < 40; ++i) {
        // Unsigned, so that bytes from 0x80 up are not negative and taken for control characters
        // where char is signed.
        const auto c = static_cast<unsigned char>(token[i]);
        if (c < 0x20 || c == 0x7f) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (token.size() > 40) out += "...";
    return out;
}

[[noreturn]] void fail(std::string_view name, long line, const std::string& what) {
    throw CommandError(std::string(name) + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

void parsePermanence(std::string_view text, std::string_view name,
                     std::vector<std::int32_t>& numbers) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // byte order mark
    long line = 1;
    bool commaPending = false;  // a comma since the last number, on this line
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            commaPending = false;
            ++i;
        } else if (c == ',') {
            // Blanks do not reset the flag, but a number or a line break does: "5, ,7" fails,
            // while a comma at the end of a line and another at the start of the next are
            // accepted.
            if (commaPending) fail(name, line, "empty entry between two commas");
            commaPending = true;
            ++i;
        } else if (isBlank(c)) {
            ++i;
        } else {
            std::size_t end = i;
            while (end < text.size() && !isSeparator(text[end])) ++end;
            const std::string_view token = text.substr(i, end - i);
            const auto value = decimalValue(token);
            if (!value) {
                std::string what = "'";
                what += printable(token);
                what += "' is not a decimal number in the 32-bit range";
                fail(name, line, what);
            }
            numbers.push_back(*value);
            commaPending = false;
            i = end;
        }
    }
}

std::vector<std::int32_t> readPermanenceFiles(const std::vector<std::string>& paths) {
    std::vector<std::int32_t> numbers;
    for (const std::string& path : paths) {
        std::error_code ec;
        // With ec the call reports a missing path as false rather than throwing; the open below
        // then fails and gives the reason.
        if (std::filesystem::is_directory(path, ec))
            throw CommandError("cannot read '" + path + "': is a directory", 1);
        // Cleared so that an old error code is not reported as the reason.
        errno = 0;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw CommandError("cannot read '" + path +
                                   "': " + (errno != 0 ? std::strerror(errno) : "cannot open"),
                               1);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (in.bad()) throw CommandError("cannot read '" + path + "'", 1);
        // Line count and comma state start afresh with each file, so a comma ending one file and
        // one opening the next do not clash.
        parsePermanence(buffer.view(), path, numbers);
    }
    return numbers;
}

}  // namespace zandolor::backtest
