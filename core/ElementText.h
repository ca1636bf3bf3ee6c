#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace zandolor {

// The text of a window element. The texts a spin writes (figures, numbers, "--") are short and
// live in place, so writing and comparing them never touches the heap; a longer text, such as
// anything the player types, is kept in a string.
class ElementText {
  public:
    ElementText() = default;
    ElementText(std::string_view s) { assign(s); }  // NOLINT(google-explicit-constructor)
    ElementText(const char* s) : ElementText(std::string_view(s)) {}         // NOLINT
    ElementText(const std::string& s) : ElementText(std::string_view(s)) {}  // NOLINT

    void assign(std::string_view s) {
        size_ = static_cast<std::uint32_t>(s.size());
        if (s.size() - 1 < 2) {
            // One or two characters, most texts of a spin: no loop whose end depends on the
            // number shown (for one character the spare byte gets a copy of it, unseen).
            inPlace_[0] = s[0];
            inPlace_[1] = s[s.size() - 1];
        } else if (s.size() <= kInPlace) {
            for (std::size_t i = 0; i < s.size(); ++i) inPlace_[i] = s[i];
        } else {
            long_.assign(s);
        }
    }
    ElementText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    ElementText& operator=(const char* s) { return *this = std::string_view(s); }
    ElementText& operator=(const std::string& s) { return *this = std::string_view(s); }

    std::string_view view() const {
        return size_ <= kInPlace ? std::string_view(inPlace_, size_) : std::string_view(long_);
    }
    operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Compares without a library call for the short texts of the hot paths.
    bool equals(std::string_view s) const {
        if (s.size() != size_) return false;
        if (size_ > kInPlace) return std::string_view(long_) == s;
        for (std::size_t i = 0; i < size_; ++i)
            if (inPlace_[i] != s[i]) return false;
        return true;
    }

    friend bool operator==(const ElementText& a, const ElementText& b) {
        return a.equals(b.view());
    }
    friend bool operator==(const ElementText& a, std::string_view b) { return a.equals(b); }
    friend bool operator==(const ElementText& a, const char* b) {
        return a.equals(std::string_view(b));
    }
    friend bool operator==(const ElementText& a, const std::string& b) {
        return a.equals(std::string_view(b));
    }
    friend std::ostream& operator<<(std::ostream& os, const ElementText& t) {
        return os << t.view();
    }

  private:
    static constexpr std::size_t kInPlace = 23;
    std::uint32_t size_ = 0;
    char inPlace_[kInPlace] = {};
    std::string long_;
};

}  // namespace zandolor
