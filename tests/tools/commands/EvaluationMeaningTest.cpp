// The sentences of the evaluation against the corrected figures of the tables they summarise.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/Stats.h"
#include "lib/analyse/Verdict.h"
#include "lib/evaluation/Parts.h"
#include "lib/evaluation/SystemTest.h"
#include "lib/figures/TextTable.h"
#include "tools/replay/cli/GameOption.h"

namespace zandolor::commands {

using evaluation::backtestMeaning;
using evaluation::fairnessMeaning;
using figures::ColumnFigures;
using figures::tableNumber;

namespace {

// A back-test of `games` whose columns (each game, then together) have these results per piece
// and z-scores.
engine::BacktestResult backtest(const std::string& games,
                                const std::vector<std::pair<double, double>>& perPieceAndZ) {
    engine::BacktestResult r;
    r.columns = columnsFor(cli::parseGameList(games));
    for (const auto& [perPiece, z] : perPieceAndZ) {
        ColumnFigures f;
        f.staked = perPiece == 0 && z == 0 ? 0 : 1000;
        f.perPiece = perPiece;
        f.z = z;
        r.figures.push_back(f);
    }
    return r;
}

// The combinations of a comparison: one above the expectation after Holm, or none.
std::vector<engine::ComboFigures> comparison(bool oneBeats) {
    std::vector<engine::ComboFigures> combos(49);
    for (engine::ComboFigures& c : combos) c.perPiece = -0.03;
    if (oneBeats) {
        combos[3].perPiece = 0.01;
        combos[3].pHolm = 0.01;
    }
    return combos;
}

// Holm's step-down adjustment of two-sided p-values, worked out here again.
std::vector<double> holmOfZ(const std::vector<double>& z) {
    std::vector<std::size_t> order(z.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](auto a, auto b) { return std::fabs(z[a]) > std::fabs(z[b]); });
    std::vector<double> out(z.size());
    double running = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const double p = std::erfc(std::fabs(z[order[k]]) / std::sqrt(2.0));
        running = std::max(running, std::min(1.0, p * double(z.size() - k)));
        out[order[k]] = running;
    }
    return out;
}

// Every distinct column of the back-test is judged by its corrected p-value, with the table's
// z: a column is said to differ from the fair wheel exactly when its Holm p lies below 5 %, and
// none is ever said to win against the bank.
void expectTheBacktestSentenceFollowsItsColumns(const engine::BacktestResult& r,
                                                const std::string& sentence) {
    std::vector<double> z;
    std::vector<std::string> titles;
    for (std::size_t c = 0; c < r.columns.size(); ++c)
        if (r.figures[c].staked > 0 && !(r.columns.size() == 2 && c == 0)) {  // one game: one
            z.push_back(r.figures[c].z);
            titles.push_back(r.columns[c].title);
        }
    const std::vector<double> holm = holmOfZ(z);
    for (std::size_t i = 0; i < z.size(); ++i) {
        const std::string figures =
            "(z " + tableNumber(z[i], 2) + ", p nach Holm " + analyse::pText(holm[i]) + ")";
        const bool together = titles[i] == "Zusammen";
        const std::string shown = together ? "Die Spiele zusammen " : titles[i] + " allein ";
        EXPECT_EQ(sentence.find(shown) != std::string::npos, together || holm[i] < 0.05)
            << titles[i] << ": " << sentence;
        if (together || holm[i] < 0.05) {
            EXPECT_NE(sentence.find(figures), std::string::npos) << figures << ": " << sentence;
        }
    }
    EXPECT_EQ(sentence.find("ist größer, als der Zufall"), std::string::npos);
    EXPECT_EQ(sentence.find("schlägt"), std::string::npos);
}

std::string recorded(const char* table) {
    return std::string(ZANDOLOR_PERMANENCE_DIR) + "/wiesbaden-" + table + ".txt";
}

}  // namespace

