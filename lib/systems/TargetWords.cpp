// The targets as German noun phrases, for the sentence of a rule.
#include <string>

#include "lib/systems/TargetChoice.h"

namespace zandolor::systems {

namespace {

std::string range(std::int32_t from, std::int32_t to) {
    return std::to_string(from) + "–" + std::to_string(to);
}

// Only the split is masculine and changes its article with the case ("der", "den"); "die" and
// "das" are the same as subject and as object, so the other phrases ignore `nominative`.
std::string withFigures(const TargetKindChoice& k, const TargetChoice& c, bool nominative) {
    const auto a = c.figures[0], b = c.figures[1];
    const std::string key(k.key);
    if (key == "number") return "die " + std::to_string(a);
    if (key == "split")
        return (nominative ? "der Split " : "den Split ") + std::to_string(a) + "/" +
               std::to_string(b);
    if (key == "street") return "die Querreihe " + range(a, a + 2);
    // The first number fixes the other three, one column and one row on: 1 gives 1/2/4/5.
    if (key == "corner")
        return "das Carré " + std::to_string(a) + "/" + std::to_string(a + 1) + "/" +
               std::to_string(a + 3) + "/" + std::to_string(a + 4);
    // Two rows of three, so 31 gives 31–36.
    if (key == "line") return "die Transversale " + range(a, a + 5);
    if (key == "dozen") return "das " + std::to_string(a) + ". Dutzend";
    if (key == "column") return "die " + std::to_string(a) + ". Kolonne";
    if (key == "neighbours")
        return b == 0 ? "die " + std::to_string(a) + " ohne Nachbarn"
                      : "die " + std::to_string(a) + " mit " + std::to_string(b) +
                            (b == 1 ? " Nachbar" : " Nachbarn") + " je Seite";
    // The comma at the end closes the relative clause, so the sentence can go on after it.
    if (key == "sleepers")
        return "jede Zahl, die in den letzten " + std::to_string(a) + " Coups nicht kam,";
    return std::string(k.label);
}

// Returns an empty string for a key whose label already reads as a phrase, such as "die letzte
// Zahl"; targetWords then takes the label.
std::string plain(std::string_view key) {
    if (key == "red") return "Rot";
    if (key == "black") return "Schwarz";
    if (key == "even") return "Gerade";
    if (key == "odd") return "Ungerade";
    if (key == "low") return "Manque (1–18)";
    if (key == "high") return "Passe (19–36)";
    if (key == "first four") return "die ersten Vier (0–3)";
    if (key == "voisins") return "die Voisins du Zéro";
    if (key == "tiers") return "das Tiers du Cylindre";
    if (key == "orphelins") return "die Orphelins";
    if (key == "zero spiel") return "das Zero-Spiel";
    if (key == "trio 0-1-2") return "das Trio 0/1/2";
    if (key == "trio 0-2-3") return "das Trio 0/2/3";
    return {};
}

}  // namespace

std::string targetWords(std::string_view text, bool nominative) {
    const std::optional<TargetChoice> c = choiceOf(text);
    // Text that is no target is shown as it stands, in quotation marks, rather than failing.
    if (!c) return "„" + std::string(text) + "“";
    // The index comes from choiceOf, which searched this same table, so it is within range.
    const TargetKindChoice& k = targetKinds()[c->kind];
    // A first field with a name means the kind carries figures that must appear in the phrase.
    if (k.fields[0].name != nullptr) return withFigures(k, *c, nominative);
    const std::string p = plain(k.key);
    return p.empty() ? std::string(k.label) : p;
}

}  // namespace zandolor::systems
