/*
 * Keeps the main window's texts, colours, ticks and visibility, and turns stored values into text
 * late. A text is in one of two states: with its bit in pending_ clear, texts_ holds it; with the
 * bit set, kind_ plus numbers_ or sleeperOnes_ describe it and texts_ is stale. setText clears the
 * bit, setSleepersColumn and the header's number setters set it, and makeText resolves it on the
 * first read. numberShown gets its answer in either state without making the text. The tables at
 * the top depend on the order of the element list.
 */
#include "core/MainWindowModel.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/Numbers.h"

namespace zandolor {

namespace {

// Built from the same list as the enum, so kNames[i] is the name of the element with value i;
// nameOf and byName rely on that.
constexpr std::array<std::string_view, ElementCount> kNames = {
#define ZANDOLOR_NAME_ENTRY(name) #name,
    ZANDOLOR_MAIN_WINDOW_ELEMENTS(ZANDOLOR_NAME_ENTRY)
#undef ZANDOLOR_NAME_ENTRY
};

// Elements by label number; unused numbers stay at Edit1 and are rejected by labelElement.
constexpr std::array<El, 121> makeLabelTable() {
    std::array<El, 121> t{};
    for (auto& e : t) e = El::Edit1;
    for (int i = 0; i < ElementCount; ++i) {
        std::string_view n = kNames[static_cast<std::size_t>(i)];
        if (n.substr(0, 5) != "Label") continue;
        int v = 0;
        // Reads the digits after "Label": "103" goes 1, 10, 103. A label number above 120 would
        // need a larger table.
        for (char c : n.substr(5)) v = v * 10 + (c - '0');
        t[static_cast<std::size_t>(v)] = static_cast<El>(i);
    }
    return t;
}
constexpr std::array<El, 121> kLabels = makeLabelTable();

struct Design {
    El element;
    std::string_view text;
};

// Captions and design texts of the main window.
constexpr Design kDesignTexts[] = {
    {El::Edit1, "00"},
    {El::Button1, "OK"},
    {El::Button2, "Vordergrund"},
    {El::Button3, "Hintergrund"},
    {El::Button4, "Reset"},
    {El::Button43, "43 Zwillinge setzen"},
    {El::CheckBox1, "Zandolor"},
    {El::CheckBox2, "Fiktiven Verlust abwarten"},
    {El::CheckBox3, "Restanten setzen"},
    {El::CheckBox4, "Favoriten setzen"},
    {El::Label1, "Eingabe"},
    {El::Label16, "Einsatz Coup:"},
    {El::Label24, "Gewinn:"},
    {El::Label28, "Anfangssaldo:"},
    {El::Label29, "Stücke"},
    {El::Label30, "0"},
    {El::Label32, "0"},
    {El::Label33, "Stücke"},
    {El::Label34, "Saldo Neu:"},
    {El::Label35, "Stücke"},
    {El::Label36, "0"},
    {El::Label38, "Stücke"},
    {El::Label39, "0"},
    {El::Label80, "Label80"},
    {El::Label98, "Coup:"},
    {El::Label99, "--"},
};

// The sleepers' side column as runs of consecutive elements: from, count, number of the first.
struct Run {
    El from;
    std::size_t count;
    int firstNumber;
};
// Label80, Label98 and Label99 lie between the runs and don't belong to the column. Label105 is
// five after Label100, so it stands for number 21.
constexpr std::array<Run, 3> kSleeperRuns = {{
    {El::Label79, 1, 0},
    {El::Label83, 15, 1},
    {El::Label100, 21, 16},
}};

// The sleepers' side column as bits over the elements.
constexpr auto kSleeperBits = [] {
    std::array<std::uint64_t, (ElementCount + 63) / 64> bits{};
    for (const Run& r : kSleeperRuns)
        for (std::size_t k = 0; k < r.count; ++k) {
            const std::size_t i = static_cast<std::size_t>(r.from) + k;
            // Same layout as pending_: the word is i / 64 and the bit i % 64, so Label79, element
            // 83, is bit 19 of word 1.
            bits[i >> 6] |= std::uint64_t{1} << (i & 63);
        }
    return bits;
}();

// The number whose sleepers' label element i is.
int sleeperNumber(std::size_t i) {
    for (const Run& r : kSleeperRuns) {
        const auto from = static_cast<std::size_t>(r.from);
        if (i >= from && i < from + r.count) return r.firstNumber + static_cast<int>(i - from);
    }
    // Not reached from makeText or otherNumberShown, because Kind::Sleeper is given just to
    // elements inside the runs.
    return -1;
}

}  // namespace

std::string FontColour::text() const {
    if (isDefault) return "default";
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
    return buf;
}

MainWindowModel::MainWindowModel() {
    // The grid cells ignore visible_; their visibility lives in cells_, set next.
    visible_.fill(true);
    cells_ = AllNumbers;
    for (const Design& d : kDesignTexts) setText(d.element, d.text);
    for (int k = 1; k <= 12; ++k) setText(columnSlot(k), "--");
    for (int k = 1; k <= 7; ++k) setText(siebenerSlot(k), "--");
    for (int n = 0; n < NumberCount; ++n) {
        El cell = cellElement(n);
        setText(cell, DecimalText(n));
        setColour(cell, n == 0 ? Green : isRed(n) ? Red : Black);
        El side = restantenLabel(n);
        // Until the first setSleepersColumn these labels show their own names, which numberShown
        // reports as -1.
        setText(side, nameOf(side));
    }
    setColour(El::Label98, Yellow);
    setColour(El::Label99, Yellow);
    setTicked(El::CheckBox1, true);
}

void MainWindowModel::setText(El e, std::string_view text) {
    const std::size_t i = index(e);
    texts_[i].assign(text);
    // Without this, a value still waiting from setNumber would overwrite the new text at the next
    // read.
    pending_[i >> 6] &= ~bit(i);
}

// Call it just for a pending element. It is const but writes the mutable texts_ and pending_, so
// simultaneous readers need a lock.
void MainWindowModel::makeText(std::size_t i) const {
    switch (kind_[i]) {
        case Kind::Number:
            texts_[i].assign(DecimalText(numbers_[i]));
            break;
        case Kind::Dashes:
            texts_[i].assign("--");
            break;
        case Kind::Sleeper:
            texts_[i].assign((sleeperOnes_ >> sleeperNumber(i)) & 1u ? "1" : "0");
            break;
    }
    pending_[i >> 6] &= ~bit(i);
}

int MainWindowModel::otherNumberShown(std::size_t i) const {
    if ((pending_[i >> 6] & bit(i)) == 0) return numberWithText(texts_[i].view());
    switch (kind_[i]) {
        case Kind::Number:
            return isTableNumber(numbers_[i]) ? numbers_[i] : -1;
        case Kind::Dashes:
            return -1;
        case Kind::Sleeper:
            // The digit shown, not the label's own number: a marked label of number 21 gives 1.
            return static_cast<int>((sleeperOnes_ >> sleeperNumber(i)) & 1u);
    }
    return -1;
}

// Writes no text: it stores one mask, sets the kinds and marks the 37 labels pending, replacing
// whatever they showed. With dashes, `ones` is kept but not read.
void MainWindowModel::setSleepersColumn(bool dashes, std::uint64_t ones) {
    sleeperOnes_ = ones;
    const Kind kind = dashes ? Kind::Dashes : Kind::Sleeper;
    for (const Run& r : kSleeperRuns) {
        const auto from = static_cast<std::size_t>(r.from);
        std::fill_n(kind_.begin() + static_cast<std::ptrdiff_t>(from), r.count, kind);
    }
    for (std::size_t w = 0; w < Words; ++w) pending_[w] |= kSleeperBits[w];
}

void MainWindowModel::setVisible(El e, bool v) {
    // Label40 to Label76 give 0 to 36 and go to the bit set, the same split as in visible().
    const int n = static_cast<int>(e) - static_cast<int>(El::Label40);
    if (n >= 0 && n < 37) {
        const std::uint64_t b = std::uint64_t{1} << n;
        cells_ = v ? cells_ | b : cells_ & ~b;
    } else {
        visible_[index(e)] = v;
    }
}

std::string_view MainWindowModel::nameOf(El e) {
    return kNames[static_cast<std::size_t>(e)];
}

std::optional<El> MainWindowModel::byName(std::string_view name) {
    auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<El>(it - kNames.begin());
}

El labelElement(int n) {
    if (n >= 1 && n <= 120) {
        El e = kLabels[static_cast<std::size_t>(n)];
        // Edit1 marks a gap in the numbering, so 14 throws just as 0 or 121 does.
        if (e != El::Edit1) return e;
    }
    throw std::out_of_range("no element Label" + std::to_string(n));
}

// The typed accessors rely on these runs of consecutive elements.
static_assert(static_cast<int>(El::Label76) - static_cast<int>(El::Label40) == 36);
static_assert(static_cast<int>(El::Label23) - static_cast<int>(El::Label17) == 6);
static_assert(static_cast<int>(El::Label13) - static_cast<int>(El::Label2) == 11);
// Numbers 1 to 15, then 16 to 36 below, as restantenLabel and kSleeperRuns count them.
static_assert(static_cast<int>(El::Label97) - static_cast<int>(El::Label83) == 14);
static_assert(static_cast<int>(El::Label120) - static_cast<int>(El::Label100) == 20);

}  // namespace zandolor
