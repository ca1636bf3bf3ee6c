/*
 * Turns the text of a permanence into numbers, one character at a time, so that a number, a line
 * or the byte order mark may be split between two calls of feed(). take() sorts the characters
 * into separators and token characters, addToToken() builds the value, and endToken() checks it,
 * appends it and resets the token. finish() must follow the last feed(), or a number at the very
 * end is lost.
 */
#include "tools/engine/Permanence.h"

#include "tools/cli/CommandError.h"
#include "tools/engine/PermanenceReader.h"

namespace zandolor::engine {

using cli::CommandError;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t ShownLength = 40;  // longer tokens are cut in messages

// Counting CR as a blank makes CR LF work: CR ends the number, LF the line.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The token as it may be shown in a message: control characters escaped, long tokens cut.
std::string printable(std::string_view token, bool cut) {
    std::string out;
    for (const char ch : token) {
        // Unsigned, because a negative char from a UTF-8 byte would pass as a control character.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace

void PermanenceParser::fail(const std::string& what) const {
    throw CommandError(name_ + ":" + std::to_string(line_) + ": " + what);
}

void PermanenceParser::feed(std::string_view bytes, std::vector<std::int32_t>& numbers) {
    for (const char c : bytes) {
        if (atStart_) {
            if (c == ByteOrderMark[bomMatched_]) {
                if (++bomMatched_ == ByteOrderMark.size()) atStart_ = false;
                continue;
            }
            atStart_ = false;
            // The start was not a full mark after all, so the bytes held back become part of the
            // first token, which is then refused as no number.
            for (std::size_t i = 0; i < bomMatched_; ++i) addToToken(ByteOrderMark[i]);
        }
        take(c, numbers);
    }
}

void PermanenceParser::finish(std::vector<std::int32_t>& numbers) {
    if (atStart_)
        for (std::size_t i = 0; i < bomMatched_; ++i) addToToken(ByteOrderMark[i]);
    atStart_ = false;
    endToken(numbers);
}

void PermanenceParser::take(char c, std::vector<std::int32_t>& numbers) {
    if (c == '\n') {
        endToken(numbers);
        ++line_;
        // Forgetting the comma lets a line end in one: "1,2," followed by a new line is accepted.
        lineHasEntry_ = commaPending_ = false;
    } else if (c == ',') {
        // Comes before the checks because a completed number clears commaPending_ and sets
        // lineHasEntry_. In "1, ,2" the blank completes nothing, so the second comma still finds
        // the first one pending.
        endToken(numbers);
        if (commaPending_) fail("empty entry between two commas");
        if (!lineHasEntry_) fail("empty entry before the first comma");
        commaPending_ = true;
    } else if (isBlank(c)) {
        endToken(numbers);
    } else {
        addToToken(c);
    }
}

void PermanenceParser::addToToken(char c) {
    if (shown_.size() < ShownLength) shown_ += c;
    // A sign counts only as the first character; "1-2" is invalid.
    if (length_++ == 0 && (c == '-' || c == '+')) {
        negative_ = c == '-';
    } else if (c >= '0' && c <= '9') {
        ++digits_;
        magnitude_ = magnitude_ * 10 + (c - '0');
        // The cap keeps a long row of digits from overflowing. 2147483648 itself passes here
        // because it is valid after a minus; endToken() refuses it without one.
        if (magnitude_ > 2147483648LL) valid_ = false, magnitude_ = 2147483648LL;
    } else {
        valid_ = false;
    }
}

void PermanenceParser::endToken(std::vector<std::int32_t>& numbers) {
    // Separators in a row end no token, so they add nothing.
    if (length_ == 0) return;
    const std::int64_t value = negative_ ? -magnitude_ : magnitude_;
    // A sign alone has no digits and fails here.
    if (!valid_ || digits_ == 0 || value > 2147483647LL)
        fail("'" + printable(shown_, length_ > ShownLength) +
             "' is not a decimal number in the 32-bit range");
    numbers.push_back(static_cast<std::int32_t>(value));
    lineHasEntry_ = true;
    commaPending_ = false;
    shown_.clear();
    length_ = digits_ = 0;
    negative_ = false;
    valid_ = true;
    magnitude_ = 0;
}

void parsePermanence(std::string_view text, std::string_view name,
                     std::vector<std::int32_t>& numbers) {
    PermanenceParser parser{std::string(name)};
    parser.feed(text, numbers);
    parser.finish(numbers);
}

std::vector<std::int32_t> readPermanenceFiles(const std::vector<std::string>& paths) {
    std::vector<std::int32_t> numbers;
    PermanenceReader reader(paths);
    while (const auto n = reader.next()) numbers.push_back(*n);
    return numbers;
}

}  // namespace zandolor::engine
