#pragma once

#include <cstdint>

namespace zandolor {

// Figures are 32-bit signed integers whose sums wrap around in two's complement, like the
// registers of the machine the play was first designed for. These helpers compute the wrapped
// result through unsigned arithmetic, so no overflow is ever undefined behaviour.
constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapNeg(std::int32_t a) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}

}  // namespace zandolor
