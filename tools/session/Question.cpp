/*
 * Asks a yes/no question on a terminal and takes anything but a clear yes as no. askYesNo does not
 * check for a terminal itself; canAsk answers that separately.
 */
#include "tools/session/Question.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <string>

namespace zandolor::session {

// A stream does not reveal its descriptor, so err is compared by address with std::cerr; a string
// stream gives false.
bool canAsk(const std::ostream& err) {
    return &err == &std::cerr && isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
}

bool askYesNo(std::istream& in, std::ostream& err, std::string_view question) {
    err << question << std::flush;
    std::string answer;
    if (!std::getline(in, answer)) {
        err << '\n' << std::flush;  // end of input: the next message starts on a line of its own
        return false;
    }
    // Takes unsigned char because std::isspace is undefined for negative values.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    answer.erase(answer.begin(), std::find_if_not(answer.begin(), answer.end(), blank));
    // base() points just behind the last non-blank character, so " Ja " ends up as "ja".
    answer.erase(std::find_if_not(answer.rbegin(), answer.rend(), blank).base(), answer.end());
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 4> Yes = {"y", "yes", "j", "ja"};
    return std::find(Yes.begin(), Yes.end(), answer) != Yes.end();
}

}  // namespace zandolor::session
