// What the figures of the back-test and of the fairness analysis mean to a player.
#include <cctype>
#include <cmath>

#include "lib/analyse/AnalysisText.h"
#include "lib/evaluation/Parts.h"
#include "lib/figures/TextTable.h"

namespace zandolor::evaluation {

namespace {

using figures::tableNumber;

// Beyond this |z| a result is no longer put down to chance (5 %, two-sided).
constexpr double ChanceZ = 1.96;

std::string lowerFirst(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

std::string backtestMeaning(const engine::BacktestResult& result) {
    const figures::ColumnFigures& together = result.figures.back();
    if (together.staked == 0) return "Die Spiele setzten zusammen kein Stück: kein Ergebnis.";
    const std::string outcome =
        together.perPiece <= 0
            ? "verloren " + tableNumber(-together.perPiece, 5) + " Stücke je gesetztem Stück"
            : "gewannen " + tableNumber(together.perPiece, 5) + " Stücke je gesetztem Stück";
    const bool chance = std::fabs(together.z) < ChanceZ;
    return "Die Spiele zusammen " + outcome + " gegen die " +
           tableNumber(-figures::ExpectedPerPiece, 5) +
           ", die ein fairer Kessel nimmt; der Unterschied (z " + tableNumber(together.z, 2) +
           (chance ? ") liegt im Rahmen des Zufalls."
                   : ") ist größer, als der Zufall ihn erklärt.");
}

std::string fairnessMeaning(const analyse::TableAnalysis& together) {
    const analyse::NumbersTest& n = together.numbers;
    std::string numbers;
    if (!n.enough) {
        numbers = "zu wenige Coups, um die Zählungen der Zahlen zu beurteilen (nötig " +
                  figures::wholeNumber(n.needed) + ")";
    } else {
        const double p = n.monteCarloP >= 0 ? n.monteCarloP : n.pValue;
        numbers = std::string(p < analyse::FavourableAlpha
                                  ? "die Zahlen fallen ungleicher, als ein fairer Kessel sie bringt"
                                  : "die Zahlen fallen nicht ungleicher, als ein fairer Kessel "
                                    "sie bringt") +
                  " (p " + analyse::pText(p) + ")";
    }
    return "Alle Tische zusammen: " + numbers + ", und " +
           lowerFirst(analyse::favourableVerdict(together.favourable));
}

}  // namespace zandolor::evaluation
