// The verdict on the wheel against the corrected figures of the table it summarises.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/Verdict.h"
#include "lib/figures/TextTable.h"

namespace zandolor::analyse {

namespace {

// The seed fixes the engine's output, but the standard leaves the mapping in
// uniform_int_distribution to the library, so the same seed can give other spins on another
// platform.
std::vector<std::int32_t> fairSpins(std::size_t n, std::uint32_t seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<std::int32_t> pocket(0, Pockets - 1);
    std::vector<std::int32_t> spins(n);
    for (std::int32_t& s : spins) s = pocket(engine);
    return spins;
}

// Every `every`-th spin written down twice, as a recording that doubles an entry now and then.
std::vector<std::int32_t> doubled(const std::vector<std::int32_t>& spins, std::size_t every) {
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        out.push_back(spins[i]);
        // With `every` at 500 the copies follow indices 499, 999 and so on, and 200,000 spins
        // become 200,400: each copy adds one repeat and keeps the neighbouring pairs as they were.
        if (i % every == every - 1) out.push_back(spins[i]);
    }
    return out;
}

// 17 at about 1/25, the rest fair.
std::vector<std::int32_t> hotSeventeen(std::size_t n, std::uint32_t seed) {
    std::vector<std::int32_t> spins = fairSpins(n, seed);
    // Indices 0, 74, 148 and so on become 17: 1/74 + 73/74 * 1/37 is about 0.0402, against 0.0270
    // on a fair wheel.
    for (std::size_t i = 0; i < n; i += 74) spins[i] = 17;
    return spins;
}

TableAnalysis analysed(const std::vector<std::int32_t>& spins) {
    AnalysisOptions options;
    options.replicates = 300;
    return analyse({{"a", spins}}, options).back();
}

// The names of the tests as a verdict with Monte Carlo lists them.
std::string testNames() {
    std::string s = WheelTestNames;
    const std::string note = " (nur mit Monte Carlo)";
    // The note has to be in WheelTestNames: otherwise find returns npos and erase throws
    // std::out_of_range.
    return s.erase(s.find(note), note.size());
}

std::string holmOf(const WheelFinding& f) {
    // A p-value that underflows to 0 has no digits to print, so a bound is expected instead.
    return f.holm > 0 ? "p nach Holm " + pText(f.holm) : "p nach Holm unter 1e-300";
}

std::string capitalised(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold for the
    // bytes of an umlaut, hence the cast.
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// Holm's step-down adjustment worked out here again, to check the verdict's.
std::vector<double> stepDown(const std::vector<double>& p) {
    std::vector<std::size_t> order(p.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return p[a] < p[b]; });
    std::vector<double> out(p.size());
    double running = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // The smallest is multiplied by the number of tests, the next by one less, each capped at
        // 1 and kept from falling: 0.01, 0.04, 0.03 gives 0.03, 0.06 and 0.04 raised to 0.06,
        // stored at the input positions as 0.03, 0.06, 0.06.
        running = std::max(running, std::min(1.0, p[order[k]] * double(p.size() - k)));
        out[order[k]] = running;
    }
    return out;
}

// The sentence names a test exactly when its corrected p-value lies below 5 %, with that
// p-value, and claims nothing when none does.
void expectTheSentenceFollowsTheCorrectedTests(const TableAnalysis& t) {
    const WheelVerdict v = wheelVerdict(t);
    const std::string sentence = wheelSentence(t);
    std::vector<double> p;
    for (const WheelFinding& f : v.tests) p.push_back(f.p);
    const std::vector<double> adjusted = stepDown(p);
    bool any = false;
    for (std::size_t i = 0; i < v.tests.size(); ++i) {
        const WheelFinding& f = v.tests[i];
        EXPECT_NEAR(f.holm, adjusted[i], 1e-12) << f.name;
        // Findings are searched for with a capital, as they stand at the start of a sentence; a
        // missing name fails the comparison below just as a needless one does.
        const bool named = sentence.find(capitalised(f.finding)) != std::string::npos;
        EXPECT_EQ(named, adjusted[i] < 0.05) << f.name << ": " << sentence;
        if (named) {
            EXPECT_NE(sentence.find(holmOf(f)), std::string::npos) << f.name;
        }
        any = any || named;
    }
    // rfind with position 0 can only match at the start. Without any test the sentence speaks of
    // too few spins instead, so an empty list must not give this opening.
    EXPECT_EQ(sentence.rfind("Kein Test spricht gegen einen fairen Kessel", 0) == 0,
              !any && !v.tests.empty())
        << sentence;
}

}  // namespace

