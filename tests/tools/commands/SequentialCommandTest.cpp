// --analyse --sequential: the e-values and first alarms per table, the rest of the output as
// without it.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "lib/analyse/Wheel.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TestFiles.h"
#include "tools/replay/commands/AnalyseCommand.h"

namespace zandolor::commands {

namespace {

test::CommandRun run(const std::vector<std::string>& args) {
    return test::runInProcess(runAnalyseCommand, args);
}

}  // namespace

TEST(SequentialCommand, AddsTheEValuesAndLeavesTheRestAsItWas) {
    test::TempDir dir;
    // 250 spins of the 17: the 37 counts' Dirichlet(1/2) mixture reaches 80 at the fifth spin
    // (factors 1, 37 * 1.5 / 19.5, 37 * 2.5 / 20.5, ...), the distance (always 0) one later.
    const std::string one =
        dir.write("a.txt", test::permanenceText(std::vector<std::int32_t>(250, 17)));
    std::vector<std::int32_t> cycle;
    for (int k = 0; k < 500; ++k) cycle.push_back(analyse::WheelOrder[(k * 5) % 37]);
    const std::string other = dir.write("b.txt", test::permanenceText(cycle));
    const auto plain = run({"--analyse", one, other, "--json", "--replicates", "0"});
    const auto seq = run({"--analyse", one, other, "--json", "--replicates", "0", "--sequential"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(seq.status, 0) << seq.err;
    EXPECT_EQ(plain.out.find("sequential"), std::string::npos);
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(seq.out);
    const auto a = j["tables"][0]["sequential"];
    EXPECT_EQ(a["level"], 80.0);
    EXPECT_EQ(a["counts"]["firstAlarm"], 5);
    EXPECT_EQ(a["distance"]["firstAlarm"], 6);
    EXPECT_FALSE(a["number"]["firstAlarm"].is_null());
    EXPECT_NEAR(a["number"]["logEValue"].get<double>(),
                j["tables"][0]["bayes"]["logBayesFactor"].get<double>(), 1e-12);
    // Five pockets clockwise from each result to the next: every distance is 5, the distance
    // alarms; the counts, even to within one, do not.
    const auto b = j["tables"][1]["sequential"];
    EXPECT_TRUE(b["counts"]["firstAlarm"].is_null());
    EXPECT_FALSE(b["distance"]["firstAlarm"].is_null());
    for (auto& t : j["tables"]) t.erase("sequential");
    EXPECT_EQ(j.dump() + "\n", plain.out);
    // The text names the questions.
    const auto text = run({"--analyse", one, "--replicates", "0", "--sequential"});
    EXPECT_NE(text.out.find("Heiße Zahl:"), std::string::npos);
    EXPECT_NE(text.out.find("Alarm seit Coup 5"), std::string::npos);
}

}  // namespace zandolor::commands
