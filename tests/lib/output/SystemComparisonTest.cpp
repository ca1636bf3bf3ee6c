/*
 * Plays three simple betting systems over the same twelve fixed spins and checks the comparison
 * built from them. The spins are few enough to count hits by hand, so results per piece, session
 * figures and ranking are compared with exact values. From the same comparison come the
 * overfitting check, its JSON form and the printed report, and these must agree on which system
 * was best. The last test stops the work through a progress watcher, for recorded and for
 * simulated spins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/Progress.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/output/SystemComparison.h"
#include "lib/systems/SystemReader.h"

namespace zandolor::output {
namespace {

using systems::readSystem;
using systems::System;

// 1 red dozen 1 | 3 red d1 | 5 red d1 | 7 red d1 | 0 | 36 red | 2 black d1 | 1 red d1 |
// 14 red | 1 red d1 | 20 black | 30 red
const std::vector<std::int32_t> Spins{1, 3, 5, 7, 0, 36, 2, 1, 14, 1, 20, 30};

// The order fixes the row indices used below: 0 is Rot, 1 is Eins, 2 is Dutzend. Only Rot is cut
// into sessions, 12 spins giving three of 4.
std::vector<System> threeSystems() {
    return {readSystem(R"({"format": 1, "name": "Rot", "sessionSpins": 4,
                           "rules": [{"bet": "red"}]})"),
            readSystem(R"({"format": 1, "name": "Eins", "rules": [{"bet": "number 1"}]})"),
            readSystem(R"({"format": 1, "name": "Dutzend", "rules": [{"bet": "dozen 1"}]})")};
}

SystemComparison compare(const std::vector<System>& systems, const ComparisonSettings& s = {}) {
    engine::VectorSpins spins(Spins);
    return compareSystems(systems, spins, s);
}

TEST(SystemComparison, RowsAreRankedByTheResultPerPieceWithHolmOverEveryRow) {
    const SystemComparison c = compare(threeSystems());
    ASSERT_EQ(c.rows.size(), 3U);
    EXPECT_EQ(c.spins, 12);
    // Eins: 3 hits, 108 back for 12; Dutzend: 7 hits, 21 back; Rot: 9 hits, 18 back
    EXPECT_DOUBLE_EQ(c.rows[1].perPiece, 96.0 / 12);
    EXPECT_DOUBLE_EQ(c.rows[2].perPiece, 9.0 / 12);
    EXPECT_DOUBLE_EQ(c.rows[0].perPiece, 6.0 / 12);
    // The ranking holds indices into the rows, best first, while the rows stay in the order the
    // systems were given: 8, then 0.75, then 0.5 net per piece.
    EXPECT_EQ(c.ranking, (std::vector<std::size_t>{1, 2, 0}));
    for (const ComparedRow& r : c.rows) {
        EXPECT_DOUBLE_EQ(r.expectedPerPiece, -1.0 / 37);
        EXPECT_LT(r.low, r.perPiece);
        EXPECT_GT(r.high, r.perPiece);
    }
    // Holm: the smallest p times 3, the next times 2 (never below the one before), the largest
    std::vector<const ComparedRow*> byP{&c.rows[0], &c.rows[1], &c.rows[2]};
    // Pointers are sorted instead of the rows, so c.rows keeps its order for the checks on Rot
    // below. The running maximum keeps corrected values from falling as p grows: p-values of 0.01,
    // 0.02 and 0.03 would become 0.03, 0.04 and again 0.04.
    std::sort(byP.begin(), byP.end(),
              [](const ComparedRow* a, const ComparedRow* b) { return a->pValue < b->pValue; });
    EXPECT_DOUBLE_EQ(byP[0]->pHolm, std::min(1.0, 3 * byP[0]->pValue));
    EXPECT_DOUBLE_EQ(byP[1]->pHolm, std::max(byP[0]->pHolm, std::min(1.0, 2 * byP[1]->pValue)));
    EXPECT_DOUBLE_EQ(byP[2]->pHolm, std::max(byP[1]->pHolm, byP[2]->pValue));
    // Rot's three sessions of 4 spins end at 1004, 1000 and 1002, each falling at most 1
    const ComparedRow& rot = c.rows[0];
    EXPECT_EQ(rot.sessions, 3);
    EXPECT_DOUBLE_EQ(rot.medianFinal, 1002);
    // Percentiles are interpolated between the sorted finals 1000, 1002 and 1004: 5 % lies at
    // position 0.05 * 2 = 0.1, a tenth of the way to 1002, and 95 % at 1.9.
    EXPECT_DOUBLE_EQ(rot.p5Final, 1000.2);
    EXPECT_DOUBLE_EQ(rot.p95Final, 1003.8);
    EXPECT_DOUBLE_EQ(rot.medianDrawdown, 1);
    EXPECT_DOUBLE_EQ(rot.ruinShare, 0);
    // Eins sets no session length, so all twelve spins are one session: 1000 + 96.
    EXPECT_DOUBLE_EQ(c.rows[1].medianFinal, 1096);
}

TEST(SystemComparison, TheBuiltInGamesJoinTheRankingAndTheHolmCorrection) {
    ComparisonSettings s;
    s.games = GameSet::only(Game::DistinctRun);
    const SystemComparison c = compare(threeSystems(), s);
    ASSERT_EQ(c.rows.size(), 3U + 7U);  // one game alone with each of seven progressions
    EXPECT_EQ(c.rows[3].name, "Zandolor / Flat");
    // Rows of built-in games follow those of the systems and carry -1, as they have no entry in
    // c.systems.
    EXPECT_EQ(c.rows[3].system, -1);
    EXPECT_DOUBLE_EQ(c.rows[3].expectedPerPiece, -1.0 / 37);
    const auto least =
        std::min_element(c.rows.begin(), c.rows.end(),
                         [](const auto& a, const auto& b) { return a.pValue < b.pValue; });
    // The factor is 10 because the seven game rows count as attempts too, not just the three
    // systems.
    EXPECT_DOUBLE_EQ(least->pHolm, std::min(1.0, 10 * least->pValue));
    EXPECT_EQ(c.systems.size(), 3U);
    EXPECT_EQ(c.ranking.front(), 1U);
}

TEST(SystemComparison, OverfittingIsCheckedWhenSeveralAreTriedAndNotForOne) {
    const SystemComparison one = compare({threeSystems()[1]});
    EXPECT_FALSE(one.overfitting);
    // With a single system the key is left out of the JSON altogether, not written as null.
    EXPECT_EQ(systemComparisonJson(one).count("overfitting"), 0U);

    const SystemComparison three = compare(threeSystems());
    ASSERT_TRUE(three.overfitting);
    const OverfittingCheck& o = *three.overfitting;
    EXPECT_EQ(o.tried, 3U);
    EXPECT_EQ(o.best, 1);
    ASSERT_TRUE(o.figures);
    EXPECT_EQ(o.figures->blocks, 12U);  // a block per spin, as there are so few
    // The number of ways to choose 6 of the 12 blocks: 12! / (6! * 6!) = 924.
    EXPECT_EQ(o.figures->combinations, 924);
    // On the first six spins Eins hits once, 36 back for 6 placed or 5 net per piece, against 1
    // for Dutzend and two thirds for Rot.
    EXPECT_EQ(o.figures->holdout.chosen, "Eins");  // 1, 1 on the first six spins
    const std::string sentence = overfittingSentence(o, three.systems);
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix. The 800,0 % is the 8 net per piece of the first test.
    EXPECT_EQ(
        sentence.rfind("Von 3 Systemen war das beste im Rückblick „Eins“ mit 800,0 % je Stück "
                       "(Erwartung -2,7 %).",
                       0),
        0U)
        << sentence;
    EXPECT_NE(sentence.find("(Überanpassung)"), std::string::npos) << sentence;
    const auto j = systemComparisonJson(three);
    EXPECT_EQ(j.at("overfitting").at("tried"), 3);
    EXPECT_EQ(j.at("overfitting").at("best").at("name"), "Eins");
    EXPECT_TRUE(j.at("overfitting").at("pbo").is_number());
    EXPECT_EQ(j.at("overfitting").at("sentence"), sentence);

    // variants of one, on too few spins for the cross-validation
    const std::vector<std::int32_t> three_spins{1, 2, 3};
    engine::VectorSpins spins(three_spins);
    ComparisonSettings variants;
    variants.variants = true;
    // Eins hits once in three spins: 36 back for 3 placed is 33 / 3 = 11 net per piece, the
    // 1.100,0 % below. Three spins are under the minimum of four, so the figures stay empty while
    // the sentence is still written, with the wording for variants.
    const SystemComparison short_ = compareSystems(threeSystems(), spins, variants);
    ASSERT_TRUE(short_.overfitting);
    EXPECT_FALSE(short_.overfitting->figures);
    EXPECT_EQ(overfittingSentence(*short_.overfitting, short_.systems),
              "Von 3 Varianten war die beste im Rückblick „Eins“ mit 1.100,0 % je Stück "
              "(Erwartung -2,7 %). Für eine Prüfung auf Überanpassung sind es zu wenige Coups "
              "(mindestens 4).");
}

TEST(SystemComparison, TheReportSaysTheSentenceFirstThenTheRankedTableAndTheVerdict) {
    std::ostringstream out;
    systemComparisonReport(compare(threeSystems())).print(out);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("Von 3 Systemen", 0), 0U) << text;
    // Each name is searched together with its rank, so the order of the positions also proves the
    // order of the table.
    const std::size_t eins = text.find("1.    Eins"), dutzend = text.find("2.    Dutzend"),
                      rot = text.find("3.    Rot");
    ASSERT_NE(eins, std::string::npos) << text;
    EXPECT_LT(eins, dutzend);
    EXPECT_LT(dutzend, rot);
    EXPECT_NE(text.find("Vergleich: Back-Test, 12 Coups, 3 Zeilen"), std::string::npos) << text;
    EXPECT_NE(text.find("Nach der Holm-Korrektur über 3 Zeilen"), std::string::npos) << text;
}

// A watcher that has asked to stop from the start.
class Stopping : public base::ProgressWatcher {
  public:
    void progressed(std::int64_t, std::int64_t, const std::string&) override {}
    bool stopRequested() const override { return true; }
};

// Cancelled has to reach the caller even with the work spread over two threads. As it is thrown,
// no partly filled comparison is returned.
TEST(SystemComparison, AWatcherStopsTheWorkAndNothingOfItIsKept) {
    Stopping watcher;
    base::Progress progress(watcher, "Coups");
    ComparisonSettings s;
    s.threads = 2;
    s.progress = &progress;
    EXPECT_THROW(compare(threeSystems(), s), base::Cancelled);
    EXPECT_THROW(compareSimulatedSystems(threeSystems(), 3, 10, 1, s), base::Cancelled);
}

}  // namespace
}  // namespace zandolor::output
