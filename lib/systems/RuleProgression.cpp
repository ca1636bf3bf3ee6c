/*
 * Works out how many pieces per chip a rule calls for next. record() feeds in a spin's net result
 * and the unit really placed, and branches into afterLoss() or afterWin(), which move the state of
 * the one progression chosen at construction. unitFor() then reads the unit without changing
 * anything. Steps build on the placed unit, which may be below the stored one, since unitFor() can
 * lower it for Oscar.
 */
#include "lib/systems/RuleProgression.h"

#include <algorithm>

#include "lib/engine/Progression.h"

namespace zandolor::systems {

RuleProgression::RuleProgression(ProgressionKind kind, std::int64_t units,
                                 std::vector<std::int64_t> line)
    : kind_(kind), units_(units), startLine_(std::move(line)) {
    if (startLine_.empty()) startLine_ = {units, 2 * units, 3 * units, 4 * units};
    reset();
}

void RuleProgression::reset() {
    unit_ = units_;
    step_ = 0;
    seriesHalves_ = 0;
    line_ = startLine_;
    front_ = 0;
    sinceStart_ = 0;
    if (kind_ == ProgressionKind::Labouchere) labouchereUnit();
}

// Fibonacci and Paroli are judged by step, since Fibonacci's first two steps call for the same
// unit. Oscar needs both tests: a series can be back at zero while its unit is still raised.
bool RuleProgression::atStart() const {
    switch (kind_) {
        case ProgressionKind::Labouchere:
            return front_ == 0 && line_ == startLine_;
        case ProgressionKind::Fibonacci:
        case ProgressionKind::Paroli:
            return step_ == 0;
        case ProgressionKind::Oscar:
            return seriesHalves_ == 0 && unit_ == units_;
        case ProgressionKind::Flat:
        case ProgressionKind::Martingale:
        case ProgressionKind::DAlembert:
            return unit_ == units_;
    }
    return true;
}

// The live line runs from front_ to the end of line_ and is not empty here; a single entry left
// counts once, not twice.
void RuleProgression::labouchereUnit() {
    const std::int64_t first = line_[front_];
    unit_ = line_.size() - front_ == 1 ? first : first + line_.back();
}

std::int64_t RuleProgression::unitFor(std::int64_t leastWinPerUnit) const {
    if (kind_ != ProgressionKind::Oscar || leastWinPerUnit <= 0) return unit_;
    // The series stands below +units: a hit at u pieces adds u * leastWinPerUnit.
    const std::int64_t needed = 2 * units_ - seriesHalves_;
    const std::int64_t perUnit = 2 * leastWinPerUnit;
    // If one unit less would still fall short, the full unit stands; otherwise the division rounds
    // up. With units_ 1, a series at -6 halves, unit_ 5 and a least win of 1: needed 8, perUnit 2,
    // so 4 is called for.
    if (needed > (unit_ - 1) * perUnit) return unit_;
    return std::max(units_, std::min(unit_, (needed + perUnit - 1) / perUnit));
}

void RuleProgression::record(std::int64_t netHalves, std::int64_t placed) {
    if (netHalves < 0)
        afterLoss(netHalves, placed);
    else if (netHalves > 0)
        afterWin(netHalves, placed);
    else
        return;
    sinceStart_ = atStart() ? 0 : std::min(sinceStart_ + 1, 1'000'000);
}

void RuleProgression::afterLoss(std::int64_t netHalves, std::int64_t placed) {
    using P = ProgressionKind;
    switch (kind_) {
        case P::Martingale:
            unit_ = 2 * placed;
            break;
        case P::DAlembert:
            unit_ = placed + units_;
            break;
        case P::Fibonacci:
            if (step_ < 1000) ++step_;
            unit_ = units_ * engine::detail::fibonacci(step_);
            break;
        case P::Labouchere:
            line_.push_back(placed);
            labouchereUnit();
            break;
        case P::Paroli:
            unit_ = units_;
            step_ = 0;
            break;
        case P::Oscar:
            seriesHalves_ += netHalves;
            unit_ = placed;
            break;
        case P::Flat:
            break;
    }
}

void RuleProgression::afterWin(std::int64_t netHalves, std::int64_t placed) {
    using P = ProgressionKind;
    switch (kind_) {
        case P::Martingale:
            unit_ = units_;
            break;
        case P::DAlembert:
            unit_ = std::max(placed - units_, units_);
            break;
        case P::Fibonacci:
            step_ = std::max(step_ - 2, 0);
            unit_ = units_ * engine::detail::fibonacci(step_);
            break;
        case P::Labouchere:
            // A win strikes both ends: 1 2 3 4 becomes 2 3. Moving front_ avoids shifting the
            // vector; the struck head is erased only once it is at least 256 entries and half of
            // the storage.
            ++front_;
            if (front_ < line_.size()) line_.pop_back();
            if (front_ >= line_.size()) {
                line_ = startLine_;
                front_ = 0;
            } else if (front_ >= 256 && front_ * 2 >= line_.size()) {
                line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(front_));
                front_ = 0;
            }
            labouchereUnit();
            break;
        case P::Paroli:
            // Three wins double, the fourth returns to the start: 1, 2, 4, 8, then 1.
            unit_ = step_ < 3 ? 2 * placed : units_;
            step_ = step_ < 3 ? step_ + 1 : 0;
            break;
        case P::Oscar:
            seriesHalves_ += netHalves;
            // Decided before seriesHalves_ is cleared, because both lines test the same total.
            unit_ = seriesHalves_ >= 2 * units_ ? units_ : placed + units_;
            if (seriesHalves_ >= 2 * units_) seriesHalves_ = 0;
            break;
        case P::Flat:
            break;
    }
}

}  // namespace zandolor::systems
