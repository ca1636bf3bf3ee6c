/*
 * Checks the store of systems, a folder with one JSON file per system. Saving picks a file name
 * from the system's name or replaces a given file, reading returns the parsed systems beside the
 * refused files, and a separate list keeps the file names switched on. Each test works in its own
 * TempDir, so no files pass between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemStore.h"
#include "lib/systems/SystemWriter.h"
#include "tests/support/TestFiles.h"

namespace zandolor::systems {
namespace {

namespace fs = std::filesystem;

// A system of one rule. Name and bet go into the JSON unescaped, so they must not hold quotes or
// backslashes.
System named(const std::string& name, const std::string& bet = "red") {
    return readSystem(R"({"format": 1, "name": ")" + name + R"(", "rules": [{"bet": ")" + bet +
                      R"("}]})");
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SystemStore, NewSystemsGetFilesAfterTheirNamesAndReadBackSortedByName) {
    test::TempDir dir;
    const fs::path folder = dir.path() / "systems";  // made by the first save
    const fs::path red = saveToStore(folder, named("Rot nach Schwärze"));
    const fs::path again = saveToStore(folder, named("Rot nach Schwärze", "black"));
    const fs::path dozen = saveToStore(folder, named("Älteres Dutzend", "dozen 2"));
    EXPECT_EQ(red.filename(), "rot-nach-schwaerze.json");
    EXPECT_EQ(again.filename(), "rot-nach-schwaerze-2.json");
    EXPECT_EQ(dozen.filename(), "aelteres-dutzend.json");
    EXPECT_EQ(contentOf(red), writeSystem(named("Rot nach Schwärze")));

    const StoreContents store = readStore(folder);
    ASSERT_EQ(store.systems.size(), 3U);
    EXPECT_TRUE(store.refused.empty());
    // By name ("Rot…" before "Ä…" bytewise; the windows sort for the reader), equal names by file.
    EXPECT_EQ(store.systems[0].file, again);
    EXPECT_EQ(store.systems[0].system, named("Rot nach Schwärze", "black"));
    EXPECT_EQ(store.systems[1].file, red);
    EXPECT_EQ(store.systems[2].file, dozen);

    // The file keeps its old name although the system in it is now called differently.
    saveToStore(folder, named("Neu"), red);  // replaces the file given
    EXPECT_EQ(readSystem(contentOf(red)).name, "Neu");
}

TEST(SystemStore, FilesThatAreNoSystemAreNamedWithTheirReasonAndTheOthersStillRead) {
    test::TempDir dir;
    saveToStore(dir.path(), named("Gut"));
    dir.write("kaputt.json",
              "{\"format\": 1, \"name\": \"x\", \"rules\": [{\"bet\": \"dozen 4\"}]}");
    // Without the .json ending a file is passed over, not refused; the folder named like a system
    // file is refused.
    dir.write("notiz.txt", "kein System");
    fs::create_directory(dir.path() / "ordner.json");
    const StoreContents store = readStore(dir.path());
    ASSERT_EQ(store.systems.size(), 1U);
    ASSERT_EQ(store.refused.size(), 2U);
    EXPECT_TRUE(store.refused[0].starts_with("„kaputt.json“: ")) << store.refused[0];
    EXPECT_NE(store.refused[0].find("Dutzend"), std::string::npos) << store.refused[0];
    EXPECT_TRUE(store.refused[1].starts_with("„ordner.json“: ")) << store.refused[1];
    // A missing folder reads as an empty store.
    EXPECT_TRUE(readStore(dir.path() / "fehlt").systems.empty());
}

TEST(SystemStore, TheSwitchedOnKeepTheirOrderAndLoseRemovedOrMissingFiles) {
    test::TempDir dir;
    const fs::path a = saveToStore(dir.path(), named("A"));
    const fs::path b = saveToStore(dir.path(), named("B"));
    EXPECT_TRUE(switchedOn(dir.path()).empty());
    // Of five entries two remain, in the order given: the second b.json is a duplicate, fehlt.json
    // does not exist and ../x.json lies outside the folder.
    setSwitchedOn(dir.path(), {"b.json", "fehlt.json", "a.json", "b.json", "../x.json"});
    EXPECT_EQ(switchedOn(dir.path()), (std::vector<std::string>{"b.json", "a.json"}));
    removeFromStore(b);
    EXPECT_FALSE(fs::exists(b));
    // b.json drops out without a new call of setSwitchedOn.
    EXPECT_EQ(switchedOn(dir.path()), std::vector<std::string>{"a.json"});
    EXPECT_EQ(readStore(dir.path()).systems.size(), 1U);
    EXPECT_TRUE(fs::exists(a));
}

}  // namespace
}  // namespace zandolor::systems
