// The script language, the command line and the snapshot format of zandolor-replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>

#include "core/Version.h"
#include "tests/tools/replay/ReplayRun.h"

namespace zandolor::replay::test {
namespace {

using nlohmann::json;

// The parameter is the text of one line without its line end; the test below puts it between two
// good actions and a third one.
class ReplayNotAnAction : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayNotAnAction, StopsWithStatus2NamingTheLineAfterPlayingTheOnesBefore) {
    const ReplayRun r =
        play("# two actions, then the bad line\nspin 1\n\ntype 4\n" + GetParam() + "\nspin 2\n");
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.snapshots.size(), 2u);
    EXPECT_EQ(r.snapshots[1]["action"], "type 4");
    // This has to hold for the next check to mean anything: with an empty text, find() and size()
    // - 1 both give npos and would compare equal.
    EXPECT_NE(r.err.find("Zeile 5"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
}

// The language is exact: lower case, one blank between words, none in front or behind. Boxes run
// from 1 to 4, so 0 and 5 are refused, and their state is 0 or 1. "\r\r" loses one carriage return
// as part of the line end and keeps the other, so it does not count as an empty line.
INSTANTIATE_TEST_SUITE_P(Lines, ReplayNotAnAction,
                         ::testing::Values("SPIN 7", "Spin 7", "spin7", " spin 7", "\tok", "ok ",
                                           "ok x", "reset now", "press43 ", "press 43", "check",
                                           "check 1", "check 5 1", "check 0 1", "check 1 2",
                                           "check 1 1 ", "check  1 1", "check 1  1", "afterhit",
                                           "afterhit ", "afterhit keep ", "afterhit maybe",
                                           "afterhit typed 5", "typo 5", "fiktiv\t5", "\r\r",
                                           "saldo5", "x"));

// `line` is the script, `action` the echo expected in the snapshot, and `value` what the snapshot
// holds under `key`. The key must exist at the top level of the snapshot: last() returns a const
// json, whose operator[] must not be asked for a missing key.
struct AcceptedLine {
    std::string line;
    std::string action;
    std::string key;
    json value;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AcceptedLine. It lets a failing case show its action instead of a dump of the struct.
void PrintTo(const AcceptedLine& c, std::ostream* os) {
    *os << c.action;
}

class ReplayAcceptedLine : public ::testing::TestWithParam<AcceptedLine> {};

TEST_P(ReplayAcceptedLine, IsOneActionTakingTheTextVerbatim) {
    const AcceptedLine& c = GetParam();
    const ReplayRun r = play(c.line);  // without line end: the last line counts as well
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.snapshots.size(), 1u);
    EXPECT_EQ(r.last()["action"], c.action);
    EXPECT_EQ(r.last()[c.key], c.value);
}

// One blank ends the command word and everything after it is text: "type  7 " types " 7 ", with
// both its outer blanks. One carriage return at the end belongs to the line end, so "5\r" types
// "5" while "5\r\r" types "5\r". A command that takes text may also stand without any, as "type"
// does.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayAcceptedLine,
    ::testing::Values(AcceptedLine{"type", "type", "Edit1", ""},
                      AcceptedLine{"type  7 ", "type  7 ", "Edit1", " 7 "},
                      AcceptedLine{"type a\"b\\c\t{}", "type a\"b\\c\t{}", "Edit1", "a\"b\\c\t{}"},
                      AcceptedLine{"type 5\r", "type 5", "Edit1", "5"},
                      AcceptedLine{"type 5\r\r", "type 5\r", "Edit1", "5\r"},
                      AcceptedLine{"type Stücke", "type Stücke", "Edit1", "Stücke"},
                      AcceptedLine{"spin 0x1F", "spin 0x1F", "CoupZaehler", 1},
                      AcceptedLine{"spin  -$1\r", "spin  -$1", "SaldoNeu", 1000},
                      AcceptedLine{"reset", "reset", "EinsatzCoup", 0},
                      AcceptedLine{"press43", "press43", "Satzanzeige", json::array()},
                      AcceptedLine{"check 4 1", "check 4 1", "errors", json::array()},
                      AcceptedLine{"afterhit type", "afterhit type", "dialogs", json::array()},
                      AcceptedLine{"afterhit type  ", "afterhit type  ", "FiktivEndsaldo",
                                   1000000}));

// Entry 0 is the latest result, and the ones before it follow from index 2 on: 40 at 0, then 0x1F
// as 31 at 2, then -$1 as -1 at 3. Neither 40 nor -1 is a number on the wheel, yet both are kept.
TEST(ReplayScript, SpinEntriesAreRecordedAsTyped) {
    const ReplayRun r = play("spin  -$1\nspin 0x1F\nspin 40\n");
    EXPECT_EQ(r.last()["Permanenz"][0], 40);
    EXPECT_EQ(r.last()["Permanenz"][2], 31);
    EXPECT_EQ(r.last()["Permanenz"][3], -1);
}

// The same five results are played twice, so the stake of 0 against 5 comes from box 1 alone. The
// boxes are set before the first spin, since the stake read is the one after the last.
TEST(ReplayScript, CheckBoxesSwitchTheGames) {
    const std::string five = "spin 12\nspin 5\nspin 30\nspin 7\nspin 19\n";
    EXPECT_EQ(play("check 1 0\n" + five).last()["EinsatzCoup"], 0);
    EXPECT_EQ(play("check 1 0\ncheck 1 1\n" + five).last()["EinsatzCoup"], 5);
}

// "\r\n" counts as empty once its carriage return is dropped, and "# spin 5" is not played. The
// raw output is compared because last() needs at least one snapshot.
TEST(ReplayScript, EmptyLinesAndCommentsPrintNothing) {
    const ReplayRun r = play("\n# spin 5\n\r\n#\n\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST(ReplayScript, AByteOrderMarkAtTheStartIsSkipped) {
    const ReplayRun r = play("\xEF\xBB\xBFspin 7\r\n\xEF\xBB\xBFspin 8\n");
    EXPECT_EQ(r.status, 2);  // only at the very start
    ASSERT_EQ(r.snapshots.size(), 1u) << r.err;
    EXPECT_EQ(r.last()["action"], "spin 7");
    EXPECT_EQ(r.err, "zandolor-replay: Zeile 2: keine Aktion des Skripts\n");
}

// 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character that the line end cuts short;
// each becomes U+FFFD, the bytes EF BF BD. The spin with the bad number is still an action: it
// prints its snapshot, with the message under "errors".
TEST(ReplayScript, TextThatIsNotUtf8IsPrintedWithReplacementCharacters) {
    // The literals are split in front of "b" because b is a hex digit and would otherwise be read
    // as part of the escape \xff. The same holds for \xbd below.
    const ReplayRun r = play(
        "type a\xff"
        "b\nspin \xc3\n");
    ASSERT_EQ(r.snapshots.size(), 2u);
    EXPECT_EQ(r.snapshots[0]["Edit1"],
              "a\xef\xbf\xbd"
              "b");
    EXPECT_EQ(r.snapshots[0]["action"],
              "type a\xef\xbf\xbd"
              "b");
    EXPECT_EQ(r.last()["errors"][0], "'\xef\xbf\xbd' ist kein gültiger Integerwert.");
}

// Calls runReplay() itself because runWith() parses into nlohmann::json, which sorts its keys;
// ordered_json keeps them as they were written.
TEST(ReplaySnapshot, KeysComeInTheirOrderWithEveryEntry) {
    std::istringstream in("type 1\n");
    std::ostringstream out, err;
    ASSERT_EQ(runReplay({}, in, out, err), 0);
    const auto s = nlohmann::ordered_json::parse(out.str());
    std::vector<std::string> keys;
    for (const auto& item : s.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {"action",
                                               "errors",
                                               "dialogs",
                                               "CoupZaehler",
                                               "EinsatzCoup",
                                               "Gewinn",
                                               "Gesamteinsatz",
                                               "Anfangssaldo",
                                               "SaldoNeu",
                                               "FiktivEndsaldo",
                                               "Satzsignal6",
                                               "Satzsignal7",
                                               "Satzsignal8",
                                               "RestantenGefallen",
                                               "RestantenSumme",
                                               "FavoritenZaehler",
                                               "FavoritenSumme",
                                               "Permanenz",
                                               "PermanenzAnzeige",
                                               "PermanenzRestanten",
                                               "PermanenzFavoriten",
                                               "Satzliste",
                                               "Satzanzeige",
                                               "labels",
                                               "colors",
                                               "Edit1",
                                               "TForm2.Edit1",
                                               "TForm11.Edit1"};
    // Comparing whole vectors checks order and completeness at once, so a new snapshot key has to
    // be entered above at its place.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(s["RestantenGefallen"].size(), 37u);
    EXPECT_EQ(s["FavoritenZaehler"].size(), 37u);
    EXPECT_EQ(s["Permanenz"].size(), 51u);
    EXPECT_EQ(s["PermanenzAnzeige"].size(), 13u);
    EXPECT_EQ(s["PermanenzRestanten"].size(), 81u);
    EXPECT_EQ(s["PermanenzFavoriten"].size(), 51u);
    EXPECT_EQ(s["Satzliste"].size(), 37u);

    std::vector<std::string> labels, colours;
    for (const auto& item : s["labels"].items()) labels.push_back(item.key());
    for (const auto& item : s["colors"].items()) colours.push_back(item.key());
    std::vector<std::string> expectedLabels, expectedColours;
    // Appends the names for `from` to `to`, both included; equal bounds give a single label.
    auto add = [&](std::vector<std::string>& v, int from, int to) {
        for (int n = from; n <= to; ++n) v.push_back("Label" + std::to_string(n));
    };
    // The label numbers have gaps, and 99 comes before 79, so the order here is that of the output
    // and not the numeric one. The ranges give 12 + 7 + 6 + 15 + 21 = 61 labels; the colours cover
    // just the first 12.
    add(expectedLabels, 2, 13);
    add(expectedLabels, 17, 23);
    for (int n : {30, 32, 36, 39, 99, 79}) add(expectedLabels, n, n);
    add(expectedLabels, 83, 97);
    add(expectedLabels, 100, 120);
    add(expectedColours, 2, 13);
    EXPECT_EQ(labels, expectedLabels);
    EXPECT_EQ(colours, expectedColours);
}

// The latest result is at the top: 0 in Label2 is green, 2 in Label3 black and 1 in Label4 red.
TEST(ReplaySnapshot, ColoursOfTheColumnFollowTheResults) {
    const ReplayRun r = play("spin 1\nspin 2\nspin 0\n");
    EXPECT_EQ(r.last()["labels"]["Label2"], "0");
    EXPECT_EQ(r.last()["colors"]["Label2"], "#00ff00");
    EXPECT_EQ(r.last()["colors"]["Label3"], "#000000");
    EXPECT_EQ(r.last()["colors"]["Label4"], "#ff0000");
}

// Parsing is off because the usage is plain text, on which json::parse would throw.
TEST(ReplayCommandLine, HelpPrintsTheUsage) {
    const ReplayRun r = runWith({"--help"}, "spin 1\n", false);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Aufruf: zandolor-replay [SKRIPT]"), std::string::npos);
    EXPECT_NE(r.out.find("afterhit type TEXT"), std::string::npos);
    EXPECT_NE(r.out.find("--permanence DATEI..."), std::string::npos);
    EXPECT_NE(r.out.find("--simulate SITZUNGEN"), std::string::npos);
    EXPECT_NE(r.out.find("--analyse DATEI..."), std::string::npos);
    EXPECT_NE(r.out.find("--plan --pocket-probability P"), std::string::npos);
}

// The option wins over a mode given before it, so the file named there need not exist. The pattern
// must match the whole version: at least two numbers joined by dots, such as 1.2 or 1.2.3, with no
// suffix.
TEST(ReplayCommandLine, VersionPrintsTheProgramAndTheBuildsVersionWhateverTheMode) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--permanence", "missing.txt", "--version"}}) {
        const ReplayRun r = runWith(args, "spin 1\n", false);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "zandolor-replay " + std::string(zandolor::kVersion) + "\n");
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(
        std::regex_match(std::string(zandolor::kVersion), std::regex(R"(\d+\.\d+(\.\d+)*)")));
}

// The valid line "spin 1" on standard input is the probe: had the script mode run, it would have
// printed a snapshot, and the output would not be empty.
TEST(ReplayCommandLine, TheFirstOptionChoosesTheBackTestTheSimulationOrTheAnalysis) {
    // Both modes read no script: standard input stays untouched and their own checks answer.
    const ReplayRun backtest = runWith({"--permanence"}, "spin 1\n", false);
    EXPECT_EQ(backtest.status, 2);
    EXPECT_EQ(backtest.out, "");
    EXPECT_EQ(backtest.err.find("Zeile 1"), std::string::npos) << backtest.err;

    const ReplayRun simulation =
        runWith({"--simulate", "2", "--spins", "3", "--json", "--threads", "1"}, "", false);
    EXPECT_EQ(simulation.status, 0) << simulation.err;
    // The summary is parsed as one document, not line by line as runWith() would do.
    const nlohmann::json summary = nlohmann::json::parse(simulation.out);
    EXPECT_TRUE(summary.contains("games"));

    const ReplayRun analysis = runWith({"--analyse"}, "spin 1\n", false);
    EXPECT_EQ(analysis.status, 2);
    EXPECT_NE(analysis.err.find("„--analyse“ braucht mindestens einen Wert"), std::string::npos);
}

// The mode is looked for among all arguments, so "--json" may come first. With two modes the
// complaint is about the choice, not about p.txt, which nothing here creates.
TEST(ReplayCommandLine, AModeOptionAfterOtherOptionsIsFound) {
    const ReplayRun simulation =
        runWith({"--json", "--threads", "1", "--simulate", "2", "--spins", "3"}, "", false);
    EXPECT_EQ(simulation.status, 0) << simulation.err;
    EXPECT_TRUE(nlohmann::json::parse(simulation.out).contains("games"));

    const ReplayRun backtest = runWith({"--json", "--permanence"}, "", false);
    EXPECT_EQ(backtest.err, "zandolor-replay: „--permanence“ braucht mindestens einen Wert\n");

    const ReplayRun both = runWith({"--permanence", "p.txt", "--simulate", "2"}, "", false);
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(
        both.err,
        "zandolor-replay: „--permanence“ und „--simulate“ sind zwei Modi; bitte nur einen wählen "
        "(siehe --help)\n");
}

// "--" is refused like any unknown option instead of ending the options. Parsing can stay on, as
// an empty output has no line to parse.
TEST(ReplayCommandLine, UnknownOptionsAndExtraArgumentsAreUsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--frob"}, {"--"}, {"a.txt", "b.txt"}, {"a.txt", "--x"}}) {
        const ReplayRun r = runWith(args, "spin 1\n");
        EXPECT_EQ(r.status, 2) << args.front();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
    }
    EXPECT_NE(runWith({"--frob"}, "").err.find("„--frob“"), std::string::npos);
}

