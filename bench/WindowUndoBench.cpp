// The windows' benchmarks (this file holds the program's main). Undo in the window, in a
// session of 10,000 actions: from the menu command to the window showing the rebuilt play
// (offscreen platform).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include "bench/BenchSession.h"
#include "ui/main/MainWindow.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::bench {

namespace {

void BM_WindowUndo_10000Actions(benchmark::State& state) {
    ScratchFolder folder;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder.path().string()));
    const QString file = QString::fromStdString(writeSessionFile(folder.path(), 10000).string());
    ui::SessionKeeper::setBoxAnswer([](const QString&) { return ui::BoxAnswer::Later; });
    ui::SessionKeeper::setFileChooser([file](bool) { return file; });
    ui::MainWindow w;
    w.show();
    w.activateWindow();
    for (int i = 0; i < 1000 && !w.core().started(); ++i) QApplication::processEvents();
    w.findChild<QAction*>("SitzungOeffnen1")->trigger();
    if (w.core().state.CoupZaehler < 9000) state.SkipWithError("the session was not opened");
    auto* keeper = w.findChild<ui::SessionKeeper*>();
    for (auto _ : state) {
        keeper->undoAction()->trigger();
        state.PauseTiming();
        keeper->redoAction()->trigger();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowUndo_10000Actions)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace zandolor::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
