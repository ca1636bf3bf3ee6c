/*
 * Parses the text of a target into a Target: either fixed chips, each a bit mask of the numbers it
 * covers, or a kind that is worked out from the spins later and carries no chips. parseTarget
 * first evens out the spaces, then tries the texts without figures, then neighbours, and hands the
 * remaining two-word texts to withNumber. The Target keeps a rebuilt text, so different spellings
 * of one target end up the same. Every refusal is a TargetFault with a German reason, thrown
 * through refuse. groupMask builds on parseTarget and accepts only the fixed kinds.
 */
#include "lib/systems/Targets.h"

#include <array>
#include <bit>
#include <charconv>

#include "core/Game.h"
#include "lib/analyse/Wheel.h"

namespace zandolor::systems {

namespace {

constexpr std::uint64_t bit(std::int32_t n) {
    return numberBit(n);
}

std::uint64_t maskOf(std::initializer_list<std::int32_t> numbers) {
    std::uint64_t m = 0;
    for (std::int32_t n : numbers) m |= bit(n);
    return m;
}

// Skips empty words, so extra spaces at the ends or between words do no harm.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text.find(' ', i);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > i) w.push_back(text.substr(i, stop - i));
        i = stop + 1;
    }
    return w;
}

// Being noreturn, it lets withNumber and parseTarget end in a refusal without a return value.
[[noreturn]] void refuse(const std::string& why) {
    throw TargetFault(why);
}

std::int32_t numberIn(std::string_view word, std::int32_t low, std::int32_t high,
                      std::string_view what) {
    std::int32_t v = -1;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be used up, so "17x" is refused, and so is a number too large for 32
    // bits, which from_chars reports in ec.
    if (ec != std::errc{} || end != word.data() + word.size() || v < low || v > high)
        refuse(std::string(what) + " muss eine ganze Zahl von " + std::to_string(low) + " bis " +
               std::to_string(high) + " sein, nicht „" + std::string(word) + "“.");
    return v;
}

// A list of numbers joined by "-" ("17-20", "0-1-2").
std::vector<std::int32_t> numbersIn(std::string_view word, std::string_view what) {
    std::vector<std::int32_t> v;
    // The <= lets a trailing hyphen be seen: "17-" leaves i at the size, and the empty piece is
    // refused by numberIn. For "17-20" i goes 0, 3, 6 and stops.
    for (std::size_t i = 0; i <= word.size();) {
        std::size_t end = word.find('-', i);
        if (end == std::string_view::npos) end = word.size();
        v.push_back(numberIn(word.substr(i, end - i), 0, 36, what));
        i = end + 1;
    }
    return v;
}

bool adjacent(std::int32_t a, std::int32_t b) {
    if (a > b) std::swap(a, b);
    // Zero lies beside the first row and touches 1, 2 and 3.
    if (a == 0) return b >= 1 && b <= 3;
    // Rows hold three numbers, so a + 1 is a neighbour unless a ends its row: 17 gives 16 % 3 = 1
    // and touches 18, while 18 gives 17 % 3 = 2 and does not touch 19. a + 3 is the same column
    // one row on. Equal numbers are not adjacent.
    return (b == a + 1 && (a - 1) % 3 != 2) || b == a + 3;
}

Target fixed(std::string text, std::vector<Chip> chips) {
    return {std::move(text), TargetKind::Fixed, std::move(chips), 0};
}

Target oneChip(std::string text, std::uint64_t numbers) {
    return fixed(std::move(text), {chipOn(numbers)});
}

// Equal masks stay separate chips, which is how a bet of two pieces on one place is expressed.
std::vector<Chip> chipsOf(std::initializer_list<std::uint64_t> masks) {
    std::vector<Chip> c;
    for (std::uint64_t m : masks) c.push_back(chipOn(m));
    return c;
}

// Expects one of the four names; any text other than the first three yields the Zero-Spiel, so
// parseTarget checks the name before calling.
Target announced(std::string_view name) {
    const std::uint64_t trio = maskOf({0, 2, 3}), corner = maskOf({25, 26, 28, 29});
    if (name == "voisins")
        return fixed("voisins",
                     chipsOf({trio, trio, maskOf({4, 7}), maskOf({12, 15}), maskOf({18, 21}),
                              maskOf({19, 22}), maskOf({32, 35}), corner, corner}));
    if (name == "tiers")
        return fixed("tiers", chipsOf({maskOf({5, 8}), maskOf({10, 11}), maskOf({13, 16}),
                                       maskOf({23, 24}), maskOf({27, 30}), maskOf({33, 36})}));
    if (name == "orphelins")
        return fixed("orphelins", chipsOf({bit(1), maskOf({6, 9}), maskOf({14, 17}),
                                           maskOf({17, 20}), maskOf({31, 34})}));
    return fixed("zero spiel",
                 chipsOf({maskOf({0, 3}), maskOf({12, 15}), maskOf({32, 35}), bit(26)}));
}

