#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ElementText.h"

namespace zandolor {

// Every named element of the main window that the play logic or the front end reads or writes.
// clang-format off
#define ZANDOLOR_MAIN_WINDOW_ELEMENTS(X) \
    X(Edit1) X(Button1) X(Button2) X(Button3) X(Button4) X(Button43) X(CheckBox1) X(CheckBox2) \
    X(CheckBox3) X(CheckBox4) X(Panel1) X(Panel2) X(Panel3) X(Panel4) X(Label1) X(Label2) \
    X(Label3) X(Label4) X(Label5) X(Label6) X(Label7) X(Label8) X(Label9) X(Label10) X(Label11) \
    X(Label12) X(Label13) X(Label16) X(Label17) X(Label18) X(Label19) X(Label20) X(Label21) \
    X(Label22) X(Label23) X(Label24) X(Label28) X(Label29) X(Label30) X(Label32) X(Label33) \
    X(Label34) X(Label35) X(Label36) X(Label38) X(Label39) X(Label40) X(Label41) X(Label42) \
    X(Label43) X(Label44) X(Label45) X(Label46) X(Label47) X(Label48) X(Label49) X(Label50) \
    X(Label51) X(Label52) X(Label53) X(Label54) X(Label55) X(Label56) X(Label57) X(Label58) \
    X(Label59) X(Label60) X(Label61) X(Label62) X(Label63) X(Label64) X(Label65) X(Label66) \
    X(Label67) X(Label68) X(Label69) X(Label70) X(Label71) X(Label72) X(Label73) X(Label74) \
    X(Label75) X(Label76) X(Label79) X(Label80) X(Label83) X(Label84) X(Label85) X(Label86) \
    X(Label87) X(Label88) X(Label89) X(Label90) X(Label91) X(Label92) X(Label93) X(Label94) \
    X(Label95) X(Label96) X(Label97) X(Label98) X(Label99) X(Label100) X(Label101) X(Label102) \
    X(Label103) X(Label104) X(Label105) X(Label106) X(Label107) X(Label108) X(Label109) \
    X(Label110) X(Label111) X(Label112) X(Label113) X(Label114) X(Label115) X(Label116) \
    X(Label117) X(Label118) X(Label119) X(Label120)
// clang-format on

enum class El : std::uint8_t {
#define ZANDOLOR_ENUM_ENTRY(name) name,
    ZANDOLOR_MAIN_WINDOW_ELEMENTS(ZANDOLOR_ENUM_ENTRY)
#undef ZANDOLOR_ENUM_ENTRY
};

inline constexpr int ElementCount = 0
#define ZANDOLOR_COUNT_ENTRY(name) +1  // NOLINT(bugprone-macro-parentheses): a term of the sum
    ZANDOLOR_MAIN_WINDOW_ELEMENTS(ZANDOLOR_COUNT_ENTRY)
#undef ZANDOLOR_COUNT_ENTRY
    ;

// A font colour: the design colour of the element, or an RGB triple.
struct FontColour {
    bool isDefault = true;
    std::uint8_t r = 0, g = 0, b = 0;

    static constexpr FontColour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {false, r, g, b};
    }
    friend constexpr bool operator==(const FontColour&, const FontColour&) = default;
    // "#rrggbb" in lower case, or "default".
    std::string text() const;
};

inline constexpr FontColour Red = FontColour::rgb(255, 0, 0);
inline constexpr FontColour Black = FontColour::rgb(0, 0, 0);
inline constexpr FontColour Lime = FontColour::rgb(0, 255, 0);
inline constexpr FontColour Green = FontColour::rgb(0, 128, 0);
inline constexpr FontColour Yellow = FontColour::rgb(255, 255, 0);

// The model of the main window: its named elements with text, visibility, font colour and
// ticked state, starting with their design values. The steps use the typed accessors; lookup
// by name serves the front end, the replay tool and the tests.
//
// Texts made when read: a figure or number a spin shows (setNumber, setDashes, the sleepers'
// side column) is kept as its value, and its decimal text is made the first time a front end
// reads it (text), so that a spin writes numbers, not texts. The visibility of the bet grid's
// cells is one bit set.
class MainWindowModel {
  public:
    MainWindowModel();

