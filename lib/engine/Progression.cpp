/*
 * Holds the parts of a stake progression that need no template: the key and title tables, the
 * reset, the dispatch from a run-time kind to the per-kind code, and the Labouchère win. A spin
 * goes through unitFor and then record; withKind turns kind_ into a compile-time constant for
 * each, so the rules exist only in unitAs and recordAs.
 */
#include "lib/engine/Progression.h"

#include <algorithm>
#include <array>

namespace zandolor::engine {

namespace {

// Indexed by the enum's value, as is Titles: both must keep the order of ProgressionKind.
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
        // The start line needs at least one number, since labouchereUnit reads line_[front_] at
        // once.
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

void Progression::labouchereWon() {
    ++front_;  // the first number crossed out
    // With 1 2 3 4, a win leaves 2 3 and the next win starts the line afresh. A single number left
    // is already gone by ++front_, so nothing is popped.
    if (front_ < line_.size()) line_.pop_back();
    if (front_ == line_.size()) {
        line_.assign(startLine_.begin(), startLine_.end());
        front_ = 0;
    } else if (front_ >= 256 && front_ * 2 >= line_.size()) {
        // Erasing only when at least half the vector is crossed out keeps the moving cheap over a
        // long session.
        line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(front_));
        front_ = 0;
    }
    labouchereUnit();
}

}  // namespace zandolor::engine
