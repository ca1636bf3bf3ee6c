/*
 * Holds the reader of spin files to its rules, first on strings in memory and then through the
 * backtest command on real files. Numbers are collected in a vector, and the first faulty token
 * ends the reading with a CommandError that names file, line and token. The parser can take a text
 * in pieces through feed and needs finish after the last one; parsePermanence takes a whole text
 * in one call. In the command tests one bad file is enough to suppress the output for the good
 * one.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/TestFiles.h"
#include "tools/cli/CommandError.h"
#include "tools/commands/BacktestCommand.h"
#include "tools/engine/Permanence.h"

namespace zandolor::engine {

using commands::runBacktestCommand;
using test::TempDir;

using cli::CommandError;

namespace {

// The file name is used for messages; no such file is opened.
std::vector<std::int32_t> parse(const std::string& text) {
    std::vector<std::int32_t> numbers;
    parsePermanence(text, "p.txt", numbers);
    return numbers;
}

// Returns the message of the refusal and checks its exit status on the way. Accepted text yields a
// marker that matches no expected message, so a case that is wrongly let through shows up as such.
std::string errorOf(const std::string& text) {
    try {
        parse(text);
    } catch (const CommandError& e) {
        EXPECT_EQ(e.exitStatus(), 2);
        return e.what();
    }
    return "(accepted)";
}

}  // namespace

// Blanks around a comma belong to that one separator, and a comma at the end of a line is allowed.
// A byte order mark at the start is skipped.
TEST(Permanence, ReadsNumbersSeparatedByCommasBlanksAndLineBreaks) {
    EXPECT_EQ(parse("12,13,16\r\n4,33\n\n 0 , 36\t7,\n"),
              (std::vector<std::int32_t>{12, 13, 16, 4, 33, 0, 36, 7}));
    EXPECT_EQ(parse(""), std::vector<std::int32_t>{});
    // The literal is split because a hex escape takes in as many hex digits as follow: without the
    // gap, the 5 would become part of the last byte.
    EXPECT_EQ(parse("\xEF\xBB\xBF"
                    "5,6"),
              (std::vector<std::int32_t>{5, 6}));
}

// Signs and leading zeros are accepted. The lowest value is written as a subtraction because
// 2147483648 does not fit an int, and the minus is applied to the literal only afterwards.
TEST(Permanence, AcceptsEveryWholeNumberOfThe32BitRange) {
    // The entry field takes them too: outside 0 to 36 they are spins that never win.
    EXPECT_EQ(parse("37,40,-5,+7,007,2147483647,-2147483648"),
              (std::vector<std::int32_t>{37, 40, -5, 7, 7, 2147483647, -2147483647 - 1}));
}

TEST(Permanence, RejectsAnyOtherTokenNamingFileLineAndToken) {
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"1,2\n3,x4,5\n", "p.txt:2: 'x4' is not a decimal number in the 32-bit range"},
        {"1;2", "p.txt:1: '1;2' is not a decimal number in the 32-bit range"},
        {"1\n\n\n12.5", "p.txt:4: '12.5' is not a decimal number in the 32-bit range"},
        {"2147483648", "p.txt:1: '2147483648' is not a decimal number in the 32-bit range"},
        {"-2147483649", "p.txt:1: '-2147483649' is not a decimal number in the 32-bit range"},
        {"1,-,2", "p.txt:1: '-' is not a decimal number in the 32-bit range"},
        {"0x1F", "p.txt:1: '0x1F' is not a decimal number in the 32-bit range"},
        {"1\n2,,3", "p.txt:2: empty entry between two commas"},
        {"1, ,3", "p.txt:1: empty entry between two commas"},
        {",1,2", "p.txt:1: empty entry before the first comma"},
        {"1,2,\n ,3", "p.txt:2: empty entry before the first comma"},
        {"\xEF\xBB\xBF,1", "p.txt:1: empty entry before the first comma"},
        {"5\x01", "p.txt:1: '5\\x01' is not a decimal number in the 32-bit range"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.text), c.message) << c.text;
}

TEST(Permanence, PiecesOfAnySizeGiveWhatTheWholeTextGives) {
    // A file arrives in pieces of whatever size a read returns: numbers, a byte order mark, line
    // numbers and tokens in messages may be cut anywhere.
    const std::string texts[] = {
        "\xEF\xBB\xBF"
        "12,13,-2147483648\r\n4,33\n\n 0 , 36\t7,\n2147483647",
        "\xEF\xBB"
        "5",
        "1,2\n3,4\n5,0000000000000000000000000000000000000000000000017,x" + std::string(60, '9'),
        "1\n2,\n,3",
    };
    // Gives either the numbers read or the message, so that success and failure can be compared in
    // the same way. finish delivers a last number that no separator follows, such as the
    // 2147483647 of the first text.
    auto outcome = [](const std::string& text, std::size_t piece) {
        std::vector<std::int32_t> numbers;
        try {
            PermanenceParser parser("p.txt");
            for (std::size_t i = 0; i < text.size(); i += piece)
                parser.feed(std::string_view(text).substr(i, piece), numbers);
            parser.finish(numbers);
        } catch (const CommandError& e) {
            return std::string(e.what());
        }
        std::string s;
        for (std::int32_t n : numbers) s += std::to_string(n) + " ";
        return s;
    };
    // Pieces of one byte cut the text at each possible place; the larger sizes shift the cuts.
    for (const std::string& text : texts) {
        const std::string whole = outcome(text, text.size());
        for (std::size_t piece = 1; piece <= 7; ++piece)
            EXPECT_EQ(outcome(text, piece), whole) << text << " in pieces of " << piece;
    }
    // Fixed results, since whole and cut texts could also agree on a wrong one. An incomplete byte
    // order mark belongs to the token. Leading zeros do not make 17 too long, but an overlong
    // token is shown with its first 40 characters, here x and 39 nines.
    EXPECT_EQ(outcome(texts[0], 100), "12 13 -2147483648 4 33 0 36 7 2147483647 ");
    EXPECT_EQ(outcome(texts[1], 100),
              "p.txt:1: '\xEF\xBB"
              "5' is not a decimal number in the 32-bit range");
    EXPECT_EQ(outcome(texts[2], 100), "p.txt:3: 'x" + std::string(39, '9') +
                                          "...' is not a decimal number in the 32-bit range");
}

// A byte order mark or blanks alone count as no spins. The good file comes first, yet nothing of
// it may be printed.
TEST(Permanence, FileWithoutSpinsIsAnError) {
    TempDir dir;
    const std::string good = dir.write("good.txt", "1,2,3\n");
    for (const std::string text : {"", "\xEF\xBB\xBF", " \r\n\t\n"}) {
        const std::string empty = dir.write("empty.txt", text);
        std::ostringstream out, err;
        EXPECT_EQ(runBacktestCommand({"--permanence", good, empty}, out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "zandolor-replay: " + empty + ": no spins\n");
    }
}

TEST(Permanence, MalformedFileIsRejectedWithoutASummary) {
    TempDir dir;
    const std::string good = dir.write("good.txt", "1,2,3\n4,5,6\n");
    const std::string bad = dir.write("bad.txt", "7,8\n9,10\n11,zwölf,13\n");
    std::ostringstream out, err;
    EXPECT_EQ(runBacktestCommand({"--permanence", good, bad}, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "zandolor-replay: " + bad +
                             ":3: 'zwölf' is not a decimal number in the 32-bit range\n");
}

// Files that cannot be read give status 1, as opposed to 2 for wrong contents.
TEST(Permanence, MissingFileIsAnInputOutputError) {
    TempDir dir;
    std::ostringstream out, err;
    EXPECT_EQ(runBacktestCommand({"--permanence", dir.file("none.txt")}, out, err), 1);
    EXPECT_EQ(err.str(), "zandolor-replay: cannot read '" + dir.file("none.txt") +
                             "': No such file or directory\n");
    // A folder is no permanence, not an empty one.
    std::ostringstream out2, err2;
    EXPECT_EQ(runBacktestCommand({"--permanence", dir.file("")}, out2, err2), 1);
    EXPECT_EQ(err2.str(), "zandolor-replay: cannot read '" + dir.file("") + "': is a directory\n");
}

}  // namespace zandolor::engine
