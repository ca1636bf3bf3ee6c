#pragma once

// The result histories of the play (History, newest first, kept in a ring, with a tracker of
// derived figures) and the count of the numbers in a window of a history (WindowCount).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>

#include "core/Numbers.h"

namespace zandolor {

// What a history keeps besides its entries: nothing.
struct NoTracker {
    template <class H>
    void rebuild(const H&) {}
    template <class H>
    void filled(const H&, std::size_t, std::size_t, std::int32_t) {}
    template <class H>
    void set(const H&, std::size_t, std::int32_t) {}
    template <class H>
    void shift(const H&) {}
};

// A result history of N entries, newest first: the entry field is read into entry 0, and once
// per spin every entry moves one place towards the end (entry 0 stays, the last is dropped).
// The entries live in a ring, so that the move is one write rather than N. The tracker keeps
// figures derived from the entries up to date as they change: it sees every write and every
// move before it happens (`set`, `shift`), every filled range after it (`filled`), and counts
// afresh in `rebuild`.
template <std::size_t N, class Tracker = NoTracker>
class History {
  public:
    // One entry, to read and to write.
    class Entry {
      public:
        Entry(History& h, std::size_t i) : h_(h), i_(i) {}
        operator std::int32_t() const { return h_.get(i_); }  // NOLINT(google-explicit-constructor)
        Entry& operator=(std::int32_t v) {
            h_.set(i_, v);
            return *this;
        }
        Entry& operator=(const Entry& other) { return *this = static_cast<std::int32_t>(other); }
        Entry(const Entry&) = default;

      private:
        History& h_;
        std::size_t i_;
    };

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::int32_t*;
        using reference = std::int32_t;
        const_iterator() = default;
        const_iterator(const History* h, std::size_t i) : h_(h), i_(i) {}
        std::int32_t operator*() const { return h_->get(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++i_;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.i_ == b.i_;
        }

      private:
        const History* h_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::int32_t;

    History() { tracker_.rebuild(*this); }

    static constexpr std::size_t size() { return N; }

    std::int32_t get(std::size_t i) const { return ring_[(head_ + i) & Mask]; }
    std::int32_t operator[](std::size_t i) const { return get(i); }
    Entry operator[](std::size_t i) { return Entry(*this, i); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, N}; }

    void set(std::size_t i, std::int32_t v) {
        tracker_.set(*this, i, v);
        ring_[(head_ + i) & Mask] = v;
    }
    // Entries `from` to `to` (both included) become v.
    void fill(std::size_t from, std::size_t to, std::int32_t v) {
        for (std::size_t i = from; i <= to; ++i) ring_[(head_ + i) & Mask] = v;
        tracker_.filled(*this, from, to, v);
    }
    void fill(std::int32_t v) { fill(0, N - 1, v); }
    // Entry i takes entry i-1 for i from the end down to 1; entry 0 stays, the last is dropped.
    void shift() {
        tracker_.shift(*this);
        const std::int32_t front = ring_[head_];
        head_ = (head_ - 1) & Mask;
        ring_[head_] = front;
    }

    const Tracker& tracker() const { return tracker_; }
    std::array<std::int32_t, N> values() const {
        std::array<std::int32_t, N> a{};
        for (std::size_t i = 0; i < N; ++i) a[i] = get(i);
        return a;
    }

    friend bool operator==(const History& a, const History& b) { return a.values() == b.values(); }
    friend std::ostream& operator<<(std::ostream& os, const History& h) {
        os << '{';
        for (std::size_t i = 0; i < N; ++i) os << (i ? ", " : "") << h.get(i);
        return os << '}';
    }

  private:
    static constexpr std::size_t Capacity = std::bit_ceil(N);
    static constexpr std::size_t Mask = Capacity - 1;

    std::array<std::int32_t, Capacity> ring_{};
    std::size_t head_ = 0;
    Tracker tracker_{};
};

// The place of a value in the count of a window: the number itself, or one place after the
// numbers for every value outside 0 to 36; branch-free.
constexpr std::size_t countSlot(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return u <= 36u ? u : 37u;
}

// How often each number 0 to 36 stands in entries 1 to W of a history, kept as the one entry
// that comes in and the one that goes out move; with the numbers that stand there at all and
// those that stand there exactly twice as masks.
template <std::size_t W>
class WindowCount {
  public:
    std::uint64_t present() const { return present_ & AllNumbers; }
    std::uint64_t twice() const { return twice_ & AllNumbers; }
    std::int32_t count(int n) const { return counts_[static_cast<std::size_t>(n)]; }

    template <class H>
    void rebuild(const H& h) {
        counts_.fill(0);
        present_ = twice_ = 0;
        for (std::size_t i = 1; i <= W; ++i) add(h.get(i), 1);
    }
    template <class H>
    void filled(const H& h, std::size_t, std::size_t, std::int32_t) {
        rebuild(h);
    }
    template <class H>
    void set(const H& h, std::size_t i, std::int32_t v) {
        if (i < 1 || i > W) return;
        add(h.get(i), -1);
        add(v, 1);
    }
    // Entry 0 comes into place 1, entry W leaves the window.
    template <class H>
    void shift(const H& h) {
        add(h.get(W), -1);
        add(h.get(0), 1);
    }

  private:
    void add(std::int32_t v, int by) {
        const std::size_t s = countSlot(v);
        counts_[s] = static_cast<std::uint8_t>(counts_[s] + by);
        const int c = counts_[s];
        const std::uint64_t bit = std::uint64_t{1} << s;
        present_ = (present_ & ~bit) | (static_cast<std::uint64_t>(c != 0) << s);
        twice_ = (twice_ & ~bit) | (static_cast<std::uint64_t>(c == 2) << s);
    }

    std::array<std::uint8_t, NumberCount + 1> counts_{};
    std::uint64_t present_ = 0, twice_ = 0;
};

}  // namespace zandolor
