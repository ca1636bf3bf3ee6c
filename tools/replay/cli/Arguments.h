#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lib/engine/RulesFault.h"

namespace zandolor::cli {

// Walks a command line of options: "--name value", "--name v1 v2 ..." and "--flag". Every
// failure throws CommandError (exit status 2) with a message that names the option.
class Arguments {
  public:
    explicit Arguments(const std::vector<std::string>& args) : args_(args) {}
    // `option` may be given more than once (each time with its own values).
    void allowRepeated(std::string option) { repeatable_.push_back(std::move(option)); }

    bool done() const { return pos_ >= args_.size(); }
    // The next option name; anything that does not start with "--", and an option given a
    // second time (unless allowed), is an error.
    std::string nextOption();
    // The one value after `option`.
    std::string value(std::string_view option);
    // The values after `option` up to the next "--" option, at least one.
    std::vector<std::string> values(std::string_view option);

  private:
    const std::vector<std::string>& args_;
    std::size_t pos_ = 0;
    std::vector<std::string> seen_, repeatable_;
};

// A whole decimal number within min..max for `option`, else CommandError.
std::int64_t parseWholeNumber(std::string_view option, std::string_view text, std::int64_t min,
                              std::int64_t max);

// The column of --column: a column name, or a column number from 1 (given as decimal digits),
// else CommandError.
std::string parseColumn(std::string_view option, const std::string& text);

// The seed of --seed: a whole number from 0 to 2^64 - 1 (a leading '+' allowed, as for every
// whole-number option), else CommandError.
std::uint64_t parseSeed(const std::string& text);

// The option of the command line that sets a money rule or the starting balance.
std::string optionOf(engine::RulesFault::Field field);

// Runs the body of a command of the replay tool and returns its exit status; a failure it throws
// becomes its message on err (a money rule's with its option named) and its exit status.
int runCommand(std::ostream& err, const std::function<int()>& body);

// The same for a command whose options know whether --help was given: parses the arguments, then
// prints the usage or runs the body on the options.
template <class Options>
int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               Options (*parse)(const std::vector<std::string>&), std::string (*usage)(),
               const std::function<int(const Options&)>& body) {
    return runCommand(err, [&] {
        const Options options = parse(args);
        if (!options.help) return body(options);
        out << usage();
        return 0;
    });
}

// The items of a comma-separated list, each without the blanks around it.
std::vector<std::string_view> listItems(std::string_view list);

// Records that an option was given, rejecting a second occurrence.
void markOnce(std::vector<std::string>& seen, const std::string& option);

}  // namespace zandolor::cli
