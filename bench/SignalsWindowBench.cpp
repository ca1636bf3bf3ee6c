// The window "Signale" after one "OK" in a session of 10,000 coups, with 20 systems switched on
// and its tab "Gruppen" open: following the session's lines, the signals and the groups, and
// drawing what changed in the window (offscreen platform). Target: under 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <random>

#include "bench/SignalsBench.h"
#include "session/SessionPlay.h"
#include "ui/signals/SignalsWindow.h"

namespace zandolor::bench {

namespace {

// `tab`: 0 the signals, 1 the groups.
void followOneSpin(benchmark::State& state, bool draw, int tab) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    std::vector<std::string> names;
    for (const systems::StoredSystem& s : twentySystems())
        names.push_back(systems::saveToStore(systems::storeFolder(), s.system).filename().string());
    systems::setSwitchedOn(systems::storeFolder(), names);
    UndoLog log;
    session::RebuiltPlay play;
    std::mt19937 rng(2027);
    const auto spin = [&] {
        const std::string line = "spin " + std::to_string(rng() % 37);
        log.add(line, true);
        play.apply(parseScriptLine(line).action);
    };
    for (int i = 0; i < 10000; ++i) spin();
    ui::SignalsWindow window;
    window.findChild<QTabWidget*>("SignaleTabs")->setCurrentIndex(tab);
    window.show();
    window.follow(log.inEffect(), play.logic());
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        spin();
        state.ResumeTiming();
        window.follow(log.inEffect(), play.logic());
        if (draw) QApplication::processEvents();  // drawing what changed, as the screen does
    }
    if (window.signalRows().rows().size() != 20 || window.signalRows().spins() < 10000)
        state.SkipWithError("the systems or the spins were not followed");
}

void BM_SignalsWindowFollowOneSpin_20Systems_10000Coups(benchmark::State& state) {
    followOneSpin(state, false, 1);
}
BENCHMARK(BM_SignalsWindowFollowOneSpin_20Systems_10000Coups)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->UseRealTime();

void BM_SignalsWindowFollowAndDrawOneSpin_20Systems_10000Coups(benchmark::State& state) {
    followOneSpin(state, true, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SignalsWindowFollowAndDrawOneSpin_20Systems_10000Coups)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500)
    ->UseRealTime();

}  // namespace

}  // namespace zandolor::bench