Target neighbours(std::int32_t n, std::int32_t k) {
    // The search has no end condition of its own and relies on n being 0 to 36, which parseTarget
    // has checked.
    std::size_t at = 0;
    while (analyse::WheelOrder[at] != n) ++at;
    std::vector<Chip> chips;
    for (std::int32_t d = -k; d <= k; ++d) {
        // Adding 37 keeps the value positive before the remainder: position 0 with d = -2 gives
        // 35. With k at most 18 the 2k + 1 pockets are all different.
        const auto i = static_cast<std::size_t>((static_cast<std::int32_t>(at) + d + 37) % 37);
        chips.push_back(chipOn(bit(analyse::WheelOrder[i])));
    }
    return fixed("neighbours " + std::to_string(n) + " " + std::to_string(k), std::move(chips));
}

Target split(std::string_view word) {
    auto v = numbersIn(word, "Eine Zahl des Splits");
    if (v.size() != 2) refuse("Ein Split sind zwei Zahlen wie „17-20“.");
    // Puts the smaller number first, so "20-17" and "17-20" give the same text.
    if (v[0] > v[1]) std::swap(v[0], v[1]);
    if (!adjacent(v[0], v[1]))
        refuse("Die Zahlen " + std::to_string(v[0]) + " und " + std::to_string(v[1]) +
               " liegen auf dem Tableau nicht nebeneinander (kein Split).");
    return oneChip("split " + std::to_string(v[0]) + "-" + std::to_string(v[1]),
                   bit(v[0]) | bit(v[1]));
}

std::int32_t rowStart(std::string_view word, std::int32_t highest, std::string_view what) {
    const std::int32_t n = numberIn(word, 1, highest, what);
    // Only the first column starts a row: 4 gives 3 % 3 = 0 and passes, 5 gives 1 and is refused.
    if ((n - 1) % 3 != 0)
        refuse(std::string(what) + " beginnt mit 1, 4, 7, … " + std::to_string(highest) +
               ", nicht mit " + std::to_string(n) + ".");
    return n;
}

// Each branch checks its argument, then writes the text anew from the parsed number, so "dozen 02"
// becomes "dozen 2".
Target withNumber(std::string_view kind, std::string_view arg) {
    const std::string k(kind);
    if (kind == "number") {
        const std::int32_t n = numberIn(arg, 0, 36, "Die Zahl");
        return oneChip(k + " " + std::to_string(n), bit(n));
    }
    if (kind == "split") return split(arg);
    if (kind == "street") {
        const std::int32_t n = rowStart(arg, 34, "Eine Querreihe (street)");
        return oneChip(k + " " + std::to_string(n), rangeMask(n, n + 2));
    }
    if (kind == "line") {
        const std::int32_t n = rowStart(arg, 31, "Eine Transversale (line)");
        return oneChip(k + " " + std::to_string(n), rangeMask(n, n + 5));
    }
    if (kind == "corner") {
        const std::int32_t n = numberIn(arg, 1, 32, "Ein Carré (corner)");
        // A corner needs a column to its right. Starting at 3 it would take in 3, 4, 6 and 7,
        // which do not meet in one point.
        if ((n - 1) % 3 == 2)
            refuse("Ein Carré (corner) beginnt in der ersten oder zweiten Kolonne, nicht bei " +
                   std::to_string(n) + ".");
        return oneChip(k + " " + std::to_string(n), maskOf({n, n + 1, n + 3, n + 4}));
    }
    if (kind == "trio") {
        // Compared as text, so "0-2-1" is refused although it names the same numbers.
        if (arg != "0-1-2" && arg != "0-2-3")
            refuse("Ein Trio ist „trio 0-1-2“ oder „trio 0-2-3“.");
        return oneChip(k + " " + std::string(arg),
                       arg == "0-1-2" ? maskOf({0, 1, 2}) : maskOf({0, 2, 3}));
    }
    if (kind == "dozen" || kind == "column") {
        const std::int32_t n =
            numberIn(arg, 1, 3, kind == "dozen" ? "Ein Dutzend" : "Eine Kolonne");
        return oneChip(k + " " + std::to_string(n), kind == "dozen" ? dozenMask(n) : columnMask(n));
    }
    if (kind == "sleepers") {
        const std::int32_t n = numberIn(arg, 1, 100000, "Die Zahl der Coups der Restanten");
        // No chips yet: which numbers are meant depends on the spins, so only the count is kept.
        return {"sleepers " + std::to_string(n), TargetKind::Sleepers, {}, n};
    }
    if (kind == "game") {
        // The figure kept is the game's index in GameTable, so it depends on the order of that
        // table.
        for (std::size_t i = 0; i < GameCount; ++i)
            if (arg == GameTable[i].key)
                return {
                    "game " + std::string(arg), TargetKind::Game, {}, static_cast<std::int32_t>(i)};
        refuse("Ein Spiel ist „game zandolor“, „game restanten“ oder „game favoriten“.");
    }
    refuse("Unbekanntes Ziel „" + k + " " + std::string(arg) + "“.");
}

