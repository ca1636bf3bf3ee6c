// The session file of the desktop program: one action recorded with its fdatasync, and undo in
// a session of 10,000 actions (the "undo" line written and the play rebuilt from the lines in
// effect).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSession.h"
#include "core/SessionRecorder.h"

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

void BM_Undo_10000Actions(benchmark::State& state) {
    ScratchFolder folder;
    session::LoadError error;
    session::SessionRecorder::Loaded loaded =
        session::SessionRecorder::load(writeSessionFile(folder.path(), 10000), error);
    session::SessionRecorder& r = *loaded.recorder;
    for (auto _ : state) {
        std::unique_ptr<session::RebuiltPlay> play = r.undo();
        benchmark::DoNotOptimize(play->logic().state.SaldoNeu);
        state.PauseTiming();
        play = r.redo();  // back to 10,000 actions in effect
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Undo_10000Actions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace zandolor::bench
