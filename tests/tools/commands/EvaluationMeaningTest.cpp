#include <gtest/gtest.h>

#include "lib/evaluation/Parts.h"

namespace zandolor::commands {

using evaluation::backtestMeaning;
using evaluation::fairnessMeaning;

namespace {

engine::BacktestResult together(std::int64_t staked, double perPiece, double z) {
    engine::BacktestResult r;
    figures::ColumnFigures f;
    f.staked = staked;
    f.perPiece = perPiece;
    f.z = z;
    r.figures = {figures::ColumnFigures{}, f};
    return r;
}

analyse::TableAnalysis fairness(bool enough, double pValue, double monteCarloP,
                                std::int64_t largest, double favourableP) {
    analyse::TableAnalysis t;
    t.numbers.enough = enough;
    t.numbers.needed = 185;
    t.numbers.pValue = pValue;
    t.numbers.monteCarloP = monteCarloP;
    t.favourable.number = 17;
    t.favourable.largest = largest;
    t.favourable.pBound = favourableP;
    return t;
}

}  // namespace

TEST(EvaluationMeaning, TheBacktestSaysTheResultAgainstTheHouseEdgeAndWhetherItIsChance) {
    const std::pair<engine::BacktestResult, std::string> cases[] = {
        {together(1000, -0.025, -0.4),
         "Die Spiele zusammen verloren 0,02500 Stücke je gesetztem Stück gegen die 0,02703, die "
         "ein fairer Kessel nimmt; der Unterschied (z -0,40) liegt im Rahmen des Zufalls."},
        {together(1000, 0.08, 2.5),
         "Die Spiele zusammen gewannen 0,08000 Stücke je gesetztem Stück gegen die 0,02703, die "
         "ein fairer Kessel nimmt; der Unterschied (z 2,50) ist größer, als der Zufall ihn "
         "erklärt."},
        {together(1000, -0.2, -1.96),
         "Die Spiele zusammen verloren 0,20000 Stücke je gesetztem Stück gegen die 0,02703, die "
         "ein fairer Kessel nimmt; der Unterschied (z -1,96) ist größer, als der Zufall ihn "
         "erklärt."},
        {together(0, 0, 0), "Die Spiele setzten zusammen kein Stück: kein Ergebnis."},
    };
    for (const auto& [result, sentence] : cases) EXPECT_EQ(backtestMeaning(result), sentence);
}

TEST(EvaluationMeaning, TheFairnessTakesTheMonteCarloPWhenThereIsOne) {
    const std::pair<analyse::TableAnalysis, std::string> cases[] = {
        {fairness(true, 0.41, -1, 10, 0.6),
         "Alle Tische zusammen: die Zahlen fallen nicht ungleicher, als ein fairer Kessel sie "
         "bringt (p 0,4100), und keine Zahl ist nachweislich günstig (p 0,6000)."},
        {fairness(true, 0.41, 0.01, 10, 0.02),
         "Alle Tische zusammen: die Zahlen fallen ungleicher, als ein fairer Kessel sie bringt "
         "(p 0,0100), und die 17 ist nachweislich günstig (p 0,0200)."},
        {fairness(false, 1, -1, 10, 1),
         "Alle Tische zusammen: zu wenige Coups, um die Zählungen der Zahlen zu beurteilen "
         "(nötig 185), und keine Zahl ist nachweislich günstig (p 1,0000)."},
    };
    for (const auto& [table, sentence] : cases) EXPECT_EQ(fairnessMeaning(table), sentence);
}

}  // namespace zandolor::commands
