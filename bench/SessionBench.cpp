// The session file of the desktop program: one action recorded with its fdatasync, undo in a
// session of 10,000 and of 200,000 actions, and the restore of a session of 200,000 actions.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSession.h"
#include "session/SessionRecorder.h"

namespace zandolor::bench {

namespace {

void BM_RecordOneAction(benchmark::State& state) {
    ScratchFolder folder;
    session::SessionWriter writer(folder.path(), session::Clock::now());
    writer.append("check 3 1");  // the file exists
    for (auto _ : state) {
        const std::string failure = writer.append("spin 17");
        if (!failure.empty()) state.SkipWithError(failure.c_str());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordOneAction)->Unit(benchmark::kMillisecond)->UseRealTime();

// Undo in a session of `actions` actions: the "undo" line written and synced, the play rebuilt
// from the copy of the play kept nearest before the line taken back.
void BM_Undo(benchmark::State& state) {
    ScratchFolder folder;
    session::LoadError error;
    session::SessionRecorder::Loaded loaded = session::SessionRecorder::load(
        writeSessionFile(folder.path(), static_cast<int>(state.range(0))), folder.path(), error);
    session::SessionRecorder& r = *loaded.recorder;
    for (auto _ : state) {
        std::unique_ptr<session::RebuiltPlay> play = r.undo();
        benchmark::DoNotOptimize(play->logic().state.SaldoNeu);
        state.PauseTiming();
        play = r.redo();  // back to all actions in effect
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Restoring a session of `actions` actions after a crash: the file opened, held and read, every
// line checked and the lines in effect played into a fresh play.
void BM_Restore(benchmark::State& state) {
    ScratchFolder folder;
    const std::filesystem::path file =
        writeSessionFile(folder.path(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        session::LoadError error;
        session::SessionRecorder::Loaded loaded =
            session::SessionRecorder::load(file, folder.path(), error);
        benchmark::DoNotOptimize(loaded.play->logic().state.SaldoNeu);
    }
}
BENCHMARK(BM_Restore)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace zandolor::bench
