#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zandolor::engine {

// The stake progressions: each chooses how many pieces go on every number the games bet.
enum class ProgressionKind : std::uint8_t {
    Flat,
    Martingale,
    DAlembert,
    Fibonacci,
    Labouchere,
    Paroli,
    Oscar
};

inline constexpr std::uint8_t ProgressionCount = 7;

// The name on the command line and in JSON keys: "flat", "martingale", ...
std::string_view progressionKey(ProgressionKind k);
// The caption in tables: "Flat", "Martingale", "D'Alembert", ...
std::string_view progressionTitle(ProgressionKind k);
// Every progression, in the order above.
std::vector<ProgressionKind> allProgressions();

// The largest unit placed: a spin on all 37 numbers at this unit still fits a signed 32-bit
// stake, and its win (36 units) too. A progression that calls for more gets this unit, and the
// column counts the spin as cut.
inline constexpr std::int32_t MaxUnit = 2147483647 / 37;

// One progression's state within a session. It calls for a unit (at least 1, possibly above
// MaxUnit); the caller places it within the table limits and the balance, and the progression
// goes on from the unit placed: Martingale doubles it, D'Alembert steps from it, Labouchère
// appends it when it is lost, Paroli doubles it, Oscar's Grind keeps or raises it. Fibonacci
// moves along its sequence whatever was placed. The result that drives it is the spin's net in
// pieces: below 0 a loss, above 0 a win, 0 (a hit that just pays back the stake) leaves it as it
// is.
class Progression {
  public:
    // `line` is the starting line of a Labouchère (ignored by the others): positive numbers.
    Progression(ProgressionKind kind, std::vector<std::int32_t> line = {1, 2, 3, 4});

    ProgressionKind kind() const { return kind_; }
    // The unit called for on a spin on which the games bet `bets` numbers. Only Oscar's Grind
    // looks at `bets`: it calls for no more than the smallest unit whose hit on this spin brings
    // its series to +1 piece or more.
    std::int64_t unitFor(std::int32_t bets) const;
    // After a spin: `net` in pieces, `placed` the unit that was staked on it.
    void record(std::int64_t net, std::int32_t placed);
    // Back to the state at the start of a session.
    void reset();

    // The same two for a progression known to be of kind K (the columns' inner loop).
    template <ProgressionKind K>
    std::int64_t unitAs(std::int32_t bets) const;
    template <ProgressionKind K>
    void recordAs(std::int64_t net, std::int32_t placed);

  private:
    template <ProgressionKind K>
    void afterLoss(std::int64_t net, std::int32_t placed);
    template <ProgressionKind K>
    void afterWin(std::int64_t net, std::int32_t placed);
    void labouchereLost(std::int32_t placed);
    void labouchereWon();
    void labouchereUnit();

    ProgressionKind kind_;
    std::vector<std::int32_t> startLine_;
    std::int64_t unit_ = 1;          // called for, before Oscar's Grind's look at the spin
    std::int32_t step_ = 0;          // Fibonacci: index into the sequence; Paroli: doublings
    std::int64_t seriesProfit_ = 0;  // Oscar's Grind: pieces won in the current series
    // Labouchère: the line is line_[front_] to line_.back(); crossed-out numbers at the front
    // are dropped now and then.
    std::vector<std::int32_t> line_;
    std::size_t front_ = 0;
};

// Calls f(std::integral_constant<ProgressionKind, k>{}): code for one kind, chosen once.
template <class F>
decltype(auto) withKind(ProgressionKind k, F&& f) {
    using K = ProgressionKind;
    switch (k) {
        case K::Martingale:
            return f(std::integral_constant<K, K::Martingale>{});
        case K::DAlembert:
            return f(std::integral_constant<K, K::DAlembert>{});
        case K::Fibonacci:
            return f(std::integral_constant<K, K::Fibonacci>{});
        case K::Labouchere:
            return f(std::integral_constant<K, K::Labouchere>{});
        case K::Paroli:
            return f(std::integral_constant<K, K::Paroli>{});
        case K::Oscar:
            return f(std::integral_constant<K, K::Oscar>{});
        case K::Flat:
            break;
    }
    return f(std::integral_constant<K, K::Flat>{});
}

