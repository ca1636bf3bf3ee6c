/*
 * Checks the small parsers and helpers that the replay commands share. The parsers turn option
 * text into values and throw CommandError on bad input; runCommand turns that error into a message
 * on the error stream and an exit status. The question, the command wrapper and the parsers get
 * strings and string streams, so no terminal is needed. The remaining tests cover the mapping of
 * columns to game sets, the worker threads and the German number format.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <stdexcept>

#include "base/Progress.h"
#include "base/Workers.h"
#include "core/GameSets.h"
#include "lib/figures/TextTable.h"
#include "tools/replay/cli/Arguments.h"
#include "tools/replay/cli/CommandError.h"
#include "tools/replay/cli/ProgressionOption.h"
#include "tools/replay/cli/Question.h"

namespace zandolor::cli {

using base::groupedNumber;
using base::runWorkers;
using engine::ProgressionKind;
namespace {

TEST(ListItems, SplitAtCommasAndDropTheBlanksAroundEachItem) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(listItems("a"), V{"a"});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(listItems(" a , b,c "), (V{"a", "b", "c"}));
    EXPECT_EQ(listItems("a,,b"), (V{"a", "", "b"}));  // an empty item stays, for its message
    // Empty text gives one empty item, not an empty list, so a caller that looks up names meets an
    // unknown name instead of nothing to do.
    EXPECT_EQ(listItems(""), V{""});
}

TEST(ParseSeed, TakesEveryWholeNumberOf64BitsWithAnOptionalPlus) {
    EXPECT_EQ(parseSeed("0"), 0u);
    EXPECT_EQ(parseSeed("+5"), 5u);
    // This is 2^64 - 1, the largest value that fits; the list below holds the next number up,
    // which has to be refused instead of wrapping to 0.
    EXPECT_EQ(parseSeed("18446744073709551615"), 18446744073709551615u);
    for (const char* bad : {"", "+", "-1", "5x", " 5", "18446744073709551616", "++5"})
        EXPECT_THROW(parseSeed(bad), CommandError) << bad;
}

TEST(RunCommand, ReturnsTheBodysStatusOrTheErrorsMessageAndStatus) {
    std::ostringstream err;
    EXPECT_EQ(runCommand(err, [] { return 0; }), 0);
    EXPECT_EQ(err.str(), "");
    // The lambda needs its explicit int because a body that only throws would be deduced as void.
    // An error built from a message alone carries status 2.
    EXPECT_EQ(runCommand(err, []() -> int { throw CommandError("bad --x"); }), 2);
    EXPECT_EQ(err.str(), "zandolor-replay: bad --x\n");
}

TEST(AskYesNo, TakesOnlyAYesInEnglishOrGermanAsConsent) {
    // "J" has no line end and still counts as an answer, while "nein\ny\n" shows that the first
    // line decides and a later yes is not looked for.
    const std::pair<const char*, bool> cases[] = {
        {"y\n", true},     {"yes\n", true},   {" Ja \n", true}, {"J", true},
        {"YES\r\n", true}, {"\n", false},     {"n\n", false},   {"no\n", false},
        {"yess\n", false}, {"y es\n", false}, {"", false},      {"nein\ny\n", false},
    };
    for (const auto& [input, yes] : cases) {
        std::istringstream in(input);
        std::ostringstream err;
        EXPECT_EQ(askYesNo(in, err, "Run it? [y/N] "), yes) << input;
        // the question stands alone; with no answer at all the next message starts a new line
        EXPECT_EQ(err.str(), std::string("Run it? [y/N] ") + (*input ? "" : "\n")) << input;
    }
}

TEST(ColumnSets, PlayEachDistinctGameSetOnceAndMapEveryColumnToIt) {
    const std::vector<Column> columns = columnsFor(GameSet::all());
    // Listing the columns twice makes each set occur at least twice. With four columns, entry 5
    // must map back to set 1, so the second half may add no set.
    std::vector<Column> twice = columns;
    twice.insert(twice.end(), columns.begin(), columns.end());
    const ColumnSets cs = columnSets(twice);
    ASSERT_EQ(cs.sets.size(), columns.size());
    ASSERT_EQ(cs.setOf.size(), twice.size());
    for (std::size_t c = 0; c < twice.size(); ++c) {
        EXPECT_EQ(cs.setOf[c], c % columns.size());
        EXPECT_EQ(cs.sets[cs.setOf[c]], twice[c].games);
    }
}

TEST(RunWorkers, RunsEveryWorkerAndRethrowsTheFirstFailureAfterAllHaveEnded) {
    std::atomic<std::int64_t> done{0};
    // Each worker writes its own int, so no lock is needed; a vector<bool> would pack neighbours
    // into one byte and make these writes a data race.
    std::vector<int> ran(4, 0);
    runWorkers(
        4, [&](unsigned w) { ran[w] = 1; }, done, 4, nullptr);
    EXPECT_EQ(ran, std::vector<int>(4, 1));

    std::atomic<int> finished{0};
    // The count rises before the throw, so a failing worker is counted too. Two workers fail, and
    // the test wants worker 1 however the threads are scheduled: first means the lower worker
    // number, not the earlier throw.
    auto failing = [&](unsigned w) {
        ++finished;
        if (w == 1) throw std::runtime_error("worker 1");
        if (w == 2) throw std::runtime_error("worker 2");
    };
    try {
        runWorkers(3, failing, done, 3, nullptr);
        FAIL() << "no failure thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "worker 1");
    }
    // The lambda refers to locals of this test, so a worker that outlived the call would touch
    // dead variables; a count of 3 here shows that the call waited.
    EXPECT_EQ(finished.load(), 3);
}

TEST(GermanNumbers, GroupThousandsTheSameWayInTablesAndProgressBars) {
    for (std::int64_t v : {0LL, 7LL, 999LL, 1000LL, 4058755LL, -1234LL, 1000000000LL})
        EXPECT_EQ(figures::wholeNumber(v), groupedNumber(v)) << v;
    EXPECT_EQ(figures::tableNumber(-0.027027, 5), "-0,02703");
}

}  // namespace
TEST(Progression, NamesAreReadFromACommaList) {
    EXPECT_EQ(parseProgressionList("flat, martingale,oscar"),
              (std::vector<ProgressionKind>{ProgressionKind::Flat, ProgressionKind::Martingale,
                                            ProgressionKind::Oscar}));
    // "flat," fails because of the empty item after the comma, and "flat,flat" because a kind may
    // be named once; upper case is not folded.
    for (const char* bad : {"", "flat,", "martingal", "flat,flat", "Flat"})
        EXPECT_THROW(parseProgressionList(bad), CommandError) << bad;
}

TEST(Progression, LabouchereLineMustBePositiveWholeNumbers) {
    EXPECT_EQ(parseLabouchereLine("1 2, 3,4"), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // Blanks and commas both separate numbers, so " , " holds none and is refused like empty text.
    // The last entry is a whole number but too large for 32 bits.
    for (const char* bad : {"", " , ", "0", "1 -2", "1.5", "2 x", "99999999999"}) {
        try {
            parseLabouchereLine(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const CommandError& e) {
            EXPECT_EQ(e.exitStatus(), 2);
            EXPECT_NE(std::string(e.what()).find("--labouchere-line"), std::string::npos);
        }
    }
}

}  // namespace zandolor::cli