TEST(WheelVerdict, NamesEveryTestThatRejectsAfterHolmAndNoOther) {
    // A fair wheel, doubled entries, a hot number, and a recording of 100 spins, fewer than the
    // 185 the numbers test needs.
    const std::vector<std::vector<std::int32_t>> fixtures{
        fairSpins(30'000, 1), doubled(fairSpins(200'000, 2), 500), hotSeventeen(30'000, 3),
        fairSpins(100, 4)};
    for (const std::vector<std::int32_t>& spins : fixtures)
        expectTheSentenceFollowsTheCorrectedTests(analysed(spins));
    EXPECT_EQ(wheelSentence(analysed(fairSpins(10, 5))),
              "Zu wenige Coups, um den Kessel zu beurteilen (nötig 20).");
}

TEST(WheelVerdict, DoubledEntriesAreNamedWithTheTablesShareAndTheirPossibleCause) {
    // About 5,405 repeats come by chance and 400 by doubling: some 5,805 in 200,399 pairs, or 2.90
    // %, more than five standard deviations above 1/37.
    const TableAnalysis t = analysed(doubled(fairSpins(200'000, 2), 500));
    const std::string sentence = wheelSentence(t);
    const std::string expected =
        "Die Wiederholungen derselben Zahl sind häufiger, als ein fairer Kessel sie bringt (" +
        figures::tableNumber(t.repeats.share * 100, 3) + " % statt 2,703 %, p nach Holm ";
    EXPECT_EQ(sentence.rfind(expected, 0), 0u) << sentence;
    EXPECT_NE(sentence.find("); das kann auch an doppelt erfassten Coups der Aufzeichnung "
                            "liegen. Die übrigen 12 Tests liegen im Rahmen des Zufalls (Holm "
                            "über die 13 Tests des Kessels: " +
                            testNames() + ")."),
              std::string::npos)
        << sentence;
    const TableAnalysis fair = analysed(fairSpins(30'000, 1));
    EXPECT_EQ(wheelSentence(fair).rfind("Kein Test spricht gegen einen fairen Kessel (kleinstes "
                                        "p nach Holm ",
                                        0),
              0u);
}

TEST(WheelVerdict, ATestSignificantAtOneLookIsNotAVerdictOnceCorrected) {
    TableAnalysis t = analysed(fairSpins(30'000, 1));
    t.redBlack.z = -2.58;
    t.redBlack.pValue = 0.01;  // 13 tests: 0.13 after Holm
    EXPECT_EQ(wheelSentence(t).find("Rot und Schwarz"), std::string::npos) << wheelSentence(t);
    expectTheSentenceFollowsTheCorrectedTests(t);
    // z stays at -2.58 although it no longer matches this p-value; the sentence shows both as
    // stored. A negative z means fewer runs than expected, hence "seltener".
    t.redBlack.pValue = 1e-4;  // 0.0013 after Holm
    EXPECT_EQ(wheelSentence(t).rfind("Rot und Schwarz wechseln seltener, als ein fairer Kessel es "
                                     "erwarten lässt (Serien z -2,58, p nach Holm 0,0013).",
                                     0),
              0u)
        << wheelSentence(t);
    expectTheSentenceFollowsTheCorrectedTests(t);
}

TEST(WheelVerdict, TheAnalysisReportGivesEachTableTheVerdict) {
    AnalysisOptions options;
    options.replicates = 100;
    const std::vector<TableAnalysis> tables =
        analyse({{"a", doubled(fairSpins(20'000, 6), 20)}, {"b", fairSpins(20'000, 7)}}, options);
    std::ostringstream out;
    printAnalysis(out, tables, options);
    const std::string text = out.str();
    EXPECT_NE(text.find("Kessel (5 %; Holm über die Tests jeder Spalte, die genug Coups haben: " +
                        std::string(WheelTestNames) + "):\n"),
              std::string::npos);
    std::string names;
    // Joined in the order of the findings, the names must equal the constant, so a test that is
    // added, renamed or moved needs the same change in WheelTestNames.
    for (const WheelFinding& f : wheelVerdict(tables[0]).tests)
        names += (names.empty() ? "" : ", ") + f.name;
    EXPECT_EQ(names, testNames());
    for (const TableAnalysis& t : tables)
        EXPECT_NE(text.find("  " + t.name + ": " + wheelSentence(t, false) + "\n"),
                  std::string::npos)
            << t.name;
}

}  // namespace zandolor::analyse