namespace detail {

constexpr std::size_t fibonacciCount() {
    std::int64_t a = 1, b = 1;
    std::size_t n = 2;
    for (; b <= MaxUnit; ++n) {
        const std::int64_t c = a + b;
        a = b;
        b = c;
    }
    return n;
}

// The Fibonacci sequence 1, 1, 2, 3, 5, ... up to its first number above MaxUnit.
inline constexpr std::array<std::int64_t, fibonacciCount()> Fibonacci = [] {
    std::array<std::int64_t, fibonacciCount()> s{1, 1};
    for (std::size_t i = 2; i < s.size(); ++i) s[i] = s[i - 1] + s[i - 2];
    return s;
}();

// The sequence at `step`; from the first number above MaxUnit on, that number.
inline std::int64_t fibonacci(std::int32_t step) {
    return Fibonacci[std::min(static_cast<std::size_t>(step), Fibonacci.size() - 1)];
}

}  // namespace detail

template <ProgressionKind K>
std::int64_t Progression::unitAs(std::int32_t bets) const {
    if constexpr (K != ProgressionKind::Oscar) {
        return unit_;
    } else {
        const std::int64_t perUnitWin = 36 - std::int64_t{bets};
        if (perUnitWin <= 0) return unit_;
        // The series stands at seriesProfit_ <= 0: a hit at u pieces adds u * perUnitWin. The
        // unit is the smaller of unit_ and the least u that reaches +1; no division when a hit
        // at unit_ - 1 still falls short.
        const std::int64_t needed = 1 - seriesProfit_;
        if (needed > (unit_ - 1) * perUnitWin) return unit_;
        return std::min(unit_, (needed + perUnitWin - 1) / perUnitWin);
    }
}

template <ProgressionKind K>
void Progression::recordAs(std::int64_t net, std::int32_t placed) {
    if (net < 0)
        afterLoss<K>(net, placed);
    else if (net > 0)
        afterWin<K>(net, placed);
}

// The rules, each in one place: what a net loss and a net win do to the unit.
template <ProgressionKind K>
void Progression::afterLoss(std::int64_t net, std::int32_t placed) {
    using P = ProgressionKind;
    if constexpr (K == P::Martingale) {  // double
        unit_ = std::int64_t{placed} * 2;
    } else if constexpr (K == P::DAlembert) {  // one more
        unit_ = std::int64_t{placed} + 1;
    } else if constexpr (K == P::Fibonacci) {  // one step on
        if (step_ < MaxUnit) ++step_;
        unit_ = detail::fibonacci(step_);
    } else if constexpr (K == P::Labouchere) {  // the unit lost joins the end of the line
        labouchereLost(placed);
    } else if constexpr (K == P::Paroli) {  // back to the start
        unit_ = 1;
        step_ = 0;
    } else if constexpr (K == P::Oscar) {  // the same unit again, the series goes on
        seriesProfit_ += net;
        unit_ = placed;
    }
}

template <ProgressionKind K>
void Progression::afterWin(std::int64_t net, std::int32_t placed) {
    using P = ProgressionKind;
    if constexpr (K == P::Martingale) {  // back to one
        unit_ = 1;
    } else if constexpr (K == P::DAlembert) {  // one less
        unit_ = std::max(std::int64_t{placed} - 1, std::int64_t{1});
    } else if constexpr (K == P::Fibonacci) {  // two steps back
        step_ = std::max(step_ - 2, 0);
        unit_ = detail::fibonacci(step_);
    } else if constexpr (K == P::Labouchere) {  // both ends crossed out; a new line when done
        labouchereWon();
    } else if constexpr (K == P::Paroli) {  // double, at most three times in a row
        unit_ = step_ < 3 ? std::int64_t{placed} * 2 : 1;
        step_ = step_ < 3 ? step_ + 1 : 0;
    } else if constexpr (K == P::Oscar) {  // one more until the series stands at +1 piece
        seriesProfit_ += net;
        unit_ = seriesProfit_ >= 1 ? 1 : std::int64_t{placed} + 1;
        if (seriesProfit_ >= 1) seriesProfit_ = 0;
    }
}

inline void Progression::labouchereUnit() {
    const std::int64_t first = line_[front_];
    unit_ = line_.size() - front_ == 1 ? first : first + line_.back();
}

inline void Progression::labouchereLost(std::int32_t placed) {
    line_.push_back(placed);
    labouchereUnit();
}

}  // namespace zandolor::engine
