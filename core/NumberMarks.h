/*
 * Stores 37 two-valued entries as one 64-bit mask and computes each entry when it is read, so that
 * setting or clearing them all is a single assignment.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include "core/Numbers.h"

namespace zandolor {

// A value for each number 0 to 36 that is either 0 or `Mark`, kept as a mask of the marked
// numbers.
template <std::int32_t Mark>
class NumberMarks {
  public:
    static constexpr std::size_t size() { return NumberCount; }

    // With Mark 5 and bits 0 and 2 set, index 2 gives 1 * 5 and index 1 gives 0. n must stay below
    // 64, the width of the shift.
    std::int32_t operator[](std::size_t n) const {
        return static_cast<std::int32_t>((bits_ >> n) & 1u) * Mark;
    }
    std::uint64_t bits() const { return bits_; }
    // Dropping bits above 36 lets == compare the masks directly.
    void assign(std::uint64_t bits) { bits_ = bits & AllNumbers; }
    void clear() { bits_ = 0; }

    std::array<std::int32_t, NumberCount> values() const {
        std::array<std::int32_t, NumberCount> a{};
        for (std::size_t n = 0; n < a.size(); ++n) a[n] = (*this)[n];
        return a;
    }

    friend bool operator==(const NumberMarks&, const NumberMarks&) = default;
    friend std::ostream& operator<<(std::ostream& os, const NumberMarks& m) {
        os << '{';
        for (std::size_t n = 0; n < size(); ++n) os << (n ? ", " : "") << m[n];
        return os << '}';
    }

  private:
    std::uint64_t bits_ = 0;
};

}  // namespace zandolor
