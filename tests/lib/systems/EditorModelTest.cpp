/*
 * Checks that the editor's view of a system loses nothing against the rule files. Target texts go
 * through choiceOf() and targetText() and must come back unchanged, and conditions do the same
 * through formOf() and conditionOf(). The example systems on disk supply most of the material, so
 * a new example is tested without any change here. The last tests compare the German sentence of a
 * rule and the German message for a system that is not valid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/systems/RuleSentence.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/TargetChoice.h"
#include "lib/systems/Targets.h"

namespace zandolor::systems {
namespace {

std::vector<System> exampleSystems() {
    std::vector<System> all;
    // The order of a directory is unspecified, so no test may rely on which example comes first.
    for (const auto& e : std::filesystem::directory_iterator(ZANDOLOR_SYSTEMS_DIR)) {
        if (e.path().extension() != ".json") continue;
        // Binary mode hands the reader the bytes of the file as they are.
        std::ifstream in(e.path(), std::ios::binary);
        all.push_back(readSystem(std::string{std::istreambuf_iterator<char>(in), {}}));
    }
    return all;
}

// Collects target texts from a condition and, by recursion, from its children, so groups inside
// all, any and not are found at any depth.
void collectGroups(const Condition& c, std::vector<std::string>& out) {
    if (!c.group.empty()) out.push_back(c.group);
    out.insert(out.end(), c.pattern.begin(), c.pattern.end());
    for (const Condition& child : c.children) collectGroups(child, out);
}

TEST(EditorModel, EveryTargetOfTheExamplesIsAChoiceOfTheEditorAndItsTextAgain) {
    // Starts with texts to be tested whether or not an example uses them.
    std::vector<std::string> texts = {"split 0-3", "neighbours 36 18", "sleepers 100000"};
    for (const System& s : exampleSystems())
        for (const Rule& r : s.rules) {
            texts.push_back(r.bet.text);
            collectGroups(r.when, texts);
        }
    for (const std::string& t : texts) {
        const auto choice = choiceOf(t);
        ASSERT_TRUE(choice.has_value()) << t;
        EXPECT_EQ(targetText(*choice), t);
        // The editor's table and the parser each say whether a target is fixed, and the two must
        // agree.
        EXPECT_EQ(targetKinds()[choice->kind].fixed, parseTarget(t).kind == TargetKind::Fixed) << t;
    }
    // Missing, surplus or unknown figures must give no choice at all.
    for (const char* notOne : {"", "dozen", "split 17", "red 2", "number x", "game keins"})
        EXPECT_FALSE(choiceOf(notOne).has_value()) << notOne;
}

TEST(EditorModel, EveryKindWithTheFiguresItStartsWithIsATargetOfTheTable) {
    for (std::size_t k = 0; k < targetKinds().size(); ++k) {
        const TargetKindChoice& kind = targetKinds()[k];
        // Both starting figures are set, and choiceOf() must return both unchanged for the
        // comparison below to hold.
        const TargetChoice c{k, {kind.fields[0].initial, kind.fields[1].initial}};
        EXPECT_NO_THROW(parseTarget(targetText(c))) << kind.label;
        EXPECT_EQ(choiceOf(targetText(c)), c) << kind.label;
    }
}

TEST(EditorModel, EveryConditionOfTheExamplesHasItsFlatFormOrIsKeptWhole) {
    for (const System& s : exampleSystems())
        for (const Rule& r : s.rules)
            if (const auto form = formOf(r.when)) {
                // A condition without a flat form is passed over; one that has a form must come
                // back equal.
                EXPECT_EQ(conditionOf(*form), r.when);
            }
    // An any inside an all is one level too deep for the flat form.
    const Condition nested =
        readSystem(R"({"format": 1, "name": "n", "rules": [{"bet": "red", "when": {"all": [
            {"after": 3}, {"any": [{"run": "red", "atLeast": 2}, {"after": 9}]}]}}]})")
            .rules[0]
            .when;
    EXPECT_FALSE(formOf(nested).has_value());
    const Condition single =
        readSystem(R"({"format": 1, "name": "n", "rules": [{"bet": "red", "when": {"all": [
            {"not": {"after": 3}}]}}]})")
            .rules[0]
            .when;
    ASSERT_TRUE(formOf(single).has_value());
    // An all with a single child must stay an all; turned into its bare child, it would not equal
    // the original.
    EXPECT_EQ(formOf(single)->join, ConditionForm::Join::All);
    EXPECT_TRUE(formOf(single)->clauses.at(0).negated);
    EXPECT_EQ(conditionOf(*formOf(single)), single);
}

TEST(EditorModel, ARuleReadsAsOneGermanSentence) {
    // Left-out keys are spoken too: no "units" reads as one Stück, no "when" as every spin.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bet": "dozen 2", "when": {"absent": "dozen 2", "atLeast": 12},
             "progression": "martingale", "resetAfterLosses": 6})",
         "Setze 1 Stück auf das 2. Dutzend, wenn das 2. Dutzend seit mindestens 12 Coups nicht "
         "kam; Martingale, nach 6 Verlusten in Folge von vorn."},
        {R"({"bet": "red", "units": 2})", "Setze 2 Stücke auf Rot bei jedem Coup."},
        {R"({"bet": "split 17-20", "when": {"any": [{"run": "black", "atLeast": 3},
             {"not": {"after": 10}}]}, "chase": 4})",
         "Setze 1 Stück auf den Split 17/20, wenn Schwarz 3-mal in Folge kam oder nicht gilt, "
         "dass mindestens 10 Coups gespielt sind; eine begonnene Serie läuft bis zum Gewinn, "
         "höchstens 4 Coups."},
        {R"({"bet": "neighbours 0 2", "when": {"count": "red", "last": 8, "atLeast": 6},
             "progression": "labouchere", "line": [1, 2]})",
         "Setze 1 Stück auf die 0 mit 2 Nachbarn je Seite, wenn Rot in den letzten 8 Coups "
         "mindestens 6-mal kam; Labouchère auf der Linie 1 2."},
        {R"({"bet": "coldest column", "when": {"pattern": ["low", "high", "number 0"]}})",
         "Setze 1 Stück auf die am längsten ausgebliebene Kolonne, wenn die letzten 3 Zahlen, "
         "älteste zuerst, auf Manque (1–18), Passe (19–36) und die 0 fielen."},
    };
    for (const auto& [rule, sentence] : cases) {
        const System s =
            readSystem(std::string(R"({"format": 1, "name": "n", "rules": [)") + rule + "]}");
        EXPECT_EQ(ruleSentence(s.rules.at(0)), sentence);
    }
}

TEST(EditorModel, TheProblemOfASystemIsTheReadersGermanMessage) {
    System s = exampleSystems().front();
    EXPECT_FALSE(systemProblem(s).has_value());
    s.tableMin = 5;
    // The minimum of 5 is the lower end allowed for the maximum, so the message gives the range
    // from 5.
    s.tableMax = 3;
    EXPECT_EQ(systemProblem(s).value_or(""),
              "Systemdatei: Schlüssel „tableMax“: Erwartet wird eine ganze Zahl von 5 bis "
              "58.040.098, nicht 3.");
    // A fresh copy is needed, or the table limits set above would still be wrong beside the empty
    // name.
    s = exampleSystems().front();
    s.name.clear();
    EXPECT_EQ(systemProblem(s).value_or(""),
              "Systemdatei: Schlüssel „name“: Der Name braucht 1 bis 80 Zeichen.");
}

}  // namespace
}  // namespace zandolor::systems
