/*
 * Splits a command line into options and checked values, and turns failures into a message and an
 * exit status. nextOption() takes an option, then value() or values() take what follows it; all
 * three move one shared read position forward. The parse functions check such a text and report
 * bad input by throwing CommandError. runCommand catches that at the outside, so parsing has to
 * happen within its body for the message to be printed.
 */
#include "tools/replay/cli/Arguments.h"

#include <algorithm>
#include <charconv>

#include "tools/replay/cli/CommandError.h"

namespace zandolor::cli {

std::string Arguments::nextOption() {
    // Reads without testing for the end, so done() must be false on entry.
    const std::string& a = args_[pos_++];
    if (!a.starts_with("--")) throw CommandError("unerwartetes Argument „" + a + "“");
    if (std::find(repeatable_.begin(), repeatable_.end(), a) == repeatable_.end())
        markOnce(seen_, a);
    return a;
}

std::string Arguments::value(std::string_view option) {
    if (done()) throw CommandError("„" + std::string(option) + "“ braucht einen Wert");
    // Taken as it stands, even when it begins with "--"; only values() stops at the next option.
    return args_[pos_++];
}

std::vector<std::string> Arguments::values(std::string_view option) {
    std::vector<std::string> out;
    while (!done() && !args_[pos_].starts_with("--")) out.push_back(args_[pos_++]);
    if (out.empty())
        throw CommandError("„" + std::string(option) + "“ braucht mindestens einen Wert");
    return out;
}

std::int64_t parseWholeNumber(std::string_view option, std::string_view text, std::int64_t min,
                              std::int64_t max) {
    std::int64_t v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over by hand.
    if (first != last && *first == '+') ++first;
    const auto r = std::from_chars(first, last, v);
    // The tests catch different inputs: "12x" stops before last, while a number too large for 64
    // bits sets ec and leaves v at 0, which could well lie within min and max.
    if (text.empty() || r.ec != std::errc() || r.ptr != last || v < min || v > max)
        throw CommandError("„" + std::string(option) + "“ muss eine ganze Zahl von " +
                           std::to_string(min) + " bis " + std::to_string(max) + " sein, nicht „" +
                           std::string(text) + "“");
    return v;
}

std::string parseColumn(std::string_view option, const std::string& text) {
    const bool digits =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool zero = digits && text.find_first_not_of('0') == std::string::npos;
    // A name may have any length, but digits alone are held to six characters, leading zeros
    // included: "000007" passes, "0000007" does not.
    if (text.empty() || zero || (digits && text.size() > 6))
        throw CommandError("„" + std::string(option) +
                           "“ braucht einen Spaltennamen oder eine Spaltennummer ab 1, nicht „" +
                           text + "“");
    return text;
}

void markOnce(std::vector<std::string>& seen, const std::string& option) {
    if (std::find(seen.begin(), seen.end(), option) != seen.end())
        throw CommandError("„" + option + "“ ist zweimal angegeben");
    seen.push_back(option);
}

std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    // With an unsigned target from_chars refuses a minus sign, so "-1" fails instead of wrapping
    // round to the largest seed.
    const auto r = std::from_chars(first, last, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != last)
        throw CommandError(
            "„--seed“ muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht „" + text +
            "“");
    return v;
}

std::string optionOf(engine::RulesFault::Field field) {
    using F = engine::RulesFault::Field;
    switch (field) {
        case F::StartingBalance:
            return "--anfangssaldo";
        case F::TableMin:
            return "--table-min";
        case F::TableMax:
            return "--table-max";
        case F::TableLimits:
            // The inner quotation marks close and reopen the pair runCommand puts around the
            // result, so the message shows two quoted options.
            return "--table-min“, „--table-max";
        case F::StopLoss:
            return "--stop-loss";
        case F::StopWin:
            return "--stop-win";
        case F::SessionSpins:
            return "--session-spins";
        case F::LabouchereLine:
            return "--labouchere-line";
    }
    return {};
}

int runCommand(std::ostream& err, const std::function<int()>& body) {
    try {
        return body();
    } catch (const engine::RulesFault& e) {
        err << "zandolor-replay: „" << optionOf(e.field()) << "“: " << e.what() << '\n';
        return 2;
    } catch (const base::Failure& e) {
        err << "zandolor-replay: " << e.what() << '\n';
        return exitStatusOf(e);
    }
}

std::vector<std::string_view> listItems(std::string_view list) {
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        items.push_back(name);
        // The text after the last comma is an item too, so the result is never empty: "" gives one
        // empty item, "a,,b" gives "a", "" and "b".
        if (comma == std::string_view::npos) return items;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace zandolor::cli
