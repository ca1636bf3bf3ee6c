// The window "Statistik"'s findings in a player's words: how often a fair wheel gives as much in
// an evening, the sentences on fixtures with one number far ahead, and what too few coups can
// and cannot say.
#include <gtest/gtest.h>

#include <vector>

#include "lib/analyse/DistanceOutput.h"
#include "lib/analyse/PlainWords.h"

namespace zandolor::analyse {
namespace {

// 0.0499 is 1 in 20.04 and has to come out as a whole 20. From one in a million downwards the
// wording stops counting: 2e-7 would be 1 in 5 million, and 0, which has no reciprocal, shares
// that sentence.
TEST(PlainWords, HowOftenAFairWheelGivesAsMuchIsSaidInEvenings) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "an den meisten Abenden"},
        {0.5, "an den meisten Abenden"},
        {0.125, "an 1 von 8 Abenden"},
        {0.0499, "an 1 von 20 Abenden"},
        {0.001, "an 1 von 1000 Abenden"},
        {2e-7, "seltener als an 1 von einer Million Abenden"},
        {0.0, "seltener als an 1 von einer Million Abenden"}};
    for (const auto& [p, words] : cases) EXPECT_EQ(eveningsText(p), words) << p;
    EXPECT_EQ(fairWheelClause(0.125), "bei einem fairen Kessel ist das an 1 von 8 Abenden so");
}

// 420 coups: the 17 comes 60 times, every other number 10 times.
std::vector<std::int32_t> seventeenAhead() {
    std::vector<std::int32_t> numbers;
    // Ten full rounds of 0 to 36 give 370 coups with each number equally often, so only the block
    // appended below tips the balance.
    for (int k = 0; k < 10; ++k)
        for (int n = 0; n < Pockets; ++n) numbers.push_back(n);
    // The order matters as well as the counts. The last 0 opens the tenth round, so 36 other
    // numbers and these 50 follow it: the absence of 86 coups expected below.
    numbers.insert(numbers.end(), 50, 17);
    return numbers;
}

TEST(PlainWords, TheFindingsSayWhatCameAndHowRareThatIsWithoutTheStatisticiansTerms) {
    const SessionFigures f = sessionFigures(seventeenAhead());
    ASSERT_TRUE(f.numbers.enough);
    const std::string hottest = hottestWords(f);
    // Searching backwards from position 0 makes this a test of how the sentence begins. The
    // expected count is 420 / 37 = 11.35, written with a German decimal comma.
    EXPECT_EQ(hottest.rfind("Die 17 kam 60-mal in 420 Coups (erwartet 11,4-mal). ", 0), 0u)
        << hottest;
    EXPECT_NE(hottest.find("seltener als an 1 von einer Million Abenden"), std::string::npos);
    // A negative probability stands for a result still being computed; 0.02 is a finished one and
    // reads as 1 in 50.
    EXPECT_NE(arcWords(f, -1).find("wird berechnet …"), std::string::npos);
    EXPECT_NE(arcWords(f, 0.02).find("an 1 von 50 Abenden"), std::string::npos);
    const std::string longest = longestWords(f);
    EXPECT_EQ(longest.rfind("Die 0 fehlt seit 86 Coups.", 0), 0u) << longest;
    for (const std::string& s :
         {hottest, coldestWords(f), arcWords(f, 0.02), longest, historyWords(f),
          favourableWords(f.favourable), bayesWords(f.bayes), kellyWords(f.bayes, f.kelly)})
        for (const char* term : {"p =", "p-", "z =", "Median", "Bayes", "Kelly", "Holm", "Chi"})
            EXPECT_EQ(s.find(term), std::string::npos) << term << " in " << s;
}

TEST(PlainWords, TooFewCoupsDoNotShowADeviationToBeChance) {
    const std::string s = tooFewWords(185);
    EXPECT_NE(s.find("Erst ab 185 Coups"), std::string::npos);
    EXPECT_NE(s.find("weder, dass der Kessel fair ist, noch, dass er es nicht ist"),
              std::string::npos);
    // With too few coups the sentence must not put a deviation down to chance either, since that
    // would already be a verdict.
    EXPECT_EQ(s.find("Zufall"), std::string::npos);
    const SessionFigures few = sessionFigures(std::vector<std::int32_t>{17, 3, 5});
    EXPECT_EQ(hottestWords(few),
              "Die häufigste Zahl: erst ab " + std::to_string(few.numbers.needed) + " Coups.");
}

TEST(PlainWords, AnAbsenceSaysChanceOfWhat) {
    EXPECT_EQ(absenceChanceWords(0.147), "in 14,7 % der Fälle");
    // 0.0004 is 0.04 %, which one decimal would round to 0,0 %, as if it could not happen.
    EXPECT_EQ(absenceChanceWords(0.0004), "in unter 0,1 % der Fälle");
}

}  // namespace
}  // namespace zandolor::analyse
