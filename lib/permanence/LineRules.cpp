/*
 * Works out what a line or token of a roulette file means from its bytes alone, without shared
 * state, so the calls need no order. The date and heading tests take trimmed text, break it into
 * words and check these against fixed German names and digit ranges. The number readers answer
 * nullopt instead of throwing, which leaves the refusal and its message to the caller. Trimmed
 * text and split fields are views into the caller's text and must not outlive it; the message
 * helpers return strings of their own.
 */
#include "lib/permanence/LineRules.h"

#include <cstdint>

#include <array>

namespace zandolor::permanence::rules {

namespace {

constexpr std::size_t ShownLength = 40;

// Folds only A to Z, independent of the locale; the bytes of an umlaut stay as they are and must
// match exactly.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The words of a line, split at blanks and commas.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (isBlank(s[i]) || s[i] == ',')) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isBlank(s[i]) && s[i] != ',') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool allDigits(std::string_view s, std::size_t least, std::size_t most) {
    if (s.size() < least || s.size() > most) return false;
    for (char c : s)
        if (!isDigit(c)) return false;
    return true;
}

// Needs digits only, and few of them, since the sum is not checked for overflow: the callers first
// let allDigits limit the text to two.
int valueOf(std::string_view digits) {
    int v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

bool isDay(std::string_view s) {
    return allDigits(s, 1, 2) && valueOf(s) >= 1 && valueOf(s) <= 31;
}
bool isMonth(std::string_view s) {
    return allDigits(s, 1, 2) && valueOf(s) >= 1 && valueOf(s) <= 12;
}

bool isOneOf(std::string_view word, const auto& names) {
    for (std::string_view name : names)
        if (equalsIgnoringCase(word, name)) return true;
    return false;
}

constexpr std::array<std::string_view, 7> Weekdays = {
    "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
constexpr std::array<std::string_view, 13> Months = {
    "Januar", "Februar", "März",      "Maerz",   "April",    "Mai",     "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// "16.12.2026" or "16.12.26"; "2026-12-16".
bool isNumericDate(std::string_view s) {
    // Without any dot d1 is npos, and d1 + 1 wraps to 0; the second search then finds nothing
    // either, and the text is tried as year-month-day.
    const std::size_t d1 = s.find('.'), d2 = s.find('.', d1 + 1);
    if (d1 != std::string_view::npos && d2 != std::string_view::npos) {
        const std::string_view year = s.substr(d2 + 1);
        return isDay(s.substr(0, d1)) && isMonth(s.substr(d1 + 1, d2 - d1 - 1)) &&
               (allDigits(year, 2, 2) || allDigits(year, 4, 4));
    }
    return s.size() == 10 && s[4] == '-' && s[7] == '-' && allDigits(s.substr(0, 4), 4, 4) &&
           isMonth(s.substr(5, 2)) && isDay(s.substr(8, 2));
}

}  // namespace

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool isDate(std::string_view trimmed) {
    if (isNumericDate(trimmed)) return true;
    std::vector<std::string_view> w = words(trimmed);
    // A weekday is dropped unchecked against the date: "Mittwoch, 16. Dezember 2026" gives four
    // words, and "16.", "Dezember", "2026" remain to be judged.
    if (w.size() == 4 && isOneOf(w[0], Weekdays)) w.erase(w.begin());
    return w.size() == 3 && w[0].size() >= 2 && w[0].back() == '.' &&
           isDay(w[0].substr(0, w[0].size() - 1)) && isOneOf(w[1], Months) && allDigits(w[2], 4, 4);
}

// The first word ends at the first byte that is no ASCII letter, so "Tisch3" counts and "Tische"
// does not. "Permanenz" need only be the beginning of the word.
bool startsAsHeading(std::string_view trimmed) {
    std::size_t end = 0;
    while (end < trimmed.size() && ((trimmed[end] | 0x20) >= 'a' && (trimmed[end] | 0x20) <= 'z'))
        ++end;
    const std::string_view first = trimmed.substr(0, end);
    return equalsIgnoringCase(first, "Tisch") || equalsIgnoringCase(first, "Abend") ||
           (first.size() >= 9 && equalsIgnoringCase(first.substr(0, 9), "Permanenz"));
}

bool isHeading(std::string_view trimmed) {
    if (!startsAsHeading(trimmed)) return false;
    int numbers = 0;
    for (std::string_view word : words(trimmed)) {
        while (!word.empty() && (word.back() == ':' || word.back() == ';')) word.remove_suffix(1);
        // Only words made wholly of digits count, after colons and semicolons at their end are
        // removed: "Tisch 3: 12 5" holds three numbers and is no heading, while "16.12.2026" adds
        // none.
        if (!word.empty() && allDigits(word, 1, word.size())) ++numbers;
    }
    return numbers <= HeadingNumbers;
}

bool isNumberColumnName(std::string_view field) {
    constexpr std::array<std::string_view, 5> Names = {"Zahl", "Nummer", "Number", "Coup",
                                                       "Zahlen"};
    return isOneOf(field, Names);
}

std::optional<std::int32_t> entryNumber(std::string_view token) {
    const bool negative = !token.empty() && token.front() == '-';
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) token.remove_prefix(1);
    if (token.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (char c : token) {
        if (!isDigit(c)) return std::nullopt;
        v = v * 10 + (c - '0');
        // Checked after each digit, so v cannot overflow however long the token is. 2147483648
        // itself must pass here, because with a minus sign it is the smallest valid value; the
        // range check below rejects it without one.
        if (v > std::int64_t{1} << 31) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::optional<std::int32_t> wheelNumber(std::string_view token) {
    if (token.empty()) return std::nullopt;
    while (token.size() > 1 && token.front() == '0') token.remove_prefix(1);
    // Leading zeros are gone by now except a last one, so "007" reads as 7 and "000" as 0. At most
    // two characters remain, which keeps v below 100.
    if (token.size() > 2) return std::nullopt;
    std::int32_t v = 0;
    for (char c : token) {
        if (!isDigit(c)) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 36) return std::nullopt;
    return v;
}

std::optional<std::string> binaryFault(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == 0) return "Nullbyte – keine Textdatei.";
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte (no overlong forms, no
        // surrogates, nothing above U+10FFFF).
        std::size_t n = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            n = 2;
        else if (c >= 0xE0 && c <= 0xEF)
            n = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4)
            n = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        // n is still 0 for a byte that cannot start a sequence, such as a stray continuation byte.
        // A sequence cut off by the end of the text is a fault too, so a line read in parts must
        // be divided between characters.
        bool valid = n != 0 && i + n <= line.size();
        for (std::size_t k = 1; valid && k < n; ++k) {
            const auto b = static_cast<unsigned char>(line[i + k]);
            valid = k == 1 ? b >= lo && b <= hi : b >= 0x80 && b <= 0xBF;
        }
        if (!valid) return "kein gültiges UTF-8 – keine Textdatei.";
        i += n;
    }
    return std::nullopt;
}

// A quote only toggles the state: a doubled quote inside a field leaves it unchanged and stays in
// the text, and an unclosed one makes the rest of the line a single field.
std::vector<std::string_view> splitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    const bool blanks = separator == ' ';
    std::size_t start = 0;
    bool inQuotes = false;
    auto add = [&](std::size_t end) {
        std::string_view f = trim(line.substr(start, end - start));
        if (f.size() >= 2 && f.front() == '"' && f.back() == '"') f = f.substr(1, f.size() - 2);
        // Empty fields are kept for a real separator so that column positions hold: "5,,7" gives
        // three fields. With blanks as separator they come only from runs of blanks and are
        // dropped.
        if (!blanks || !f.empty()) fields.push_back(f);
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inQuotes = !inQuotes;
        if (inQuotes || !(blanks ? isBlank(line[i]) : line[i] == separator)) continue;
        add(i);
        start = i + 1;
    }
    add(line.size());
    return fields;
}

std::string shown(std::string_view token) {
    std::string out;
    std::size_t end = std::min(token.size(), ShownLength);
    // Steps back while the first byte left out continues a character: if a two-byte character
    // fills bytes 39 and 40, counted from 0, the cut moves from 40 to 39.
    while (end < token.size() && end > 0 && (static_cast<unsigned char>(token[end]) & 0xC0) == 0x80)
        --end;
    for (const char ch : token.substr(0, end)) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    if (end < token.size()) out += "…";
    return out;
}

std::string separatorName(char c, bool plural) {
    if (c == ',') return plural ? "Kommas" : "Komma";
    return plural ? "Semikolons" : "Semikolon";
}

// The limit applies to the text kept; the "…" comes on top of it. `cut` adds the mark even to a
// text that fits, because its end was lost earlier.
std::string shortened(std::string_view text, std::size_t bytes, bool cut) {
    if (text.size() <= bytes) return cut ? std::string(text) + "…" : std::string(text);
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "…";
}

std::string quoted(std::string_view text) {
    return "„" + shown(text) + "“";
}

}  // namespace zandolor::permanence::rules
