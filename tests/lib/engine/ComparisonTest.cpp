/*
 * Checks how sets of games paired with a staking progression are measured, corrected, ranked and
 * described. comboFigures condenses the sessions of one pairing into a row, holmCorrect then
 * adjusts the p-values across all rows, and ranking returns positions in the input instead of
 * moving rows. The verdict, the printed table and the JSON are built from those rows. The
 * correction has to come before the verdict, and again after any p-value changes, because the
 * adjusted values are stored in the rows.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "lib/engine/Comparison.h"
#include "lib/output/ComparisonOutput.h"

namespace zandolor::engine {

using output::verdict;

namespace {

using zandolor::Game;

ComboFigures withP(double p, double perPiece = 0.0) {
    ComboFigures c;
    c.pValue = p;
    c.perPiece = perPiece;
    return c;
}

}  // namespace

TEST(Comparison, HolmMultipliesByTheRanksLeftAndKeepsTheOrder) {
    std::vector<ComboFigures> combos{withP(0.01), withP(0.04), withP(0.03), withP(0.005)};
    // The correction works in place and leaves the rows where they are, so the checks below go by
    // input position.
    holmCorrect(combos);
    // Sorted: 0.005*4 = 0.02, 0.01*3 = 0.03, 0.03*2 = 0.06, 0.04*1 = 0.04 -> raised to 0.06.
    EXPECT_DOUBLE_EQ(combos[3].pHolm, 0.02);
    EXPECT_DOUBLE_EQ(combos[0].pHolm, 0.03);
    EXPECT_DOUBLE_EQ(combos[2].pHolm, 0.06);
    EXPECT_DOUBLE_EQ(combos[1].pHolm, 0.06);
    std::vector<ComboFigures> big{withP(0.5), withP(0.6)};
    holmCorrect(big);
    EXPECT_DOUBLE_EQ(big[0].pHolm, 1.0);
}

TEST(Comparison, TheBacktestsIntervalComesFromTheSpinsVariance) {
    // 1,369 pieces staked, variance 1,296 in result units: standard error 36/1,369 per piece.
    // A net of +35 is 72/1,369 above the expectation -37/1,369: z = 2.
    const std::vector<SessionResult> one{{1035, 990, 1369, 40}};
    // The last argument is the variance before the factor 1296/1369 that a stake of k numbers
    // carries with k(37 - k): 1369 * 1296/1369 = 1296, whose root is the 36 in the standard error.
    const ComboFigures f =
        comboFigures(GameSet::all(), ProgressionKind::Flat, one, 1000, {}, 1369.0);
    EXPECT_DOUBLE_EQ(f.perPiece, 35.0 / 1369.0);
    EXPECT_NEAR(f.z, 2.0, 1e-12);
    // One-sided: the upper tail beyond z = 2, half of the two-sided 0.0455, since only a result
    // above the expectation counts in a row's favour.
    EXPECT_NEAR(f.pValue, 0.0227501319, 1e-9);
    EXPECT_NEAR(f.high - f.perPiece, 1.959963985 * 36.0 / 1369.0, 1e-9);
    EXPECT_EQ(f.medianFinal, 1035);
    EXPECT_EQ(f.ruinShare, 0);
}

TEST(Comparison, TheSimulationsIntervalComesFromTheSessionsSpread) {
    const std::vector<SessionResult> s{{900, 0, 100, 150, true},
                                       {1100, 800, 100, 50},
                                       {1000, 900, 100, 100},
                                       {950, 700, 100, 300}};
    // Without a variance from the spins the spread between sessions is used. The nets -100, +100,
    // 0 and -50 sum to -50 on 400 pieces, and each residual is a session's net less -0.125 * 100.
    const ComboFigures f =
        comboFigures(GameSet::all(), ProgressionKind::Paroli, s, 1000, {}, std::nullopt);
    EXPECT_DOUBLE_EQ(f.perPiece, -50.0 / 400.0);
    // Residuals -87.5, 112.5, 12.5, -37.5: sum of squares 21,875; se = sqrt(21875/12) / 100.
    EXPECT_NEAR(f.high - f.perPiece, 1.959963985 * std::sqrt(21875.0 / 12.0) / 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(f.ruinShare, 0.25);
    // With four sessions the median is the mean of the middle two: 950 and 1000 here, 100 and 150
    // for the drawdown.
    EXPECT_DOUBLE_EQ(f.medianFinal, 975);
    EXPECT_DOUBLE_EQ(f.medianDrawdown, 125);
}

// Every session ruined: the result per piece of such a row (what it staked before its ruin) says
// nothing of how long it lasted; it comes after every row with a session that lived, without a
// rank, the longest-lived first.
TEST(Comparison, RowsRuinedInEverySessionComeLastByTheSpinsTheyLasted) {
    const auto session = [](bool ruined, std::int64_t spins) {
        SessionResult s{ruined ? 0 : 990, 0, 100, 50, ruined};
        s.spins = spins;
        return s;
    };
    const auto combo = [&](ProgressionKind kind, double perPiece, bool ruined,
                           std::vector<std::int64_t> spins) {
        std::vector<SessionResult> sessions;
        for (std::int64_t n : spins) sessions.push_back(session(ruined, n));
        if (!ruined) sessions.front().ruined = true;  // one ruined of several: ranked as usual
        ComboFigures c = comboFigures(GameSet::all(), kind, sessions, 1000, {}, 1.0);
        // Overwrites the figure worked out from the sessions, so that each row's place in the
        // ranking can be set by hand.
        c.perPiece = perPiece;
        return c;
    };
    const std::vector<ComboFigures> combos{
        combo(ProgressionKind::Martingale, 0.5, true, {70, 90, 80}),  // best per piece, ruined
        combo(ProgressionKind::Flat, -0.03, false, {1000, 1000}),
        combo(ProgressionKind::Paroli, 0.2, true, {300, 200, 250}),
        combo(ProgressionKind::Labouchere, -0.01, false, {1000, 400})};
    EXPECT_TRUE(combos[0].allRuined());
    EXPECT_FALSE(combos[3].allRuined());
    EXPECT_DOUBLE_EQ(combos[0].medianSpins, 80);
    // Rows with a surviving session go by result per piece, -0.01 before -0.03. The ruined ones
    // follow by median spins, 250 before 80, although the last has the best result per piece of
    // all.
    EXPECT_EQ(ranking(combos), (std::vector<std::size_t>{3, 1, 2, 0}));
    const std::string table = [&] {
        std::ostringstream out;
        output::printComparison(out, combos, {"Back-Test", 1000, false});
        return out.str();
    }();
    EXPECT_NE(table.find("1.    Zandolor + Restanten + Favoriten / Labouchère"), std::string::npos)
        << table;
    EXPECT_NE(table.find("\u2013     Zandolor + Restanten + Favoriten / Paroli (alle Sitzungen "
                         "ruiniert)"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("3.    "), std::string::npos) << table;
    EXPECT_NE(table.find("Bei 2 Kombinationen wurden alle Sitzungen ruiniert"), std::string::npos);
    const nlohmann::ordered_json json = output::comparisonJson(combos);
    // The JSON lists the rows in ranking order: position 3 is the Martingale row, whereas
    // combos[3] is Labouchère, which was not ruined throughout.
    EXPECT_TRUE(json["combinations"][3]["allRuined"].get<bool>());
    EXPECT_DOUBLE_EQ(json["combinations"][2]["medianSpins"].get<double>(), 250);
}

TEST(Comparison, SubsetsComeAloneThenInPairsThenAllTogether) {
    const std::vector<GameSet> all = gameSubsets(GameSet::all());
    // Three games give 2^3 - 1 = 7 non-empty subsets: singles at 0 to 2, pairs at 3 to 5, all
    // three at 6.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], GameSet::only(Game::DistinctRun));
    EXPECT_EQ(all[2], GameSet::only(Game::Favourites));
    EXPECT_EQ(all[3].games(), (std::vector<Game>{Game::DistinctRun, Game::Sleepers}));
    EXPECT_EQ(all[5].games(), (std::vector<Game>{Game::Sleepers, Game::Favourites}));
    EXPECT_EQ(all[6], GameSet::all());
    GameSet two;
    two.add(Game::Favourites);
    two.add(Game::DistinctRun);
    EXPECT_EQ(gameSubsets(two).size(), 3u);
}

TEST(Comparison, TheVerdictNamesOnlyWhatBeatsTheEdgeAfterCorrection) {
    std::vector<ComboFigures> combos{withP(0.5, -0.03), withP(0.001, 0.01), withP(0.2, 0.05)};
    combos[1].games = GameSet::only(Game::Sleepers);
    combos[1].progression = ProgressionKind::Oscar;
    holmCorrect(combos);
    // Only 0.001 * 3 = 0.003 stays below 5 %; the row with the higher 0.05 per piece has 0.2 * 2 =
    // 0.4.
    EXPECT_EQ(verdict(combos),
              "Eine der 3 Kombinationen liegt nach der Holm-Korrektur auf dem 5 %-Niveau über der "
              "Erwartung von -1/37 je Stück: Restanten mit Oscar's Grind.");
    combos[1].pValue = 0.02;  // 0.06 after correction
    holmCorrect(combos);
    EXPECT_EQ(verdict(combos).rfind("Keine der 3 Kombinationen schlägt den Bankvorteil", 0), 0u);
    // The order follows the result per piece, 0.05, 0.01, -0.03, and not the p-values.
    const auto order = ranking(combos);
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 1, 0}));
}

}  // namespace zandolor::engine
