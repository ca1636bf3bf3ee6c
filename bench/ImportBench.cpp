// Reading the five recorded permanence files from disk, as every mode that names them does, and
// lines too long to be held whole.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lib/engine/Permanence.h"
#include "lib/permanence/ImportFile.h"

namespace zandolor::bench {

namespace {

std::vector<std::string> recordedFiles() {
    const std::filesystem::path dir = ZANDOLOR_PERMANENCE_DIR;
    std::vector<std::string> files;
    for (const char* t : {"t1", "t2", "t5", "t6", "t7"})
        files.push_back((dir / ("wiesbaden-" + std::string(t) + ".txt")).string());
    return files;
}

std::int64_t sizeOf(const std::vector<std::string>& files) {
    std::int64_t bytes = 0;
    for (const auto& f : files) bytes += static_cast<std::int64_t>(std::filesystem::file_size(f));
    return bytes;
}

// All five files, 11.3 MB and 4,058,755 spins, each read whole by the importer with a preview
// of 20 lines, a cancel flag and a progress report after every block, as a window would.
void BM_ImportRecordedFiles(benchmark::State& state) {
    const std::vector<std::string> files = recordedFiles();
    std::int64_t reported = 0;
    bool cancel = false;
    const permanence::ImportControl control{
        [&] { return cancel; }, [&](std::int64_t done, std::int64_t) { reported = done; }};
    for (auto _ : state) {
        for (const std::string& f : files) {
            const permanence::Imported imported =
                permanence::importFile(f, permanence::ImportOptions{"", 20}, control);
            benchmark::DoNotOptimize(imported.spins.data());
        }
    }
    benchmark::DoNotOptimize(reported);
    state.SetBytesProcessed(state.iterations() * sizeOf(files));
}
BENCHMARK(BM_ImportRecordedFiles)->Unit(benchmark::kMillisecond);

// The same files as --permanence and --analyse read them: through the importer into one
// sequence (engine::readPermanenceFiles).
void BM_ReadRecordedFiles(benchmark::State& state) {
    const std::vector<std::string> files = recordedFiles();
    for (auto _ : state) {
        const std::vector<std::int32_t> spins = engine::readPermanenceFiles(files);
        benchmark::DoNotOptimize(spins.data());
    }
    state.SetBytesProcessed(state.iterations() * sizeOf(files));
}
BENCHMARK(BM_ReadRecordedFiles)->Unit(benchmark::kMillisecond);

// Lines too long to be held whole, 32 MB of text fed in blocks of 64 KiB: a line of words after
// a line of numbers (refused at its first word, read to its end), and a table of a header and
// a row of a million fields each.
void BM_ImportLongLines(benchmark::State& state) {
    std::string text;
    if (state.range(0) == 0) {
        text = "1,2,3\n";
        while (text.size() < (std::size_t{32} << 20)) text += "a ";
    } else {
        for (int i = 0; i < 1000000; ++i) text += "Spalte;";
        text += "Zahl\n";
        while (text.size() < (std::size_t{32} << 20)) {
            for (int i = 0; i < 1000000; ++i) text += "1;";
            text += "7\n";
        }
    }
    for (auto _ : state) {
        std::vector<std::int32_t> spins;
        permanence::PermanenceImporter importer("bench", permanence::ImportOptions{"", 20});
        try {
            for (std::size_t i = 0; i < text.size(); i += 1 << 16)
                importer.feed(std::string_view(text).substr(i, 1 << 16), spins);
            importer.finish(spins);
        } catch (const permanence::ImportError&) {
        }
        benchmark::DoNotOptimize(spins.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ImportLongLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zandolor::bench
