#pragma once

#include <cstdint>
#include <limits>
#include <random>

namespace zandolor::engine {

// A fair single-zero wheel: every number 0 to 36 equally likely. The engine is the standard
// library's 64-bit Mersenne Twister, whose output sequence for a given seed sequence the
// language fixes; the numbers are taken from it by rejection, without the bias of a plain
// modulo and without the library-specific std::uniform_int_distribution, so the same seed gives
// the same spins with any standard library.
class FairWheel {
  public:
    // The wheel of session `session` of a simulation seeded with `seed`.
    FairWheel(std::uint64_t seed, std::uint64_t session) {
        std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                          static_cast<std::uint32_t>(session),
                          static_cast<std::uint32_t>(session >> 32)};
        engine_.seed(seq);
    }

    std::int32_t spin() {
        while (true) {
            const std::uint64_t v = engine_();
            if (v <= Limit) return static_cast<std::int32_t>(v % 37);
        }
    }

    // Engine outputs above this are rejected: 0..Limit holds a whole multiple of 37 values.
    static constexpr std::uint64_t Limit =
        std::numeric_limits<std::uint64_t>::max() -
        (std::numeric_limits<std::uint64_t>::max() % 37 + 1) % 37;

  private:
    std::mt19937_64 engine_;
};

static_assert((FairWheel::Limit % 37) == 36, "0..Limit must hold a whole multiple of 37 values");

}  // namespace zandolor::engine