TEST(EvaluationMeaning, TheBacktestJudgesEveryColumnAfterHolmAndNeverCallsALossAWin) {
    const std::string expectation = " gegen die 0,02703, die ein fairer Kessel nimmt";
    const std::string holm4 =
        " Geprüft zweiseitig auf dem 5 %-Niveau, Holm über die 4 Spalten des Back-Tests "
        "(Zandolor, Restanten, Favoriten, Zusammen).";
    const std::tuple<engine::BacktestResult, std::string> cases[] = {
        // Zandolor's z 2,30 is p 0,0214 at one look, 0,0857 over the four columns.
        {backtest("zandolor,restanten,favoriten",
                  {{-0.02, 2.3}, {-0.03, 0.5}, {-0.028, -0.3}, {-0.025, 1.0}}),
         "Die Spiele zusammen verloren 0,02500 Stücke je gesetztem Stück" + expectation +
             "; der Unterschied (z 1,00, p nach Holm 0,9519) liegt im Rahmen des Zufalls." + holm4},
        // The recorded permanence's figures, rounded: z 2,24 of the games together is p 0,0251
        // at one look, 0,0502 after Holm and within chance; Zandolor lost less than a fair
        // wheel takes, Restanten more.
        {backtest("zandolor,restanten,favoriten",
                  {{-0.0219, 3.78}, {-0.0385, -3.36}, {-0.02531, 0.94}, {-0.02467, 2.24}}),
         "Die Spiele zusammen verloren 0,02467 Stücke je gesetztem Stück" + expectation +
             "; der Unterschied (z 2,24, p nach Holm 0,0502) liegt im Rahmen des Zufalls. "
             "Zandolor allein verlor 0,02190 Stücke je gesetztem Stück; es verlor weniger, als "
             "der Zufall erklärt (z 3,78, p nach Holm 6,3e-4), aber es verlor: einen Gewinn "
             "gegen die Bank zeigt das nicht. Restanten allein verlor 0,03850 Stücke je "
             "gesetztem Stück; es verlor mehr, als der Zufall erklärt (z -3,36, p nach Holm "
             "0,0023)." +
             holm4},
        {backtest("zandolor", {{0.08, 4.0}, {0.08, 4.0}}),
         "Die Spiele zusammen gewannen 0,08000 Stücke je gesetztem Stück" + expectation +
             "; das ist mehr, als der Zufall erklärt (z 4,00, p nach Holm 6,3e-5). Geprüft "
             "zweiseitig auf dem 5 %-Niveau, Holm über die eine Spalte des Back-Tests "
             "(Zusammen)."},
        {backtest("zandolor,favoriten", {{0, 0}, {-0.2, -2.5}, {-0.2, -2.5}}),
         "Die Spiele zusammen verloren 0,20000 Stücke je gesetztem Stück" + expectation +
             "; sie verloren mehr, als der Zufall erklärt (z -2,50, p nach Holm 0,0248). "
             "Favoriten allein verlor 0,20000 Stücke je gesetztem Stück; es verlor mehr, als der "
             "Zufall erklärt (z -2,50, p nach Holm 0,0248). Geprüft zweiseitig auf dem "
             "5 %-Niveau, Holm über die 2 Spalten des Back-Tests (Favoriten, Zusammen)."},
        {backtest("zandolor", {{0, 0}, {0, 0}}),
         "Die Spiele setzten zusammen kein Stück: kein Ergebnis."},
    };
    for (const auto& [result, sentence] : cases) {
        EXPECT_EQ(backtestMeaning(result), sentence);
        if (result.figures.back().staked > 0)
            expectTheBacktestSentenceFollowsItsColumns(result, backtestMeaning(result));
    }
}

TEST(EvaluationMeaning, TheBacktestSaysWhenTheComparisonFindsNoCombinationAboveTheExpectation) {
    const engine::BacktestResult above =
        backtest("zandolor,restanten,favoriten",
                 {{-0.0219, 3.78}, {-0.0385, -3.36}, {-0.02531, 0.94}, {-0.02467, 2.24}});
    const std::string note =
        " Der Vergleich, der die Spiele mit Geldverwaltung spielt, findet unter seinen 49 "
        "Kombinationen nach der Holm-Korrektur keine über der Erwartung.";
    const std::vector<engine::ComboFigures> none = comparison(false), one = comparison(true);
    EXPECT_EQ(backtestMeaning(above, &none), backtestMeaning(above) + note);
    EXPECT_EQ(backtestMeaning(above, &one), backtestMeaning(above));
    const engine::BacktestResult within = backtest(
        "zandolor,restanten,favoriten", {{-0.02, 2.3}, {-0.03, 0.5}, {-0.028, -0.3}, {-0.025, 1}});
    EXPECT_EQ(backtestMeaning(within, &none), backtestMeaning(within));
}

TEST(EvaluationMeaning, TheFairnessSentenceIsTheWheelVerdictAndTheFavourableOne) {
    analyse::TableAnalysis t;
    t.numbers.enough = false;
    t.numbers.needed = 185;
    t.favourable.enough = false;
    EXPECT_EQ(fairnessMeaning(t), "Alle Tische zusammen: " + analyse::wheelSentence(t) +
                                      " Zu wenige Coups für ein Urteil über günstige Zahlen.");
}

