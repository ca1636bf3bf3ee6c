// The planner of spins needed: its figures against the literature's and hand formulas, and its
// command line.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "lib/analyse/Planner.h"
#include "tests/support/CommandRun.h"
#include "tools/replay/commands/AnalyseCommand.h"

namespace zandolor::analyse {

namespace {

// Runs the command inside the test process and hands back its exit status and both output streams,
// so the tests below can tell a printed plan from a refusal.
test::CommandRun run(const std::vector<std::string>& args) {
    return test::runInProcess(commands::runPlanCommand, args);
}

}  // namespace

TEST(Planner, OneIn33NeedsAboutTheLiteraturesSpins) {
    // The rows come in a fixed order that the tests index by: the number named in advance, any of
    // the 37 numbers, a favourable number, and the chi-square test. The first three have exact
    // figures; the fourth has only the one in `normal`.
    const Plan p = plan(1.0 / 33, 0.05, 0.8);
    ASSERT_EQ(p.rows.size(), 4u);
    // About 16,300, 38,100 and 64,800 by exact binomial tails in the literature, between the
    // first n and the n from which the power stays.
    const double literature[] = {16'300, 38'100, 64'800};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(static_cast<double>(p.rows[k].exactFirst), literature[k], literature[k] * 0.03)
            << p.rows[k].key;
        EXPECT_NEAR(static_cast<double>(p.rows[k].exactFrom), literature[k], literature[k] * 0.03)
            << p.rows[k].key;
        // Strictly less: the exact power rises in a saw-tooth because the critical count is a
        // whole number, so it dips below the level again after first reaching it.
        EXPECT_LT(p.rows[k].exactFirst, p.rows[k].exactFrom) << p.rows[k].key;
    }
    // The normal approximation by hand: ((z_a sqrt(p0 q0) + z_b sqrt(p q)) / (p - p0))^2 with
    // z_a 1.6449 (5 %), 2.9997 (5 %/37), 2.9913 (5 %/36) and z_b 0.8416.
    const double p1 = 1.0 / 33, zb = 0.841621;
    // For the number named in advance: (1.6449 · 0.16216 + 0.8416 · 0.17142) / 0.003276 is about
    // 125.46, squared about 15,740 spins. The favourable row measures against 1/36 instead of
    // 1/37, which shrinks the gap to 0.002525 and raises the spins by some two thirds.
    auto normal = [&](double za, double p0) {
        const double root =
            (za * std::sqrt(p0 * (1 - p0)) + zb * std::sqrt(p1 * (1 - p1))) / (p1 - p0);
        return root * root;
    };
    // The tolerance of 2 spins leaves room for rounding to a whole spin and for the six decimals
    // of the z values.
    EXPECT_NEAR(static_cast<double>(p.rows[0].normal), normal(1.644854, 1.0 / 37), 2);
    EXPECT_NEAR(static_cast<double>(p.rows[1].normal), normal(2.999740, 1.0 / 37), 2);
    EXPECT_NEAR(static_cast<double>(p.rows[2].normal), normal(2.991308, 1.0 / 36), 2);
    // The exact power reaches 80 % at both and is below it just before each.
    for (const std::int64_t n : {p.rows[2].exactFirst, p.rows[2].exactFrom}) {
        EXPECT_GE(exactPower(n, 1.0 / 36, 36, 0.05, p1), 0.8) << n;
        EXPECT_LT(exactPower(n - 1, 1.0 / 36, 36, 0.05, p1), 0.8) << n;
    }
    // The chi-square test spreads its power over all 37 numbers and needs more than any of them.
    EXPECT_GT(p.rows[3].normal, p.rows[1].normal);
    // This pair pins the figure as the smallest n that suffices: one spin fewer falls short of 80
    // %.
    EXPECT_GE(chiSquarePower(p.rows[3].normal, 0.05, p1), 0.8);
    EXPECT_LT(chiSquarePower(p.rows[3].normal - 1, 0.05, p1), 0.8);
    // -1 marks a figure that does not exist. The chi-square row has no exact computation, so both
    // stay at -1 although its `normal` is set.
    EXPECT_EQ(p.rows[3].exactFirst, -1);
    EXPECT_EQ(p.rows[3].exactFrom, -1);
}

TEST(Planner, ANumberAtOrBelowBreakEvenIsNeverFavourable) {
    // 1/36.5 lies between 1/37 and 1/36: more frequent than on a fair wheel, so the first row
    // finds a number of spins, yet below the 1/36 at which a straight-up bet breaks even, so no
    // number of spins can show it to be favourable.
    const Plan p = plan(1.0 / 36.5, 0.05, 0.8);
    EXPECT_GT(p.rows[0].exactFirst, 0);
    EXPECT_EQ(p.rows[2].normal, -1);
    EXPECT_EQ(p.rows[2].exactFirst, -1);
    EXPECT_EQ(p.rows[2].exactFrom, -1);
    // More power or a smaller false-alarm rate cost spins.
    const Plan usual = plan(1.0 / 33, 0.05, 0.8);
    // Each plan changes one setting against the usual one, so a rise can be traced to alpha or to
    // power alone.
    for (const Plan& more : {plan(1.0 / 33, 0.01, 0.8), plan(1.0 / 33, 0.05, 0.9)}) {
        EXPECT_GT(more.rows[0].exactFirst, usual.rows[0].exactFirst);
        EXPECT_GT(more.rows[0].exactFrom, usual.rows[0].exactFrom);
    }
}

TEST(Planner, ATinyFalseAlarmRateStillGivesItsFiguresAtTheirFirstPower) {
    // α 1e-20 for 1/33: about 260,800, 280,500 and 480,200 spins; 1e-300 some 3.5 million.
    const Plan p = plan(1.0 / 33, 1e-20, 0.8);
    EXPECT_EQ(p.refusal, "");
    const double about[] = {260'800, 280'500, 480'200};
    // These two arrays run parallel to the first three rows: the probability tested against, and
    // the count of numbers the false-alarm rate is corrected for. They have to match what the
    // planner uses for each row, or the power recomputed below belongs to another test.
    const double p0[] = {1.0 / 37, 1.0 / 37, 1.0 / 36};
    const int pockets[] = {1, 37, 36};
    for (int k = 0; k < 3; ++k) {
        for (const std::int64_t n : {p.rows[k].exactFirst, p.rows[k].exactFrom}) {
            EXPECT_NEAR(static_cast<double>(n), about[k], about[k] * 0.01) << p.rows[k].key;
            EXPECT_GE(exactPower(n, p0[k], pockets[k], 1e-20, 1.0 / 33), 0.8) << p.rows[k].key;
            // So far out in the tail the normal approximation asks for too few spins, so a search
            // starting from it has to move upwards to reach the exact figures.
            EXPECT_GT(n, p.rows[k].normal) << p.rows[k].key;
        }
    }
    // 1e-300 is still an ordinary double, but close to the bottom of the range near 2.2e-308, so
    // this checks that the tail sums do not vanish to zero on the way.
    const Plan far = plan(1.0 / 33, 1e-300, 0.8);
    for (const std::int64_t n : {far.rows[0].exactFirst, far.rows[0].exactFrom}) {
        EXPECT_NEAR(static_cast<double>(n), 3.5e6, 0.3e6);
        EXPECT_GE(exactPower(n, 1.0 / 37, 1, 1e-300, 1.0 / 33), 0.8);
    }
}

TEST(Planner, StopsAtTheSpinsAWheelCanPlayAndRefusesWhenNoTestFitsThere) {
    // 100 spins an hour around the clock for 100 years are 87.6 million.
    EXPECT_GT(MaxPlannedSpins, 100LL * 24 * 365 * 100);
    // Near 1/37 the named number needs 30 million spins, any number 72 million, and the
    // chi-square test more than the bound.
    const Plan near = plan(1.0 / 36.9, 0.05, 0.8);
    // One test that fits within the bound is enough for a plan. The chi-square row below is -1 on
    // its own, without turning the whole plan into a refusal.
    EXPECT_EQ(near.refusal, "");
    for (const std::int64_t n : {near.rows[0].exactFirst, near.rows[0].exactFrom})
        EXPECT_NEAR(static_cast<double>(n), 30.36e6, 0.1e6);
    for (const std::int64_t n : {near.rows[1].exactFirst, near.rows[1].exactFrom})
        EXPECT_NEAR(static_cast<double>(n), 72.42e6, 0.1e6);
    EXPECT_EQ(near.rows[3].normal, -1);
    // 1/36.99 exceeds 1/37 by only 7.3e-6. At 5 % and 80 % the normal formula gives 6.18 · 0.0263
    // / (7.3e-6)², about 3 billion spins, thirty times the bound, so even the cheapest test is out
    // of reach with an everyday alpha.
    for (const auto& [probability, alpha] :
         {std::pair{0.02703, 1e-300}, std::pair{0.02703, 0.05}, std::pair{1 / 36.99, 0.05}}) {
        const Plan p = plan(probability, alpha, 0.8);
        EXPECT_NE(p.refusal.find("Kein Test erkennt eine solche Zahl in 100.000.000 Coups"),
                  std::string::npos)
            << p.refusal;
        // A refused plan must not carry a figure in any row, so a caller reading the rows without
        // the refusal still finds nothing to show.
        for (const PlanRow& r : p.rows)
            EXPECT_TRUE(r.normal == -1 && r.exactFirst == -1 && r.exactFrom == -1) << r.key;
    }
}

TEST(PlanCommand, PrintsTheFourTestsSideBySide) {
    // Neither alpha nor power is given, so the 5 % and 80 % in the expected text are the command's
    // defaults. Thousands are grouped with a dot, the German way.
    const auto r = run({"--plan", "--pocket-probability", "1/33"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* text : {"Normalnäherung", "exakt: erstmals", "exakt: stets ab",
                             "Zahl vorab genannt", "für 37 Zahlen korrigiert", "günstige Zahl",
                             "Chi-Quadrat", "(1/33) zu erkennen; Fehlalarm 5 %, Trennschärfe 80 %",
                             "15.931", "16.503", analyse::WhyTwoExactFigures})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    const auto j = run(
        {"--plan", "--pocket-probability", "0.03", "--alpha", "0.01", "--power", "0.9", "--json"});
    ASSERT_EQ(j.status, 0) << j.err;
    const auto json = nlohmann::json::parse(j.out);
    EXPECT_EQ(json["alpha"], 0.01);
    // The same inputs go straight to the planner, so the JSON is held to its figures without
    // writing them down a second time.
    const Plan p = plan(0.03, 0.01, 0.9);
    EXPECT_EQ(json["spins"]["named"]["exactFirst"], p.rows[0].exactFirst);
    EXPECT_EQ(json["spins"]["named"]["exactFrom"], p.rows[0].exactFrom);
    EXPECT_FALSE(json["spins"]["named"].contains("exact"));
    // The planner's -1 must reach the JSON as null, so that no reader takes it for a number of
    // spins.
    for (const char* key : {"exactFirst", "exactFrom"})
        EXPECT_TRUE(json["spins"]["chiSquare"][key].is_null()) << key;
}

TEST(PlanCommand, RefusesInGermanWhatNoWheelCanPlayAndRatesTooSmallToCompute) {
    // The two kinds of refusal differ: the first two cases are valid requests that need too many
    // spins, while 5e-324, the smallest positive double, is turned down for its alpha alone.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--plan", "--pocket-probability", "0.02703", "--alpha", "1e-300"},
         "zandolor-replay: Kein Test erkennt eine solche Zahl in 100.000.000 Coups – mehr, als "
         "ein Kessel mit 100 Coups je Stunde rund um die Uhr in 100 Jahren spielt."},
        {{"--plan", "--pocket-probability", "0.02703", "--json"}, "100.000.000 Coups"},
        {{"--plan", "--pocket-probability", "1/33", "--alpha", "5e-324"},
         "Ein Fehlalarm α unter 10⁻³⁰⁰ lässt sich nicht rechnen"},
    };
    for (const auto& [args, message] : cases) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 2) << message;
        // Even with --json a refusal goes to the error stream only, so whoever parses the output
        // never meets a message in place of a document.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
    // The counterpart to the refusals: 1e-20 is tiny but above the 1e-300 floor, and 1/33 is far
    // enough from 1/37, so the command succeeds.
    const auto r = run({"--plan", "--pocket-probability", "1/33", "--alpha", "1e-20", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["spins"]["named"]["exactFrom"],
              plan(1.0 / 33, 1e-20, 0.8).rows[0].exactFrom);
}

TEST(PlanCommand, RejectsProbabilitiesAndRatesOutOfRange) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The limits themselves are excluded: 1/37 is the fair wheel, with nothing to detect, and 1 is
    // certainty. A fraction with denominator 0 and a decimal comma are refused as unreadable, and
    // the message quotes the input. Alpha 0.5 and power 0.3 are each paired with a valid
    // probability, so the option named is the one at fault.
    const Case cases[] = {
        {{"--plan"}, "„--pocket-probability P“ fehlt"},
        {{"--plan", "--pocket-probability", "1/37"}, "über 1/37"},
        {{"--plan", "--pocket-probability", "1"}, "über 1/37 und unter 1"},
        {{"--plan", "--pocket-probability", "1/0"}, "nicht „1/0“"},
        {{"--plan", "--pocket-probability", "0,03"}, "nicht „0,03“"},
        {{"--plan", "--pocket-probability", "1/33", "--alpha", "0.5"}, "„--alpha“ muss"},
        {{"--plan", "--pocket-probability", "1/33", "--power", "0.3"}, "„--power“ muss"},
        {{"--plan", "--pocket-probability", "1/33", "--spins", "5"}, "unbekannte Option „--spins“"},
    };
    for (const Case& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace zandolor::analyse
