#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "core/Numbers.h"

namespace zandolor {

// The bet list `Satzliste`: entry n is n when number n is bet on the coming spin, else
// KeineZahl (every entry is 0 before the start sequence, as at process start). A spin writes
// it from the bet grid's mask and keeps that mask beside it, so that the win is one bit test
// and writing the same grid again costs nothing; once an entry is written by hand, the list is
// read entry by entry until the grid writes it again.
class BetList {
  public:
    static constexpr std::size_t size() { return NumberCount; }

    std::int32_t operator[](std::size_t n) const { return list_[n]; }
    // Writing by hand: the mask no longer describes the list.
    std::int32_t& operator[](std::size_t n) {
        fromMask_ = false;
        return list_[n];
    }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    void fill(std::int32_t v) {
        list_.fill(v);
        mask_ = 0;
        fromMask_ = v == KeineZahl;
    }

    // Writes the list of the numbers in `numbers` (bit n for number n).
    void assign(std::uint64_t numbers);
    // Whether an entry other than KeineZahl or above it equals r: what a spin of r wins on.
    bool wins(std::int32_t r) const;
    // The numbers n whose entry is n.
    std::uint64_t numbersBet() const;

    friend bool operator==(const BetList& a, const BetList& b) { return a.list_ == b.list_; }
    friend std::ostream& operator<<(std::ostream& os, const BetList& l) {
        os << '{';
        for (std::size_t n = 0; n < size(); ++n) os << (n ? ", " : "") << l[n];
        return os << '}';
    }

  private:
    std::array<std::int32_t, NumberCount> list_{};
    std::uint64_t mask_ = 0;
    bool fromMask_ = false;
};

}  // namespace zandolor