// On the recorded permanence: the back-test's uncorrected z 2,24 is no verdict, the repeats
// (2.773 % against 2.703 %) are, and no sentence contradicts the comparison beside them.
TEST(EvaluationMeaning, OnTheRecordedPermanenceTheSentencesAgreeWithTheTables) {
    if (!std::filesystem::exists(recorded("t1"))) GTEST_SKIP() << "no recorded permanence";
    evaluation::EvaluationRequest request;
#ifdef ZANDOLOR_SANITIZE
    request.files = {{recorded("t1"), ""}};
#else
    for (const char* t : {"t1", "t2", "t5", "t6", "t7"}) request.files.push_back({recorded(t), ""});
#endif
    request.analysis.replicates = 200;
    request.threads = 4;
    struct : evaluation::EvaluationWatch {
        void progressed(const std::string&, std::int64_t, std::int64_t,
                        const std::string&) override {}
        bool cancelRequested() const override { return false; }
    } watch;
    const evaluation::Evaluation e = evaluation::evaluate(request, watch);
    const std::string& backtest = e.backtest->meaning;
    expectTheBacktestSentenceFollowsItsColumns(e.backtest->result, backtest);
    EXPECT_FALSE(e.comparison->json["beatsHouseEdge"].get<bool>());
    EXPECT_EQ(e.comparison->meaning.rfind("Keine der 49 Kombinationen", 0), 0u);

    const analyse::TableAnalysis& all = e.fairness->tables.back();
    const std::string& fairness = e.fairness->meaning;
    EXPECT_NE(fairness.find("Die Wiederholungen derselben Zahl sind häufiger, als ein fairer "
                            "Kessel sie bringt (" +
                            tableNumber(all.repeats.share * 100, 3) + " % statt 2,703 %"),
              std::string::npos)
        << fairness;
    EXPECT_NE(fairness.find("doppelt erfassten Coups der Aufzeichnung"), std::string::npos);
    EXPECT_EQ(fairness.find("Kein Test spricht gegen"), std::string::npos);
    EXPECT_TRUE(fairness.ends_with(" " + analyse::favourableVerdict(all.favourable)));
#ifndef ZANDOLOR_SANITIZE
    EXPECT_EQ(tableNumber(all.repeats.share * 100, 3), "2,773");
    // Unrounded, the games together are p 0,0248 at one look and 0,0496 after Holm: a loss
    // smaller than chance explains, and said to be no win.
    EXPECT_EQ(backtest.rfind("Die Spiele zusammen verloren 0,02467 Stücke je gesetztem Stück "
                             "gegen die 0,02703, die ein fairer Kessel nimmt; sie verloren "
                             "weniger, als der Zufall erklärt (z 2,24, p nach Holm 0,0496), aber "
                             "sie verloren: einen Gewinn gegen die Bank zeigt das nicht. Zandolor "
                             "allein verlor 0,02190 Stücke je gesetztem Stück; es verlor weniger",
                             0),
              0u)
        << backtest;
    EXPECT_NE(backtest.find("Der Vergleich, der die Spiele mit Geldverwaltung spielt, findet unter "
                            "seinen 49 Kombinationen nach der Holm-Korrektur keine über der "
                            "Erwartung."),
              std::string::npos)
        << backtest;
#endif
}

// The verdict of an own system's back-test ("Testen", the part "Eigene Systeme") says which side
// of its expectation the result lies on: above it after Holm, within its interval, or clearly
// below it, which a fair wheel's house edge alone does not explain.
TEST(SystemVerdict, NamesTheSideOfItsExpectationTheResultLiesOn) {
    struct Case {
        double staked, perPiece, low, high, pHolm;
        const char* says;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, "nie gesetzt"},
        {5000, 0.05, 0.01, 0.09, 0.01, "über seiner Erwartung von -1,4 %"},
        {5000, 0.05, -0.02, 0.12, 0.2, "im Rahmen dessen"},
        {5000, -0.05, -0.12, 0.02, 0.9, "im Rahmen dessen"},
        {5000, -0.099, -0.172, -0.027, 1, "klar unter seiner Erwartung von -1,4 %"},
    };
    for (const Case& c : cases) {
        output::ComparedRow row;
        row.staked = c.staked;
        row.perPiece = c.perPiece;
        row.low = c.low;
        row.high = c.high;
        row.expectedPerPiece = -0.0139;
        row.pHolm = c.pHolm;
        const std::string verdict = evaluation::systemVerdict(row, false);
        EXPECT_NE(verdict.find(c.says), std::string::npos) << verdict;
    }
}

}  // namespace zandolor::commands