struct Simple {
    std::string_view text;
    TargetKind kind;
};
// These depend on earlier spins, so parseTarget returns them without chips and with the figure 0.
constexpr std::array<Simple, 9> Dynamic = {{{"last number", TargetKind::LastNumber},
                                            {"last dozen", TargetKind::LastDozen},
                                            {"last column", TargetKind::LastColumn},
                                            {"last colour", TargetKind::LastColour},
                                            {"last parity", TargetKind::LastParity},
                                            {"last half", TargetKind::LastHalf},
                                            {"other colour", TargetKind::OtherColour},
                                            {"coldest dozen", TargetKind::ColdestDozen},
                                            {"coldest column", TargetKind::ColdestColumn}}};

}  // namespace

Chip chipOn(std::uint64_t numbers) {
    // The second value is how many numbers the chip covers, taken from the mask so that the two
    // cannot disagree.
    return {numbers, std::popcount(numbers)};
}

std::uint64_t dozenMask(int d) {
    // d = 2 gives 13 to 24.
    return rangeMask(12 * d - 11, 12 * d);
}
std::uint64_t columnMask(int c) {
    // Every third number from c on: column 1 ends at 34, column 3 at 36.
    return rangeMask(c, 36, 3);
}
std::uint64_t redMask() {
    std::uint64_t m = 0;
    for (std::int32_t n = 1; n <= 36; ++n)
        if (analyse::isRed(n)) m |= bit(n);
    return m;
}
std::uint64_t blackMask() {
    // The range starts at 1, so zero is neither red nor black.
    return rangeMask(1, 36) & ~redMask();
}

Target parseTarget(std::string_view text) {
    const auto w = words(text);
    std::string joined;
    // Single spaces between words make "zero  spiel" match the comparisons below.
    for (auto x : w) joined += (joined.empty() ? "" : " ") + std::string(x);
    if (joined == "red") return oneChip(joined, redMask());
    if (joined == "black") return oneChip(joined, blackMask());
    if (joined == "even") return oneChip(joined, rangeMask(2, 36, 2));
    if (joined == "odd") return oneChip(joined, rangeMask(1, 35, 2));
    if (joined == "low") return oneChip(joined, rangeMask(1, 18));
    if (joined == "high") return oneChip(joined, rangeMask(19, 36));
    if (joined == "first four") return oneChip(joined, rangeMask(0, 3));
    if (joined == "voisins" || joined == "tiers" || joined == "orphelins" || joined == "zero spiel")
        return announced(joined);
    // These two-word texts must be tried before withNumber, which would refuse "last dozen" as an
    // unknown kind.
    for (const Simple& s : Dynamic)
        if (joined == s.text) return {joined, s.kind, {}, 0};
    if (w.size() == 3 && w[0] == "neighbours")
        return neighbours(numberIn(w[1], 0, 36, "Die Mitte der Nachbarn"),
                          numberIn(w[2], 0, 18, "Die Zahl der Nachbarn je Seite"));
    if (w.size() == 2) return withNumber(w[0], w[1]);
    // Quotes the text as it was given, not the joined form.
    refuse("Unbekanntes Ziel „" + std::string(text) + "“.");
}

std::uint64_t groupMask(std::string_view text) {
    const Target t = parseTarget(text);
    if (t.kind != TargetKind::Fixed)
        refuse("„" + t.text +
               "“ ändert sich von Coup zu Coup und taugt nicht als Gruppe einer "
               "Bedingung.");
    // The union counts a number once however many chips lie on it, so the stakes play no part: the
    // nine chips of the voisins become a group of 17 numbers.
    std::uint64_t m = 0;
    for (const Chip& c : t.chips) m |= c.numbers;
    return m;
}

}  // namespace zandolor::systems
