/*
 * Holds one table of every kind of target and converts between a row of it with its figures and
 * the target's text. targetText builds the text from key and figures; choiceOf goes the other way
 * by looking for the whole text as a key first and then cutting figures off the end. Both rely on
 * the table alone, so a row's position is the kind stored in a TargetChoice. Ranges and the layout
 * of the table are not checked here.
 */
#include "lib/systems/TargetChoice.h"

#include <charconv>
#include <vector>

#include "core/Game.h"

namespace zandolor::systems {

namespace {

// Its name stays nullptr, which marks the field as unused.
constexpr TargetField none{};
constexpr TargetField number{"Zahl", 0, 36, 17};
// Only the bounds are given: 34 starts the last row, 34 to 36. A field value such as 2 lies within
// them but starts no row, and parseTarget refuses it.
constexpr TargetField rowStart{"ab", 1, 34, 1};
constexpr TargetField splitFrom{"von", 0, 36, 17}, splitTo{"und", 0, 36, 20};
// The highest corner is 32/33/35/36, the highest double row 31 to 36.
constexpr TargetField cornerStart{"ab", 1, 32, 1}, lineStart{"ab", 1, 31, 1};
constexpr TargetField third{"Nummer", 1, 3, 1};
// 18 on each side and the centre make 37 pockets, the whole wheel.
constexpr TargetField centre{"Mitte", 0, 36, 0}, eachSide{"je Seite", 0, 18, 2};
constexpr TargetField lastSpins{"Coups", 1, 100000, 37};

// The keys must be spelt as parseTarget writes them. Rows of one group stand together, and moving
// a row changes the meaning of kind indices already held. An empty {} leaves both fields unused;
// the trios and games carry their variant inside the key.
constexpr std::array<TargetKindChoice, 34> Kinds = {{
    {"number", "Plein (eine Zahl)", "Zahlen", true, {number, none}},
    {"split", "Cheval (zwei Nachbarzahlen)", "Innen", true, {splitFrom, splitTo}},
    {"street", "Transversale pleine (Querreihe, 3 Zahlen)", "Innen", true, {rowStart, none}},
    {"trio 0-1-2", "Trio 0-1-2", "Innen", true, {}},
    {"trio 0-2-3", "Trio 0-2-3", "Innen", true, {}},
    {"corner", "Carré (4 Zahlen)", "Innen", true, {cornerStart, none}},
    {"first four", "Die ersten Vier (0 bis 3)", "Innen", true, {}},
    {"line", "Transversale simple (6 Zahlen)", "Innen", true, {lineStart, none}},
    {"dozen", "Dutzend", "Außen", true, {third, none}},
    {"column", "Kolonne", "Außen", true, {third, none}},
    {"red", "Rot", "Außen", true, {}},
    {"black", "Schwarz", "Außen", true, {}},
    {"even", "Gerade (Pair)", "Außen", true, {}},
    {"odd", "Ungerade (Impair)", "Außen", true, {}},
    {"low", "Manque (1 bis 18)", "Außen", true, {}},
    {"high", "Passe (19 bis 36)", "Außen", true, {}},
    {"voisins", "Voisins du Zéro", "Kesselsektoren", true, {}},
    {"tiers", "Tiers du Cylindre", "Kesselsektoren", true, {}},
    {"orphelins", "Orphelins", "Kesselsektoren", true, {}},
    {"zero spiel", "Zero-Spiel", "Kesselsektoren", true, {}},
    {"neighbours", "Nachbarn einer Zahl", "Kesselsektoren", true, {centre, eachSide}},
    {"last number", "die letzte Zahl", "dynamisch", false, {}},
    {"last dozen", "das Dutzend der letzten Zahl", "dynamisch", false, {}},
    {"last column", "die Kolonne der letzten Zahl", "dynamisch", false, {}},
    {"last colour", "die Farbe der letzten Zahl", "dynamisch", false, {}},
    {"last parity", "Gerade oder Ungerade wie die letzte Zahl", "dynamisch", false, {}},
    {"last half", "die Hälfte (Manque oder Passe) der letzten Zahl", "dynamisch", false, {}},
    {"other colour", "die andere Farbe als zuletzt", "dynamisch", false, {}},
    {"coldest dozen", "das am längsten ausgebliebene Dutzend", "dynamisch", false, {}},
    {"coldest column", "die am längsten ausgebliebene Kolonne", "dynamisch", false, {}},
    {"sleepers",
     "die Restanten (nicht unter den letzten Coups)",
     "dynamisch",
     false,
     {lastSpins, none}},
    {"game zandolor", "die Zahlen des Spiels Zandolor", "dynamisch", false, {}},
    {"game restanten", "die Zahlen des Spiels Restanten", "dynamisch", false, {}},
    {"game favoriten", "die Zahlen des Spiels Favoriten", "dynamisch", false, {}},
}};

constexpr std::size_t KindCount = Kinds.size();
// Stops the build when a game is added, as each one needs its own row above.
static_assert(GameCount == 3, "every game of core/Game.h is a target of the editor");

// Two spaces in a row yield an empty word here, so only text with single spaces is split as
// expected.
std::vector<std::string_view> words(std::string_view t) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t end = t.find(' ', i);
        out.push_back(t.substr(i, end == std::string_view::npos ? t.size() - i : end - i));
        if (end == std::string_view::npos) break;
        i = end + 1;
    }
    return out;
}