    void setText(El e, std::string_view text);
    std::string_view text(El e) const {
        const std::size_t i = index(e);
        if ((pending_[i >> 6] & bit(i)) != 0) makeText(i);
        return texts_[i].view();
    }
    // The element shows the decimal text of v.
    void setNumber(El e, std::int32_t v) {
        const std::size_t i = index(e);
        numbers_[i] = v;
        kind_[i] = Kind::Number;
        pending_[i >> 6] |= bit(i);
    }
    // The element shows the decimal text of v when v is below `limit`, else "--".
    void setNumberBelow(El e, std::int32_t v, std::int32_t limit) {
        const std::size_t i = index(e);
        numbers_[i] = v;
        kind_[i] = v < limit ? Kind::Number : Kind::Dashes;
        pending_[i >> 6] |= bit(i);
    }
    // The element shows "--".
    void setDashes(El e) {
        const std::size_t i = index(e);
        kind_[i] = Kind::Dashes;
        pending_[i >> 6] |= bit(i);
    }
    // The number 0 to 36 whose decimal text the element shows, or -1 when it shows no number's
    // text (see numberWithText).
    int numberShown(El e) const {
        const std::size_t i = index(e);
        if ((pending_[i >> 6] & bit(i)) != 0 && kind_[i] == Kind::Number)
            return static_cast<std::uint32_t>(numbers_[i]) <= 36u ? numbers_[i] : -1;
        return otherNumberShown(i);
    }

    // The sleepers' side column `Restantenanzeige`: "--" on every label when `dashes`, else "1"
    // on the labels of the numbers in `ones` and "0" on the others.
    void setSleepersColumn(bool dashes, std::uint64_t ones);

    bool visible(El e) const {
        const int n = static_cast<int>(e) - static_cast<int>(El::Label40);
        if (n >= 0 && n < 37) return ((cells_ >> n) & 1u) != 0;
        return visible_[index(e)];
    }
    void setVisible(El e, bool v);
    void setColour(El e, FontColour c) { colours_[index(e)] = c; }
    FontColour colour(El e) const { return colours_[index(e)]; }
    void setTicked(El e, bool t) { ticked_[index(e)] = t; }
    bool ticked(El e) const { return ticked_[index(e)]; }

    // The bet grid `Satzanzeige`: bit n set while cell n (`Label40` plus n) is visible.
    std::uint64_t cells() const { return cells_; }
    void setCells(std::uint64_t cells) { cells_ = cells & ((std::uint64_t{1} << 37) - 1); }

    static std::string_view nameOf(El e);
    static std::optional<El> byName(std::string_view name);

  private:
    enum class Kind : std::uint8_t { Number, Dashes, Sleeper };
    static constexpr std::size_t Words = (ElementCount + 63) / 64;

    static std::size_t index(El e) { return static_cast<std::size_t>(e); }
    static std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << (i & 63); }
    void makeText(std::size_t i) const;
    int otherNumberShown(std::size_t i) const;

    mutable std::array<ElementText, ElementCount> texts_;
    mutable std::array<std::uint64_t, Words> pending_{};  // texts still to make
    std::array<Kind, ElementCount> kind_{};               // what a pending text shows
    std::array<std::int32_t, ElementCount> numbers_{};
    std::uint64_t sleeperOnes_ = 0;
    std::uint64_t cells_ = 0;
    std::array<bool, ElementCount> visible_{};
    std::array<FontColour, ElementCount> colours_{};
    std::array<bool, ElementCount> ticked_{};
};

// The element `LabelN`; N must name an existing label.
El labelElement(int n);

// Cell n of the bet grid `Satzanzeige` (n 0 to 36): `Label40` plus n.
inline El cellElement(int n) {
    return static_cast<El>(static_cast<int>(El::Label40) + n);
}

// Slot k (1 to 7) of `Siebenerliste`: `Label17` to `Label23`.
inline El siebenerSlot(int k) {
    return static_cast<El>(static_cast<int>(El::Label17) + k - 1);
}

// Slot k (1 to 12) of the permanence column: `Label2` to `Label13`.
inline El columnSlot(int k) {
    return static_cast<El>(static_cast<int>(El::Label2) + k - 1);
}

// The label of number n (0 to 36) in the sleepers' side column `Restantenanzeige`:
// `Label79`, `Label83` to `Label97`, `Label100` to `Label120`.
inline El restantenLabel(int n) {
    // Label79 and Label80 stand right before Label83 in the element list, Label98 and Label99
    // right before Label100.
    if (n == 0) return El::Label79;
    if (n <= 15) return static_cast<El>(static_cast<int>(El::Label83) + n - 1);
    return static_cast<El>(static_cast<int>(El::Label100) + n - 16);
}

}  // namespace zandolor
