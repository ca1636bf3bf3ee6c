// The parts of one evaluation read the same spins of every file: a file that changes between
// them (or since its preview) refuses the evaluation instead of mixing two data sets.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "lib/evaluation/Evaluation.h"
#include "lib/permanence/ImportFile.h"
#include "tests/support/TestFiles.h"

namespace zandolor::commands {

using evaluation::evaluate;
using evaluation::Evaluation;
using evaluation::EvaluationError;
using evaluation::EvaluationFileChanged;
using evaluation::EvaluationRequest;
using evaluation::EvaluationWatch;

using test::TempDir;

namespace {

// Does `change` once, at the first report of `part`, from the evaluating thread.
class ChangingWatch : public EvaluationWatch {
  public:
    ChangingWatch(std::string part, std::function<void()> change)
        : part_(std::move(part)), change_(std::move(change)) {}
    void progressed(const std::string& part, std::int64_t, std::int64_t,
                    const std::string&) override {
        parts.push_back(part);
        if (part == part_ && change_) std::exchange(change_, nullptr)();
    }
    bool cancelRequested() const override { return false; }

    std::vector<std::string> parts;

  private:
    std::string part_;
    std::function<void()> change_;
};

std::string spinsText(int count, int step) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i * step % 37) + (i % 10 == 9 ? "\n" : ",");
    return text + "0\n";
}

EvaluationRequest requestFor(const std::string& path) {
    EvaluationRequest request;
    request.files = {{path, ""}};
    request.analysis.replicates = 0;
    return request;
}

// Writes `text` over the file in place and gives it back its modification time: only its bytes
// tell that it changed.
void rewriteKeepingTime(const std::string& path, const std::string& text) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << text;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

}  // namespace

TEST(EvaluationSameSpins, EveryPartReadsWhatTheOthersReadOfAFile) {
    TempDir dir;
    const std::string path = dir.write("t.txt", spinsText(5000, 7));
    ChangingWatch watch("", nullptr);
    const Evaluation e = evaluate(requestFor(path), watch);
    ASSERT_EQ(e.files.size(), 1u);
    EXPECT_EQ(e.files[0].spins, 5001);
    EXPECT_EQ(e.files[0].bytes, static_cast<std::int64_t>(std::filesystem::file_size(path)));
    EXPECT_EQ(e.backtest->result.spins, 5001);
    EXPECT_EQ(e.fairness->tables.back().tally.spins, 5001);
    EXPECT_EQ(e.comparison->json["spins"], 5001);
}

// Changed once the back-test has read the file, before the comparison reads it (as the
// fairness analysis starts), or while the back-test counts it.
TEST(EvaluationSameSpins, AFileChangedBetweenThePartsRefusesTheEvaluation) {
    TempDir dir;
    const std::string other = dir.write("other.txt", spinsText(300, 5));
    const struct {
        const char* part;
        const char* what;
        std::function<void(const std::string&)> change;
    } cases[] = {
        {"Fairness", "appended",
         [](const std::string& p) { std::ofstream(p, std::ios::app) << "17,18,19\n"; }},
        {"Fairness", "replaced",
         [&](const std::string& p) {
             std::filesystem::copy_file(other, p + ".neu");
             std::filesystem::rename(p + ".neu", p);
         }},
        {"Fairness", "rewritten, its size and time kept",
         [](const std::string& p) { rewriteKeepingTime(p, "1"); }},
        {"Back-Test", "appended during the back-test",
         [](const std::string& p) { std::ofstream(p, std::ios::app) << "5\n"; }},
    };
    for (const auto& c : cases) {
        const std::string path = dir.write("t.txt", spinsText(200'000, 11));
        ChangingWatch watch(c.part, [&] { c.change(path); });
        try {
            evaluate(requestFor(path), watch);
            ADD_FAILURE() << c.what << ": the evaluation mixed what it read";
        } catch (const EvaluationError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "„" + path + "“ hat sich seit der Vorschau geändert; bitte neu einlesen.")
                << c.what;
        }
    }
}

// What the window's preview read is what every part reads; a file changed since is refused
// before any part has run.
TEST(EvaluationSameSpins, AFileChangedSinceItsPreviewIsRefusedBeforeAnyPart) {
    TempDir dir;
    const std::string path = dir.write("t.txt", "Tisch 3\n" + spinsText(1000, 3));
    EvaluationRequest request = requestFor(path);
    permanence::ImportControl preview;
    preview.keepSpins = false;
    request.previews = {permanence::importFile(
                            path, {.column = "", .previewLines = 40, .entryRange = true}, preview)
                            .read};
    ChangingWatch watch("", nullptr);
    EXPECT_EQ(evaluate(request, watch).files, request.previews);
    std::ofstream(path, std::ios::app) << "4\n";
    watch.parts.clear();
    EXPECT_THROW(evaluate(request, watch), EvaluationFileChanged);
    EXPECT_TRUE(watch.parts.empty());
}

}  // namespace zandolor::commands
