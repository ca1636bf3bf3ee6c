#include "tools/engine/Progression.h"

#include <algorithm>
#include <array>

#include "tools/cli/Arguments.h"
#include "tools/cli/CommandError.h"

namespace zandolor::engine {

namespace {

using cli::CommandError;

constexpr std::array<std::string_view, ProgressionCount> Keys = {
    "flat", "martingale", "dalembert", "fibonacci", "labouchere", "paroli", "oscar"};
constexpr std::array<std::string_view, ProgressionCount> Titles = {
    "Flat", "Martingale", "D'Alembert", "Fibonacci", "Labouchère", "Paroli", "Oscar's Grind"};

}  // namespace

namespace {

// The Fibonacci sequence 1, 1, 2, 3, 5, ... at `step`; from the first number above MaxUnit on,
// that number.
std::int64_t fibonacci(std::int32_t step) {
    static const std::vector<std::int64_t> sequence = [] {
        std::vector<std::int64_t> s{1, 1};
        while (s.back() <= MaxUnit) s.push_back(s[s.size() - 1] + s[s.size() - 2]);
        return s;
    }();
    return sequence[std::min(static_cast<std::size_t>(step), sequence.size() - 1)];
}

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
        labouchereUnit();
    }
}

std::int64_t Progression::unitFor(std::int32_t bets) const {
    const std::int64_t perUnitWin = 36 - std::int64_t{bets};
    if (kind_ != ProgressionKind::Oscar || perUnitWin <= 0) return unit_;
    // The series stands at seriesProfit_ <= 0: a hit at u pieces adds u * perUnitWin.
    const std::int64_t needed = 1 - seriesProfit_;
    return std::min(unit_, (needed + perUnitWin - 1) / perUnitWin);
}

void Progression::record(std::int64_t net, std::int32_t placed) {
    if (net < 0)
        afterLoss(net, placed);
    else if (net > 0)
        afterWin(net, placed);
}

// The rules, each in one place: what a net loss and a net win do to the unit.
void Progression::afterLoss(std::int64_t net, std::int32_t placed) {
    switch (kind_) {
        case ProgressionKind::Flat:
            return;
        case ProgressionKind::Martingale:  // double
            unit_ = std::int64_t{placed} * 2;
            return;
        case ProgressionKind::DAlembert:  // one more
            unit_ = std::int64_t{placed} + 1;
            return;
        case ProgressionKind::Fibonacci:  // one step on
            if (step_ < MaxUnit) ++step_;
            unit_ = fibonacci(step_);
            return;
        case ProgressionKind::Labouchere:  // the unit lost joins the end of the line
            line_.push_back(placed);
            labouchereUnit();
            return;
        case ProgressionKind::Paroli:  // back to the start
            unit_ = 1;
            step_ = 0;
            return;
        case ProgressionKind::Oscar:  // the same unit again, the series goes on
            seriesProfit_ += net;
            unit_ = placed;
            return;
    }
}

void Progression::afterWin(std::int64_t net, std::int32_t placed) {
    switch (kind_) {
        case ProgressionKind::Flat:
            return;
        case ProgressionKind::Martingale:  // back to one
            unit_ = 1;
            return;
        case ProgressionKind::DAlembert:  // one less
            unit_ = std::max(std::int64_t{placed} - 1, std::int64_t{1});
            return;
        case ProgressionKind::Fibonacci:  // two steps back
            step_ = std::max(step_ - 2, 0);
            unit_ = fibonacci(step_);
            return;
        case ProgressionKind::Labouchere:  // both ends crossed out; a new line when done
            line_.pop_front();
            if (!line_.empty()) line_.pop_back();
            if (line_.empty()) line_.assign(startLine_.begin(), startLine_.end());
            labouchereUnit();
            return;
        case ProgressionKind::Paroli:  // double, at most three times in a row
            unit_ = step_ < 3 ? std::int64_t{placed} * 2 : 1;
            step_ = step_ < 3 ? step_ + 1 : 0;
            return;
        case ProgressionKind::Oscar:  // one more until the series stands at +1 piece
            seriesProfit_ += net;
            unit_ = seriesProfit_ >= 1 ? 1 : std::int64_t{placed} + 1;
            if (seriesProfit_ >= 1) seriesProfit_ = 0;
            return;
    }
}

void Progression::labouchereUnit() {
    unit_ = line_.size() == 1 ? std::int64_t{line_.front()}
                              : std::int64_t{line_.front()} + line_.back();
}

std::vector<ProgressionKind> parseProgressionList(std::string_view list) {
    std::vector<ProgressionKind> out;
    for (std::string_view name : cli::listItems(list)) {
        const auto it = std::find(Keys.begin(), Keys.end(), name);
        if (it == Keys.end())
            throw CommandError("unknown progression '" + std::string(name) +
                               "' (choose from flat, martingale, dalembert, fibonacci, "
                               "labouchere, paroli, oscar)");
        const auto kind = ProgressionKind{static_cast<std::uint8_t>(it - Keys.begin())};
        if (std::find(out.begin(), out.end(), kind) != out.end())
            throw CommandError("progression '" + std::string(name) + "' named twice");
        out.push_back(kind);
    }
    return out;
}

std::vector<std::int32_t> parseLabouchereLine(std::string_view text) {
    std::vector<std::int32_t> line;
    std::size_t i = 0;
    auto bad = [&](std::string_view why) {
        return CommandError("--labouchere-line must be positive whole numbers up to " +
                            std::to_string(MaxUnit) + " separated by commas or blanks (" +
                            std::string(why) + "), not '" + std::string(text) + "'");
    };
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',') {
            ++i;
            continue;
        }
        std::int64_t v = 0;
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), std::int64_t{MaxUnit} + 1);
            ++i;
        }
        if (i == from) throw bad("'" + std::string(1, text[i]) + "' is not a digit");
        if (v < 1 || v > MaxUnit)
            throw bad(std::string(text.substr(from, i - from)) + " is out of range");
        line.push_back(static_cast<std::int32_t>(v));
    }
    if (line.empty()) throw bad("the line is empty");
    if (line.size() > 1000) throw bad("more than 1000 numbers");
    return line;
}

}  // namespace zandolor::engine
