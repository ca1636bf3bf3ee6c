#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zandolor::backtest {

// Reads a recorded permanence: decimal numbers separated by commas, blanks, tabs or line breaks
// (LF or CR LF), read line after line as one sequence. A number is an optional sign and decimal
// digits within the signed 32-bit range, exactly what the entry field of the program accepts in
// decimal; values outside 0 to 36 are played as they stand (they never win and cost the stake).
// Anything else, and an empty entry between two commas, is an error that throws CommandError
// naming the file, the line and the token. `name` is the file name used in messages.
void parsePermanence(std::string_view text, std::string_view name,
                     std::vector<std::int32_t>& numbers);

// Reads the files in order into one sequence; a file that cannot be read throws CommandError.
std::vector<std::int32_t> readPermanenceFiles(const std::vector<std::string>& paths);

}  // namespace zandolor::backtest
