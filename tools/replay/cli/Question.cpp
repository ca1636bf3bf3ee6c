/*
 * Puts a yes-or-no question on one stream and takes the answer from another, with a separate check
 * that a person is there to answer.
 */
#include "tools/replay/cli/Question.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <string>

namespace zandolor::cli {

bool canAsk(const std::ostream& err) {
    // Comparing addresses rules out another stream, such as a string stream, even when the process
    // runs in a terminal.
    return &err == &std::cerr && isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
}

bool askYesNo(std::istream& in, std::ostream& err, std::string_view question) {
    err << question << std::flush;
    std::string answer;
    if (!std::getline(in, answer)) {
        err << '\n' << std::flush;  // end of input: the next message starts on a line of its own
        return false;
    }
    // std::isspace is undefined for a negative value, which a plain char from UTF-8 text can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::string_view word = answer;
    while (!word.empty() && blank(word.front())) word.remove_prefix(1);
    while (!word.empty() && blank(word.back())) word.remove_suffix(1);
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    constexpr std::array<std::string_view, 4> Yes = {"y", "yes", "j", "ja"};
    return std::find(Yes.begin(), Yes.end(), lower) != Yes.end();
}

}  // namespace zandolor::cli
