#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Numbers.h"

namespace zandolor {

// What the distinct-run game looks at: places 1 to 8 of its history, the eight latest results
// once a spin has moved the history (place 1 then equals place 0). Kept as the history
// changes: for each place b whether its entry repeats the entry of an earlier place 1 to b-1,
// and for each place whether it holds KeineZahl. A move compares only the entry that comes in
// with the seven it passes; any other change counts the window anew.
class DistinctRunWindow {
  public:
    static constexpr std::size_t Places = 8;

    // Bit b set: the entry at place b (2 to 8) equals the entry at one of places 1 to b-1.
    std::uint32_t repeats() const { return repeats_; }
    // Bit k set: the entry at place k (1 to 8) is KeineZahl.
    std::uint32_t empty() const { return empty_; }

    template <class H>
    void rebuild(const H& h) {
        std::array<std::int32_t, Places + 1> w{};
        for (std::size_t k = 1; k <= Places; ++k) w[k] = h.get(k);
        count(w);
    }
    template <class H>
    void set(const H& h, std::size_t i, std::int32_t v) {
        if (i < 1 || i > Places) return;
        std::array<std::int32_t, Places + 1> w{};
        for (std::size_t k = 1; k <= Places; ++k) w[k] = h.get(k);
        w[i] = v;
        count(w);
    }
    // Entries `from` to `to` have become v. The cut after a hit (KeineZahl from place 5 to past
    // place 8) is worked out from the places before it: place `from` repeats an earlier place
    // when one of them is KeineZahl, and every later place repeats it.
    template <class H>
    void filled(const H& h, std::size_t from, std::size_t to, std::int32_t v) {
        if (v != KeineZahl || from < 1 || to < Places) return rebuild(h);
        if (from > Places) return;
        const std::uint32_t before = (1u << from) - 1u;  // places 1 to from-1 (and bit 0)
        const std::uint32_t emptyBefore = empty_ & before;
        repeats_ = (repeats_ & before) | (static_cast<std::uint32_t>(emptyBefore != 0) << from) |
                   (PlaceBits & ~((2u << from) - 1u));
        empty_ = emptyBefore | (PlaceBits & ~before);
    }
    // Entry 0 comes into place 1; every other entry moves one place on, place 8's leaves.
    template <class H>
    void shift(const H& h) {
        const std::int32_t in = h.get(0);
        std::uint32_t same = 0;
        for (std::size_t k = 1; k < Places; ++k)
            same |= static_cast<std::uint32_t>(h.get(k) == in) << k;
        repeats_ = ((repeats_ | same) << 1) & PlaceBits & ~3u;
        empty_ = ((empty_ << 1) | (static_cast<std::uint32_t>(in == KeineZahl) << 1)) & PlaceBits;
    }

  private:
    static constexpr std::uint32_t PlaceBits = ((1u << (Places + 1)) - 1) & ~1u;

    void count(const std::array<std::int32_t, Places + 1>& w) {
        repeats_ = empty_ = 0;
        for (std::size_t b = 1; b <= Places; ++b) {
            empty_ |= static_cast<std::uint32_t>(w[b] == KeineZahl) << b;
            for (std::size_t a = 1; a < b; ++a)
                repeats_ |= static_cast<std::uint32_t>(w[a] == w[b]) << b;
        }
    }

    std::uint32_t repeats_ = 0, empty_ = 0;
};

}  // namespace zandolor
