/*
 * Checks the progression names and starting lines given on the command line and drives one
 * progression's state through a session. A caller asks unitFor() for a unit, places it and hands
 * the result to record(), which shapes the next call; reset() starts afresh. Both calls turn the
 * run-time kind into a template argument, so each kind has code of its own. A Labouchère's
 * remaining numbers are those in line_ from index front_ on, and startLine_ is the unchanged copy
 * it is refilled from.
 */
#include "tools/engine/Progression.h"

#include <algorithm>
#include <array>

#include "tools/cli/Arguments.h"
#include "tools/cli/CommandError.h"

namespace zandolor::engine {

namespace {

using cli::CommandError;

// Indexed by the enum's value, so the order must be that of ProgressionKind:
// parseProgressionList() turns a position found here straight back into a kind.
constexpr std::array<std::string_view, ProgressionCount> Keys = {
    "flat", "martingale", "dalembert", "fibonacci", "labouchere", "paroli", "oscar"};
constexpr std::array<std::string_view, ProgressionCount> Titles = {
    "Flat", "Martingale", "D'Alembert", "Fibonacci", "Labouchère", "Paroli", "Oscar's Grind"};

}  // namespace

std::string_view progressionKey(ProgressionKind k) {
    return Keys[static_cast<std::size_t>(k)];
}

std::string_view progressionTitle(ProgressionKind k) {
    return Titles[static_cast<std::size_t>(k)];
}

std::vector<ProgressionKind> allProgressions() {
    std::vector<ProgressionKind> all;
    for (std::uint8_t k = 0; k < ProgressionCount; ++k) all.push_back(ProgressionKind{k});
    return all;
}

Progression::Progression(ProgressionKind kind, std::vector<std::int32_t> line)
    : kind_(kind), startLine_(std::move(line)) {
    reset();
}

void Progression::reset() {
    unit_ = 1;
    step_ = 0;
    seriesProfit_ = 0;
    if (kind_ == ProgressionKind::Labouchere) {
        line_.assign(startLine_.begin(), startLine_.end());
        front_ = 0;
        labouchereUnit();
    }
}

std::int64_t Progression::unitFor(std::int32_t bets) const {
    return withKind(kind_, [&](auto k) { return unitAs<decltype(k)::value>(bets); });
}

void Progression::record(std::int64_t net, std::int32_t placed) {
    withKind(kind_, [&](auto k) { recordAs<decltype(k)::value>(net, placed); });
}

// Crosses out a number at each end. From 1 2 3 4 the first win leaves 2 3, the second leaves
// nothing and the starting line is put back. A single remaining number is both ends at once, so
// only front_ moves. Needs at least one remaining number on entry.
void Progression::labouchereWon() {
    ++front_;  // the first number crossed out
    if (front_ < line_.size()) line_.pop_back();
    if (front_ == line_.size()) {
        line_.assign(startLine_.begin(), startLine_.end());
        front_ = 0;
    } else if (front_ >= 256 && front_ * 2 >= line_.size()) {
        // Wins only advance front_, so crossed-out numbers would pile up in a long session. They
        // are dropped in bulk once there are at least 256 and they fill half the deque, for
        // example 256 of 500.
        line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(front_));
        front_ = 0;
    }
    labouchereUnit();
}

std::vector<ProgressionKind> parseProgressionList(std::string_view list) {
    std::vector<ProgressionKind> out;
    for (std::string_view name : cli::listItems(list)) {
        const auto it = std::find(Keys.begin(), Keys.end(), name);
        if (it == Keys.end())
            throw CommandError("unbekannte Progression „" + std::string(name) +
                               "“ (zur Wahl: flat, martingale, dalembert, fibonacci, "
                               "labouchere, paroli, oscar)");
        const auto kind = ProgressionKind{static_cast<std::uint8_t>(it - Keys.begin())};
        if (std::find(out.begin(), out.end(), kind) != out.end())
            throw CommandError("die Progression „" + std::string(name) + "“ ist zweimal genannt");
        out.push_back(kind);
    }
    return out;
}

std::vector<std::int32_t> parseLabouchereLine(std::string_view text) {
    std::vector<std::int32_t> line;
    std::size_t i = 0;
    auto bad = [&](std::string_view why) {
        return CommandError("„--labouchere-line“ braucht positive ganze Zahlen bis " +
                            std::to_string(MaxUnit) + ", durch Kommas oder Leerzeichen getrennt (" +
                            std::string(why) + "), nicht „" + std::string(text) + "“");
    };
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        std::int64_t v = 0;
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Held at MaxUnit + 1 = 58040099, so a number of any length cannot overflow v and
            // still fails the range check below.
            v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), std::int64_t{MaxUnit} + 1);
            ++i;
        }
        // No digit was consumed, so this is neither digit nor separator: "1-2" fails at the minus
        // sign, while "1,,2" is read as 1 and 2.
        if (i == from) throw bad("„" + std::string(1, text[i]) + "“ ist keine Ziffer");
        if (v < 1 || v > MaxUnit)
            throw bad(std::string(text.substr(from, i - from)) + " liegt außerhalb des Bereichs");
        line.push_back(static_cast<std::int32_t>(v));
    }
    if (line.empty()) throw bad("die Linie ist leer");
    if (line.size() > 1000) throw bad("mehr als 1000 Zahlen");
    return line;
}

}  // namespace zandolor::engine
