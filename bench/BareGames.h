/*
 * Plays roulette spins against three betting rules on fixed arrays, where 37 marks an empty slot.
 * Each spin first settles the bets left by the spin before, then moves the histories on and lets
 * the rules mark the next bets in one shared grid, so a number chosen by two rules costs one
 * piece.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace zandolor::bench {

// The arithmetic of one spin with the three games on, on plain arrays: no window model, no
// texts, no steps. It exists only to put the speed of the real pipeline into scale; the
// benchmark checks that it ends with the same balance as the core.
class BareGames {
  public:
    BareGames() {
        perm_.fill(37);
        rest_.fill(37);
        fav_.fill(37);
        bet_.fill(false);
    }

    void spin(std::int32_t r) {
        ++coup_;
        perm_[0] = rest_[0] = fav_[0] = r;
        // The range test must come before bet_[r]. With seven numbers bet, a hit changes the
        // balance by 36 - 7 = 29.
        const std::int32_t win = coup_ >= 2 && r >= 0 && r <= 36 && bet_[r] ? 36 : 0;
        balance_ += win - stake_;
        // signal8_ still holds the previous spin's value here. Clearing before the shift keeps the
        // new result and the four before it, which then stand in slots 1 to 5.
        if (win != 0 || signal8_) std::fill(perm_.begin() + 5, perm_.begin() + 27, 37);
        shift(perm_);
        shift(rest_);
        shift(fav_);
        bet_.fill(false);
        sleepers();
        distinctRun();
        favourites();
        stake_ = static_cast<std::int32_t>(std::count(bet_.begin(), bet_.end(), true));
    }

    std::int64_t balance() const { return balance_; }

  private:
    template <std::size_t N>
    static void shift(std::array<std::int32_t, N>& h) {
        std::copy_backward(h.begin(), h.end() - 1, h.end());
    }
    static bool table(std::int32_t v) { return v >= 0 && v <= 36; }
    std::int32_t result(int j) const { return perm_[j == 1 ? 0 : static_cast<std::size_t>(j)]; }

    void sleepers() {
        std::uint64_t came = 0;
        for (std::size_t k = 1; k <= 80; ++k)
            if (table(rest_[k])) came |= std::uint64_t{1} << rest_[k];
        // Fewer than 31 different numbers in the last 80 spins leaves at least seven missing, and
        // all of those are bet.
        if (coup_ > 75 && std::popcount(came) < 31)
            for (int n = 0; n < 37; ++n)
                if (((came >> n) & 1u) == 0) bet_[static_cast<std::size_t>(n)] = true;
    }

    // Slot n itself may be empty, as 37 differs from every table number: after a cut to five
    // different results allDifferent(6) holds, and distinctRun bets those five.
    bool allDifferent(int n) const {
        for (int j = 1; j <= n - 1; ++j)
            if (result(j) == 37) return false;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                if (result(a) == result(b)) return false;
        return true;
    }

    void distinctRun() {
        const bool s6 = allDifferent(6), s7 = allDifferent(7);
        signal8_ = allDifferent(8);
        const int upTo = signal8_ ? 7 : s7 ? 6 : s6 ? 5 : 0;
        for (int k = 1; k <= upTo; ++k)
            if (table(result(k))) bet_[static_cast<std::size_t>(result(k))] = true;
    }

    void favourites() {
        std::array<int, 37> count{};
        for (std::size_t i = 1; i <= 24; ++i)
            if (table(fav_[i])) ++count[static_cast<std::size_t>(fav_[i])];
        int twins = 0;
        for (int c : count) twins += c == 2 ? 1 : 0;
        // Only numbers with exactly two hits in 24 spins count; a third hit drops a number.
        if (twins >= 5)
            for (std::size_t n = 0; n < 37; ++n)
                if (count[n] == 2) bet_[n] = true;
    }

    std::array<std::int32_t, 51> perm_;
    std::array<std::int32_t, 81> rest_;
    std::array<std::int32_t, 51> fav_;
    std::array<bool, 37> bet_;
    std::int32_t coup_ = 0;
    std::int32_t stake_ = 0;
    bool signal8_ = false;
    std::int64_t balance_ = 1000;
};

}  // namespace zandolor::bench