// The whole word must be digits, with an optional minus; "17x", an empty word and a number too
// large give nullopt. The range is not looked at.
std::optional<std::int32_t> figure(std::string_view w) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
    return v;
}

std::optional<std::size_t> kindOf(std::string_view key) {
    for (std::size_t i = 0; i < KindCount; ++i)
        if (Kinds[i].key == key) return i;
    return std::nullopt;
}

}  // namespace

std::span<const TargetKindChoice> targetKinds() {
    // The table has static storage, so the span stays valid for the whole run.
    return Kinds;
}

std::string targetText(const TargetChoice& c) {
    // at throws std::out_of_range for a kind beyond the table.
    const TargetKindChoice& k = Kinds.at(c.kind);
    std::string t(k.key);
    // Split is the one kind that joins its figures with a hyphen; the loop below puts a space
    // before each, as in "neighbours 17 2".
    if (k.key == "split")
        return t + " " + std::to_string(c.figures[0]) + "-" + std::to_string(c.figures[1]);
    for (std::size_t f = 0; f < 2; ++f)
        if (k.fields[f].name != nullptr) t += " " + std::to_string(c.figures[f]);
    return t;
}

std::optional<TargetChoice> choiceOf(std::string_view text) {
    // Tried first so that "trio 0-1-2" or "game zandolor" is not cut at its space. A key that
    // needs figures, such as "dozen" alone, gives nullopt.
    if (const auto whole = kindOf(text))
        return Kinds[*whole].fields[0].name == nullptr ? std::optional(TargetChoice{*whole, {}})
                                                       : std::nullopt;
    const std::size_t space = text.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    std::string_view key = text.substr(0, space);
    const std::vector<std::string_view> w = words(text);
    TargetChoice c;
    // Cutting at the last space would leave "neighbours 17" as the key, so this kind with two
    // figures is read by its words.
    if (w.size() == 3 && w[0] == "neighbours") {
        key = "neighbours";
        const auto n = figure(w[1]), k = figure(w[2]);
        if (!n || !k) return std::nullopt;
        c.figures = {*n, *k};
    } else if (key == "split") {
        const std::string_view pair = text.substr(space + 1);
        const std::size_t dash = pair.find('-');
        if (dash == std::string_view::npos) return std::nullopt;
        // "17-20" gives 17 and 20. In "1-2-3" the second part is "2-3", which figure refuses.
        const auto a = figure(pair.substr(0, dash)), b = figure(pair.substr(dash + 1));
        if (!a || !b) return std::nullopt;
        c.figures = {*a, *b};
    } else {
        const auto n = figure(text.substr(space + 1));
        if (!n) return std::nullopt;
        c.figures = {*n, 0};
    }
    const auto kind = kindOf(key);
    // Refuses a figure after a kind that takes none, as in "red 5".
    if (!kind || Kinds[*kind].fields[0].name == nullptr) return std::nullopt;
    c.kind = *kind;
    return c;
}

}  // namespace zandolor::systems
