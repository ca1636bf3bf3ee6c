/*
 * Turns chips, piece counts and progression steps into German phrases and joins them into the
 * sentence of one bet. betSentence is the outermost: amounts come from piecesText, the place from
 * announcedName or chipName, and the ending from stepText. The name helpers return an empty string
 * when they have no name; chipName and betSentence rely on that to fall back to a list of numbers
 * or of chips. Nothing here keeps state between calls.
 */
#include "lib/systems/BetWords.h"

#include <bit>

#include "lib/systems/Targets.h"

namespace zandolor::systems {

namespace {

constexpr std::uint64_t bit(std::int32_t n) {
    return numberBit(n);
}

std::int32_t lowest(std::uint64_t m) {
    return std::countr_zero(m);
}

// The numbers of the mask, joined by `sep`.
std::string numbersOf(std::uint64_t m, std::string_view sep) {
    std::string s;
    // Walking n upwards gives the numbers in rising order whatever the chip's origin. The
    // separator goes in only once `s` holds something, so 17 and 20 with "/" become "17/20".
    for (std::int32_t n = 0; n <= 36; ++n)
        if ((m & bit(n)) != 0) s += (s.empty() ? "" : std::string(sep)) + std::to_string(n);
    return s;
}

std::string evenChanceName(std::uint64_t m) {
    if (m == redMask()) return "Rot";
    if (m == blackMask()) return "Schwarz";
    if (m == rangeMask(2, 36, 2)) return "Gerade";
    if (m == rangeMask(1, 35, 2)) return "Ungerade";
    if (m == rangeMask(1, 18)) return "1–18 (Manque)";
    if (m == rangeMask(19, 36)) return "19–36 (Passe)";
    return {};
}

// Compares whole masks, so twelve numbers that are neither a dozen nor a column come back empty
// and chipName lists them instead.
std::string twelveName(std::uint64_t m) {
    for (int k = 1; k <= 3; ++k) {
        if (m == dozenMask(k)) return "das " + std::to_string(k) + ". Dutzend";
        if (m == columnMask(k)) return "die " + std::to_string(k) + ". Kolonne";
    }
    return {};
}

std::string groupedName(const Chip& c) {
    const std::int32_t first = lowest(c.numbers);
    switch (c.count) {
        case 1:
            return "die Zahl " + std::to_string(first);
        case 2:
            return "Cheval " + numbersOf(c.numbers, "/");
        case 3:
            // Zero is kept out: 0, 1, 2 are consecutive too, but they are no street and read
            // "Dreier 0/1/2".
            if (first > 0 && c.numbers == rangeMask(first, first + 2))
                return "Transversale " + std::to_string(first) + "–" + std::to_string(first + 2);
            return "Dreier " + numbersOf(c.numbers, "/");
        case 4:
            if (c.numbers == rangeMask(0, 3)) return "die ersten vier (0–3)";
            return "Carré " + numbersOf(c.numbers, "/");
        case 6:
            return "Sechserreihe " + std::to_string(first) + "–" + std::to_string(first + 5);
        case 12:
            return twelveName(c.numbers);
        case 18:
            return evenChanceName(c.numbers);
        default:
            return {};
    }
}

// Each name brings its own article or preposition, because stepText puts it straight after the
// step number: "Stufe 2 " and "der Martingale".
std::string progressionName(ProgressionKind kind) {
    switch (kind) {
        case ProgressionKind::Martingale:
            return "der Martingale";
        case ProgressionKind::DAlembert:
            return "des d’Alembert";
        case ProgressionKind::Fibonacci:
            return "der Fibonacci-Folge";
        case ProgressionKind::Labouchere:
            return "der Labouchère";
        case ProgressionKind::Paroli:
            return "des Paroli";
        case ProgressionKind::Oscar:
            return "von Oscar’s Grind";
        case ProgressionKind::Flat:
            return {};
    }
    return {};
}

std::string grouped(std::int64_t v) {
    const std::string digits = std::to_string(v < 0 ? -v : v);
    std::string s = v < 0 ? "−" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where a multiple of three digits is still to come: in "1250" at i = 1,
        // since 4 − 1 = 3, giving "1.250". Without `i > 0`, "250" would start with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0) s += '.';
        s += digits[i];
    }
    return s;
}

}  // namespace

std::string chipName(const Chip& c) {
    std::string name = groupedName(c);
    return name.empty() ? "die Zahlen " + numbersOf(c.numbers, ", ") : name;
}

std::string announcedName(std::string_view targetText) {
    if (targetText == "voisins") return "Voisins du Zéro";
    if (targetText == "tiers") return "Tiers du Cylindre";
    if (targetText == "orphelins") return "Orphelins";
    if (targetText == "zero spiel") return "Zero-Spiel";
    return {};
}

std::string piecesText(std::int64_t pieces) {
    return grouped(pieces) + (pieces == 1 ? " Stück" : " Stücke");
}

std::string halvesText(std::int64_t halves, bool withSign) {
    const std::int64_t whole = halves / 2;
    std::string s;
    if (withSign && halves > 0) s += '+';
    // Division truncates towards zero, so −1 half leaves whole = 0 and grouped sees no sign; it is
    // written here to give "−0,5". For −3 halves whole is −1, and grouped writes the sign itself:
    // "−1,5".
    if (halves < 0 && whole == 0) s += "−";
    s += grouped(whole);
    if (halves % 2 != 0) s += ",5";
    // The singular is for exactly one whole piece, two halves either way; "0,5" and "1,5" take the
    // plural.
    s += halves == 2 || halves == -2 ? " Stück" : " Stücke";
    return s;
}

std::string stepText(ProgressionKind kind, std::int32_t step) {
    if (kind == ProgressionKind::Flat) return {};
    return ", Stufe " + std::to_string(step) + " " + progressionName(kind);
}

std::string betSentence(const Rule& rule, const PlannedBet& bet) {
    const std::string step = stepText(rule.progression, bet.step);
    if (bet.chips.size() == 1)
        return piecesText(bet.unit) + " auf " + chipName(bet.chips[0]) + step;
    // The unit is the stake on each chip, so 2 pieces on 5 chips read "2 Stücke je Chip" and
    // "zusammen 10 Stücke".
    const auto chips = static_cast<std::int64_t>(bet.chips.size());
    std::string where = announcedName(rule.bet.text);
    if (where.empty()) {
        // Without an announced name the chips are named one by one, in the order of the bet.
        for (const Chip& c : bet.chips) where += (where.empty() ? "" : ", ") + chipName(c);
    }
    return piecesText(bet.unit) + " je Chip auf " + where + " (" + std::to_string(chips) +
           " Chips, zusammen " + piecesText(bet.unit * chips) + ")" + step;
}

}  // namespace zandolor::systems
