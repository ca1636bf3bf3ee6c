/*
 * Reads the .json systems in the directory ZANDOLOR_SYSTEMS_DIR and checks them in two ways. One
 * test writes each parsed system back, expects the file's own text, and back-tests it on one
 * shared run of 20000 spins. The other pools what the examples use and demands that together they
 * reach the full set of bet words, condition kinds, progressions and zero rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "lib/engine/FairWheel.h"
#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemWriter.h"

namespace zandolor::systems {
namespace {

struct Example {
    std::string path, text;
};

std::vector<Example> examples() {
    std::vector<Example> all;
    for (const auto& e : std::filesystem::directory_iterator(ZANDOLOR_SYSTEMS_DIR)) {
        if (e.path().extension() != ".json") continue;
        // Binary mode keeps the line ends as they are on disk, since the text is later compared
        // byte for byte.
        std::ifstream in(e.path(), std::ios::binary);
        all.push_back({e.path().string(), {std::istreambuf_iterator<char>(in), {}}});
    }
    return all;
}

void collect(const Condition& c, std::set<Condition::Kind>& kinds) {
    // A compound condition adds its own kind as well as those nested in it, so one rule can cover
    // several.
    kinds.insert(c.kind);
    for (const Condition& x : c.children) collect(x, kinds);
}

TEST(SystemExamples, EachIsCanonicalAndEveryRuleOfItBetsOnFairSpins) {
    const std::vector<Example> all = examples();
    // Without this an empty directory would let the loop below pass with nothing checked.
    ASSERT_GE(all.size(), 8U);
    engine::FairWheel wheel(2027, 0);
    std::vector<std::int32_t> spins(20000);
    for (std::int32_t& n : spins) n = wheel.spin();
    for (const Example& e : all) {
        SCOPED_TRACE(e.path);
        const System s = readSystem(e.text);
        EXPECT_EQ(writeSystem(s), e.text);
        const SystemFigures f = backtestSystem(s, spins);
        EXPECT_EQ(f.finalHalves, f.startHalves + f.netHalves());
        // A rule whose condition never held in the 20000 spins would show 0 here.
        for (std::size_t i = 0; i < f.rules.size(); ++i)
            EXPECT_GT(f.rules[i].betSpins, 0) << "rule " << i + 1;
    }
}

TEST(SystemExamples, TogetherTheyCoverEveryKindOfTargetConditionProgressionAndZeroRule) {
    std::set<std::string> targets;
    std::set<Condition::Kind> conditions;
    std::set<ProgressionKind> progressions;
    std::set<ZeroRule> zeros;
    for (const Example& e : examples()) {
        const System s = readSystem(e.text);
        zeros.insert(s.zero);
        for (const Rule& r : s.rules) {
            // Cut at the first space or digit: "neighbours 17 2" gives "neighbours", while "red"
            // has neither and stays whole, as substr accepts npos.
            targets.insert(r.bet.text.substr(0, r.bet.text.find_first_of(" 0123456789")));
            collect(r.when, conditions);
            progressions.insert(r.progression);
        }
    }
    const std::set<std::string> kinds = {"number",  "split", "street",    "trio",     "corner",
                                         "first",   "line",  "dozen",     "column",   "red",
                                         "black",   "even",  "odd",       "low",      "high",
                                         "voisins", "tiers", "orphelins", "zero",     "neighbours",
                                         "last",    "other", "coldest",   "sleepers", "game"};
    EXPECT_EQ(targets, kinds);
    EXPECT_EQ(conditions.size(), 9U);
    EXPECT_EQ(progressions.size(), 7U);
    EXPECT_EQ(zeros.size(), 3U);
}

}  // namespace
}  // namespace zandolor::systems
