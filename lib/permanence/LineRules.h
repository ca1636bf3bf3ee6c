#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a line of a permanence file is, judged from its text alone: a date, a heading of a table
// or an evening, a column name of the numbers; and the helpers that split and show its pieces.
namespace zandolor::permanence::rules {

// Blanks inside a line: space, tab and the carriage return of a CR LF line end.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim(std::string_view s);

// "16.12.2026", "16.12.26", "2026-12-16", "16. Dezember 2026", "Mittwoch, 16. Dezember 2026".
bool isDate(std::string_view trimmed);

// A heading such as "Tisch 3", "Abend", "Permanenz vom 16.12.2026": it starts with one of these
// words and holds at most two numbers (a line with more is a line of numbers gone wrong).
bool isHeading(std::string_view trimmed);
// Whether a line starts with the word of a heading.
bool startsAsHeading(std::string_view trimmed);
// The most numbers a heading holds.
constexpr long HeadingNumbers = 2;

// Whether a column name names the column of the numbers: "Zahl", "Nummer", "Number", "Coup",
// "Zahlen", in any case.
bool isNumberColumnName(std::string_view field);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The value of a token of decimal digits within 0 to 36; nullopt for anything else.
std::optional<std::int32_t> wheelNumber(std::string_view token);
// The value of an optional sign and decimal digits within the signed 32-bit range; nullopt for
// anything else.
std::optional<std::int32_t> entryNumber(std::string_view token);

// The first fault of a line that is no text: a NUL byte or bytes that are not UTF-8 (German
// reason), or nullopt.
std::optional<std::string> binaryFault(std::string_view line);

// The fields of a line split at `separator` outside double quotes (a blank as separator: at runs
// of blanks), each trimmed and without its surrounding quotes.
std::vector<std::string_view> splitFields(std::string_view line, char separator);

// A token as a message shows it: control bytes as \xNN, cut after 40 bytes (at a character).
std::string shown(std::string_view token);

// The German name of a separator: "Komma", "Kommas", "Semikolon", "Semikolons".
std::string separatorName(char c, bool plural);

// A text cut after `bytes` (at a character) with "…" when it is longer or was `cut` before.
std::string shortened(std::string_view text, std::size_t bytes, bool cut);

// The German quotation of a text: „text“.
std::string quoted(std::string_view text);

}  // namespace zandolor::permanence::rules
