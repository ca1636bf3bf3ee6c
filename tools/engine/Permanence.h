#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zandolor::engine {

// Reads a recorded permanence: decimal numbers separated by commas, blanks, tabs or line breaks
// (LF or CR LF), read line after line as one sequence; a UTF-8 byte order mark at the start is
// skipped. A number is an optional sign and decimal digits within the signed 32-bit range,
// exactly what the entry field of the program accepts in decimal; values outside 0 to 36 are
// played as they stand (they never win and cost the stake). Anything else, an empty entry
// between two commas and an empty entry before the first comma of a line, is an error that
// throws CommandError naming the file, the line and the token.
//
// The parser takes the file in pieces of any size, so that a file never has to be held whole.
class PermanenceParser {
  public:
    // `name` is the file name used in messages.
    explicit PermanenceParser(std::string name) : name_(std::move(name)) {}

    // The next bytes of the file; every number completed by them is appended to `numbers`.
    void feed(std::string_view bytes, std::vector<std::int32_t>& numbers);
    // The end of the file: completes a number that ends there.
    void finish(std::vector<std::int32_t>& numbers);
    // The line reached, from 1.
    long line() const { return line_; }

  private:
    void take(char c, std::vector<std::int32_t>& numbers);
    void addToToken(char c);
    void endToken(std::vector<std::int32_t>& numbers);
    [[noreturn]] void fail(const std::string& what) const;

    std::string name_;
    long line_ = 1;
    std::size_t bomMatched_ = 0;
    bool atStart_ = true;
    bool lineHasEntry_ = false;  // a number on this line so far
    bool commaPending_ = false;  // a comma since the last number, on this line
    // The token being read: its first bytes for messages, its length and its value so far.
    std::string shown_;
    std::size_t length_ = 0;
    bool negative_ = false, valid_ = true;
    std::size_t digits_ = 0;
    std::int64_t magnitude_ = 0;
};

// Parses a whole text at once.
void parsePermanence(std::string_view text, std::string_view name,
                     std::vector<std::int32_t>& numbers);

// Reads the files in order into one sequence, held whole in memory (see PermanenceReader for a
// reader that is not); errors as PermanenceReader::next() throws them.
std::vector<std::int32_t> readPermanenceFiles(const std::vector<std::string>& paths);

}  // namespace zandolor::engine