// Gives each test a folder of its own, with the test's name in it so that tests running side by
// side do not share files. GoogleTest calls TearDown() after a failed ASSERT as well, so the
// folder goes in that case too.
class ReplayScriptFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zandolor-replay-test-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        // Binary mode keeps "\r\n" as given on every platform. The temporary stream closes at the
        // end of this statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path dir_;
};

// Index 2 holds the result before the last, 12 from the file; the 30 on standard input is never
// played.
TEST_F(ReplayScriptFile, IsPlayedInsteadOfStandardInput) {
    const std::string path = write("script.txt", "spin 12\r\nspin 5\r\n");
    const ReplayRun r = runWith({path}, "spin 30\n");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.snapshots.size(), 2u);
    EXPECT_EQ(r.last()["action"], "spin 5");
    EXPECT_EQ(r.last()["Permanenz"][2], 12);
}

// An unreadable file ends with status 1, unlike the 2 of a wrong command line. The folder is a
// case of its own because opening one can succeed on Linux, with the failure showing at the first
// read.
TEST_F(ReplayScriptFile, ThatCannotBeReadIsAFailureWithoutOutput) {
    for (const std::string& path : {(dir_ / "missing.txt").string(), dir_.string()}) {
        const ReplayRun r = runWith({path}, "spin 1\n");
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// Standard input that fails after its first line.
class FailingInput : public std::streambuf {
  public:
    // The array holds seven characters and the closing zero; the - 1 keeps that zero out of the
    // input. The line is thus served from the buffer, and underflow() is first called for the
    // character after it.
    FailingInput() { setg(text_, text_, text_ + sizeof text_ - 1); }

  protected:
    // The input functions of std::istream catch this and set badbit, which tells a broken device
    // from a plain end of input.
    int_type underflow() override { throw std::ios_base::failure("device gone"); }

  private:
    char text_[8] = "spin 1\n";
};

TEST(ReplayScript, InputThatFailsEndsWithStatus1AfterTheLinesRead) {
    FailingInput input;
    std::istream in(&input);
    std::ostringstream out, err;
    EXPECT_EQ(runReplay({}, in, out, err), 1);
    const std::string printed = out.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    EXPECT_NE(err.str().find("Zeile 2"), std::string::npos) << err.str();
}

// A long session with every kind of action; the after-hit dialog opens on the hits.
std::string longScript(std::size_t actions) {
    // These three lines are actions too, so the loop starts at 3 and the script has `actions`
    // lines in all, given at least three.
    std::string script = "check 2 1\ncheck 3 1\ncheck 4 1\n";
    std::uint32_t x = 12345;
    // A linear congruential generator with a fixed start, so the session repeats from run to run.
    // Unsigned arithmetic wraps at 2^32 by definition. The shift drops the low bits, which repeat
    // quickly: the lowest just alternates, and `next() % 2` would do the same without it.
    auto next = [&x] { return (x = x * 1103515245u + 12345u) >> 8; };
    for (std::size_t i = 3; i < actions; ++i) {
        // The bounds below are cumulative percentages: 0 to 84 is a spin, 85 to 87 press43, 88 and
        // 89 a reset, and so on up to 97 to 99 for a check box.
        const std::uint32_t kind = next() % 100;
        if (kind < 85)
            script += "spin " + std::to_string(next() % 37) + "\n";
        else if (kind < 88)
            script += "press43\n";
        else if (kind < 90)
            script += "reset\n";
        else if (kind < 92)
            script += "afterhit type " + std::to_string(next() % 2000) + "\n";
        else if (kind < 94)
            script += "afterhit keep\n";
        else if (kind < 95)
            script += "afterhit close\n";
        else if (kind < 96)
            script += "saldo " + std::to_string(next() % 3000) + "\n";
        else if (kind < 97)
            script += "fiktiv " + std::to_string(next() % 3000) + "\n";
        else
            script +=
                "check " + std::to_string(next() % 4 + 1) + " " + std::to_string(next() % 2) + "\n";
    }
    return script;
}

// Output that is checked line by line as it is written, instead of being kept.
class LineCounter : public std::streambuf {
  public:
    std::size_t lines = 0, withoutError = 0, withDialog = 0;
    std::string last;

  protected:
    // Takes the block as it is, without looking for line ends in it: a line ends at a '\n' that
    // arrives through overflow(), as put() and std::endl send it. Returning less than n would make
    // the stream report a failed write.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        current_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // No put area is ever set, so every single character written ends up here. not_eof() keeps the
    // return value from being eof, which would mean failure.
    int_type overflow(int_type c) override {
        if (c == '\n') {
            endLine();
        } else if (c != traits_type::eof()) {
            current_.push_back(static_cast<char>(c));
        }
        return traits_type::not_eof(c);
    }

  private:
    void endLine() {
        ++lines;
        // A text search spares parsing each of the lines. It relies on JSON written without blanks
        // and on another key following "errors".
        if (current_.find("\"errors\":[],") != std::string::npos) ++withoutError;
        if (current_.find("\"dialogs\":[\"Fiktiver Verlust\"]") != std::string::npos) ++withDialog;
        // The swap hands the line over without copying it. clear() then removes the older line
        // that came back, to which the next one would otherwise be appended.
        last.swap(current_);
        current_.clear();
    }
    std::string current_;
};

TEST(ReplayLongScript, HundredThousandActionsPlayThroughWithoutError) {
    constexpr std::size_t kActions = 100000;
    std::istringstream in(longScript(kActions));
    LineCounter counter;
    std::ostream out(&counter);
    std::ostringstream err;
    ASSERT_EQ(runReplay({}, in, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(counter.lines, kActions);
    EXPECT_EQ(counter.withoutError, kActions);
    // Makes sure that the dialog really opened during the session, so that the afterhit actions
    // had something to answer.
    EXPECT_GT(counter.withDialog, 100u);
    // About 85 of 100 actions are spins, some 85000 here, so 80000 leaves room for chance. It also
    // shows that the resets in between do not set the counter back.
    EXPECT_GT(json::parse(counter.last)["CoupZaehler"].get<int>(), 80000);
}

}  // namespace
}  // namespace zandolor::replay::test
