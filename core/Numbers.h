#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace zandolor {

// The numbers of a single-zero table are 0 to 36; 37 marks an empty slot in every number array.
inline constexpr std::int32_t KeineZahl = 37;
inline constexpr int NumberCount = 37;

// The numbers 0 to 36 as the bits of a mask.
inline constexpr std::uint64_t AllNumbers = (std::uint64_t{1} << NumberCount) - 1;

// The bit count of a mask, inline and branch-free (std::popcount calls into the runtime
// library unless the build targets a processor with a count instruction).
constexpr int countBits(std::uint64_t m) {
    m = m - ((m >> 1) & 0x5555555555555555u);
    m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((m * 0x0101010101010101u) >> 56);
}

constexpr bool isTableNumber(std::int32_t v) {
    return v >= 0 && v <= 36;
}

// The red pockets of the wheel.
inline constexpr std::array<std::int32_t, 18> RoteZahlen = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                            19, 21, 23, 25, 27, 30, 32, 34, 36};

constexpr std::uint64_t redMask() {
    std::uint64_t m = 0;
    for (std::int32_t r : RoteZahlen) m |= std::uint64_t{1} << r;
    return m;
}

constexpr bool isRed(std::int32_t v) {
    // Branch-free: values outside 0 to 36 shift by a masked amount and are cleared by the range
    // test.
    const auto u = static_cast<std::uint32_t>(v);
    return ((u <= 36u) & static_cast<unsigned>((redMask() >> (u & 63u)) & 1u)) != 0;
}

// Decimal text of a 32-bit value without leading zeros, with a minus sign when negative. Held
// in place, so that showing a figure never allocates.
class DecimalText {
  public:
    explicit DecimalText(std::int32_t v) {
        if (v >= 0 && v < 100) {  // the table's numbers and the small figures
            // One or two digits chosen by arithmetic: branch-free.
            const int twoDigits = v >= 10, tens = v / 10, ones = v % 10;
            len_ = static_cast<unsigned char>(1 + twoDigits);
            buf_[0] = static_cast<char>('0' + ones + twoDigits * (tens - ones));
            buf_[1] = static_cast<char>('0' + ones);
            return;
        }
        auto r = std::to_chars(buf_.data(), buf_.data() + buf_.size(), v);
        len_ = static_cast<unsigned char>(r.ptr - buf_.data());
    }
    std::string_view view() const { return {buf_.data(), len_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

  private:
    std::array<char, 12> buf_{};
    unsigned char len_ = 0;
};

inline std::string decimalText(std::int32_t v) {
    return DecimalText(v).str();
}

// The number 0 to 36 whose decimal text is exactly `text`, or -1 when no number has that text
// ("05", " 5", "+5" and "--" are no number's text).
constexpr int numberWithText(std::string_view text) {
    if (text.empty() || text.size() > 2) return -1;
    for (char c : text)
        if (c < '0' || c > '9') return -1;
    if (text.size() == 2 && text[0] == '0') return -1;
    int v = 0;
    for (char c : text) v = v * 10 + (c - '0');
    return v <= 36 ? v : -1;
}

}  // namespace zandolor
