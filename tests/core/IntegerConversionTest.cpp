/*
 * Checks the conversion of typed text to a 32-bit integer against a table of accepted and rejected
 * forms, and then the wording of the error. Each table row goes through both tryStrToInt, which
 * reports a rejection as nullopt, and StrToInt, which throws EConvertError, so the two cannot
 * drift apart unnoticed. The second test follows one message through conversionMessage, what(),
 * message() and boxText(). The texts are std::string throughout, because some contain a zero byte
 * that a C string would cut off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/IntegerConversion.h"

namespace zandolor {
namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// One row holds the text exactly as typed and the value both functions must agree on.
struct Case {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: rejected
};

// The whole rule set: leading spaces, one sign, decimal within 32 bits, or a hexadecimal
// prefix with at most eight significant digits, and nothing after the digits.
const Case kCases[] = {
    // plain decimal
    {"0", 0},
    {"00", 0},
    {"7", 7},
    {"36", 36},
    {"-5", -5},
    {"+7", 7},
    {"-0", 0},
    {"0000000000000000000042", 42},
    // leading blanks: spaces only
    {"   7", 7},
    {"  -5", -5},
    {" +12", 12},
    {"\t7", std::nullopt},
    {" \t7", std::nullopt},
    {"\n7", std::nullopt},
    {"\xC2\xA0"
     "7",
     std::nullopt},  // no-break space
    // trailing characters
    {"7 ", std::nullopt},
    {"7\t", std::nullopt},
    {"7a", std::nullopt},
    {"1.0", std::nullopt},
    {"1,0", std::nullopt},
    {"1e3", std::nullopt},
    {std::string("7\0", 2), std::nullopt},
    // signs
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"  -", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"- 1", std::nullopt},
    {"1-", std::nullopt},
    // nothing at all
    {"", std::nullopt},
    {" ", std::nullopt},
    {"     ", std::nullopt},
    // decimal range
    {"2147483647", Max},
    {"+2147483647", Max},
    {"-2147483648", Min},
    {"2147483648", std::nullopt},
    {"+2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"4294967295", std::nullopt},
    {"4294967296", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"00000000002147483647", Max},
    // hexadecimal prefixes
    {"$1F", 31},
    {"0x1F", 31},
    {"0X1F", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"$abcdef", 0xabcdef},
    {" $1F", 31},
    {"+$1F", 31},
    {"+0x1F", 31},
    {"-$1", -1},
    {"-0x1F", -31},
    {"$0", 0},
    {"-$0", 0},
    // hexadecimal: a 32-bit pattern read as a signed value, at most eight significant digits
    {"$FFFFFFFF", -1},
    {"$ffffffff", -1},
    {"$7FFFFFFF", Max},
    {"$80000000", Min},
    {"-$80000000", Min},
    {"-$FFFFFFFF", 1},
    {"$000000001", 1},
    {"0x00000000FFFFFFFF", -1},
    {"$000000000000", 0},
    {"$100000000", std::nullopt},
    {"$123456789", std::nullopt},
    // prefix without digits and malformed hexadecimal
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"X", std::nullopt},
    {"0x", std::nullopt},
    {"0X", std::nullopt},
    {"-$", std::nullopt},
    {"+0x", std::nullopt},
    {"$G", std::nullopt},
    {"$1G", std::nullopt},
    {"$ 1", std::nullopt},
    {"0x 1", std::nullopt},
    {"$-1", std::nullopt},
    {"$$1", std::nullopt},
    {"0xx1", std::nullopt},
    {"0x1F ", std::nullopt},
    {"1F", std::nullopt},
    {"0b1", std::nullopt},
    {"&H1F", std::nullopt},
    {"h1F", std::nullopt},
    {"1x", std::nullopt},
    // digits outside ASCII
    {"\xD9\xA3", std::nullopt},       // ARABIC-INDIC DIGIT THREE
    {"\xEF\xBC\x95", std::nullopt},   // FULLWIDTH DIGIT FIVE
    {"1\xEF\xBC\x92", std::nullopt},  // 1 and FULLWIDTH DIGIT TWO
    {"\xE2\x80\x8B"
     "5",
     std::nullopt},  // zero-width space
};

TEST(IntegerConversion, AcceptsExactlyTheStatedFormsAndRejectsEverythingElse) {
    for (const Case& c : kCases) {
        // The brackets make leading and trailing spaces visible in a failure message.
        SCOPED_TRACE("text: [" + c.text + "]");
        // Comparing optionals checks acceptance and value together. With a sign before
        // hexadecimal, the 32-bit pattern is read first and then negated: "-$FFFFFFFF" is -1
        // negated, so 1, while "-$80000000" stays at Min because its negation does not fit.
        EXPECT_EQ(tryStrToInt(c.text), c.value);
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
        } else {
            // Written out instead of using EXPECT_THROW because the caught error's text is checked
            // too. Without ADD_FAILURE, a call that returned normally would pass unnoticed.
            try {
                StrToInt(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.boxText(), "'" + c.text + "' ist kein gültiger Integerwert.");
            }
        }
    }
}

// The quoted text keeps its spaces, markup and zero bytes unchanged. The full stop belongs to
// boxText() alone, so a caller that adds its own would show two.
TEST(IntegerConversion, MessageQuotesTheTextAsTypedAndTheBoxAddsAFullStop) {
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "'' ist kein gültiger Integerwert"},
        {"7 ", "'7 ' ist kein gültiger Integerwert"},
        {"  abc", "'  abc' ist kein gültiger Integerwert"},
        {"2147483648", "'2147483648' ist kein gültiger Integerwert"},
        {"<b>1</b>", "'<b>1</b>' ist kein gültiger Integerwert"},
        {std::string("7\0x", 3), std::string("'7\0x' ist kein gültiger Integerwert", 36)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conversionMessage(c.text), c.message);
        EConvertError e(c.text);
        // what() is a C string and ends at the first zero byte, so the expected text is cut there:
        // for "7\0x" just '7 with its opening quote remains. Without a zero byte, find gives npos
        // and substr keeps the whole message.
        EXPECT_EQ(std::string(e.what()), c.message.substr(0, c.message.find('\0')));
        // message() must return the full length, zero byte included: 36 bytes in the last case,
        // where the ü takes two bytes in UTF-8.
        EXPECT_EQ(e.message(), c.message);
        EXPECT_EQ(e.boxText(), c.message + ".");
    }
}

}  // namespace
}  // namespace zandolor
