// Every text zandolor-replay writes for a person is German: the messages of each mode for bad
// command lines, unreadable inputs and unwritable outputs, and the help of every mode. Searched
// for English words the way the window's German tests search its widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"
#include "tests/tools/replay/ReplayRun.h"

namespace zandolor::replay::test {
namespace {

using zandolor::test::TempDir;

// Words of English messages and help texts; none of them is German.
const std::vector<std::string> EnglishWords = {
    "the",   "a",       "and",     "or",      "of",       "is",         "are",       "be",
    "not",   "to",      "from",    "with",    "when",     "cannot",     "must",      "can",
    "needs", "missing", "invalid", "unknown", "expected", "unexpected", "option",    "given",
    "twice", "named",   "choose",  "see",     "read",     "write",      "directory", "denied",
    "error", "file",    "line",    "such",    "above",    "below",      "than",      "would",
    "run",   "prints",  "default", "Usage",   "Exit",     "Permission", "No",        "Run",
    "This",  "about",   "day",     "days"};

// The text without what is quoted („…“: the options and values as typed, tokens of a file),
// without the option names and without the folder of the test's files.
std::string humanText(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
        text.replace(at, folder.size(), "ORDNER");
    text = std::regex_replace(text, std::regex("„[^“]*“"), "„…“");
    return std::regex_replace(text, std::regex("--[a-z0-9-]+"), "--OPTION");
}

// The English words in `text`, each as a whole word (a part of a hyphenated compound such as
// "Back-Test" belongs to a German word).
std::vector<std::string> englishIn(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& word : EnglishWords)
        if (std::regex_search(text, std::regex("(^|[^A-Za-z0-9_-])" + word + "($|[^A-Za-z0-9_-])")))
            found.push_back(word);
    return found;
}

std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : ", ") + w;
    return s;
}

TEST(GermanMessages, EveryModeSaysWhatIsWrongInGerman) {
    TempDir dir;
    const std::string perm = dir.write("p.txt", "1,2,3\n4,5,6\n");
    const std::string folder = dir.file("ordner.txt");
    std::filesystem::create_directory(folder);
    const std::string missing = dir.file("fehlt.txt");
    const std::string nowhere = dir.file("fehlt/c.svg");
    const std::vector<std::vector<std::string>> cases = {
        // the script mode and the choice of a mode
        {"--x"},
        {"a.txt", "b.txt"},
        {missing},
        {folder},
        {"--permanence", perm, "--simulate", "3"},
        // the back-test
        {"--permanence"},
        {"--json"},
        {"--permanence", perm, "--x"},
        {"--permanence", perm, "stray"},
        {"--permanence", perm, "--json", "--json"},
        {"--permanence", folder},
        {"--permanence", missing},
        {"--permanence", perm, "--column", "0"},
        {"--permanence", perm, "--games", "roulette"},
        {"--permanence", perm, "--games", "zandolor,zandolor"},
        {"--permanence", perm, "--anfangssaldo", "viel"},
        {"--permanence", perm, "--chart"},
        {"--permanence", perm, "--chart", ""},
        {"--permanence", perm, "--chart", perm},
        {"--permanence", perm, "--chart", nowhere},
        {"--permanence", perm, "--chart", folder},
        {"--permanence", perm, "--progression", "martingal"},
        {"--permanence", perm, "--progression", "flat,flat"},
        {"--permanence", perm, "--labouchere-line", "1 x"},
        {"--permanence", perm, "--labouchere-line", "1 0"},
        {"--permanence", perm, "--labouchere-line", ""},
        {"--permanence", perm, "--table-min", "9", "--table-max", "3"},
        {"--permanence", perm, "--stop-loss", "0"},
        {"--permanence", perm, "--session-spins", "-1"},
        {"--permanence", perm, "--threads", "999"},
        // the simulation
        {"--simulate", "3"},
        {"--spins", "3"},
        {"--simulate", "0", "--spins", "3"},
        {"--simulate", "3", "--spins", "3", "--seed", "-1"},
        {"--simulate", "3", "--spins", "3", "--session-spins", "5"},
        {"--simulate", "3", "--spins", "3", "--chart", nowhere},
        {"--simulate", "1000000", "--spins", "100000000"},
        // the sweep of an own system
        {"--permanence", perm, "--sweep", "rules[0].units=1..3"},
        {"--permanence", perm, "--sweep", "rules[0].units=3..1"},
        {"--simulate", "3", "--spins", "3", "--sweep", "rules[0]units=1..3"},
        // the analysis
        {"--analyse"},
        {"--analyse", folder},
        {"--analyse", missing},
        {"--analyse", perm, "--split", "1"},
        {"--analyse", perm, "--replicates", "x"},
        {"--analyse", perm, "--hot-bound", "1/40"},
        {"--analyse", perm, "--chart", ""},
        {"--analyse", perm, "--games", "zandolor"},
        // the planner
        {"--plan"},
        {"--plan", "--pocket-probability", "1/40"},
        {"--plan", "--pocket-probability", "1/33", "--alpha", "0.7"},
        {"--plan", "--pocket-probability", "1/33", "--power", "0.2"},
        {"--plan", "--pocket-probability", "1/33", "--spins", "5"},
    };
    for (const std::vector<std::string>& args : cases) {
        const ReplayRun r = runWith(args, "", false);
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        EXPECT_NE(r.status, 0) << shown;
        ASSERT_FALSE(r.err.empty()) << shown;
        EXPECT_EQ(englishIn(humanText(r.err, dir.file(""))), std::vector<std::string>{})
            << shown << "\n"
            << r.err;
    }
}

TEST(GermanMessages, TheScriptSaysWhatIsWrongInGerman) {
    for (const std::string& script :
         {std::string("spin 1\nSPIN 2\n"), "spin 1\n" + std::string(70000, '1') + "\n"}) {
        const ReplayRun r = runWith({}, script, false);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(englishIn(humanText(r.err, "/")), std::vector<std::string>{}) << r.err;
    }
}

TEST(GermanMessages, TheHelpOfEveryModeIsGerman) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"--permanence", "p.txt", "--help"},
                                                 {"--simulate", "3", "--help"},
                                                 {"--analyse", "--help"},
                                                 {"--plan", "--help"}}) {
        const ReplayRun r = runWith(args, "", false);
        ASSERT_EQ(r.status, 0) << args.front();
        // Each mode's usage is part of it, read by help2man for the German manual page.
        EXPECT_TRUE(r.out.starts_with("Aufruf: zandolor-replay [SKRIPT]\n  oder: ")) << r.out;
        for (const char* mode : {"--permanence DATEI...", "--simulate SITZUNGEN",
                                 "--analyse "
                                 "DATEI...",
                                 "--plan --pocket-probability P"})
            EXPECT_NE(r.out.find(std::string("Aufruf: zandolor-replay ") + mode), std::string::npos)
                << mode;
        // The JSON keys a summary is described with stay as the program writes them.
        const std::string text = std::regex_replace(r.out, std::regex("\\{[^}]*\\}"), "{…}");
        const std::vector<std::string> found = englishIn(humanText(text, "/nirgends/"));
        EXPECT_TRUE(found.empty()) << joined(found);
    }
}

}  // namespace
}  // namespace zandolor::replay::test
