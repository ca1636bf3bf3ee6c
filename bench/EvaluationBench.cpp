// The whole recorded permanence (five files) evaluated in the window "Permanenzen auswerten"
// (offscreen platform), from "Auswerten" to the results drawn, beside the three command lines
// of zandolor-replay that print the same figures, run in this process one after the other; and
// how long "Abbrechen" takes to stop a run at a moment of each part.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <sstream>

#include "tools/replay/Replay.h"
#include "ui/evaluation/EvaluationWindow.h"
#include "ui/evaluation/FileList.h"
#include "ui/evaluation/Runner.h"

namespace zandolor::bench {

namespace {

constexpr int MostMs = 600'000;

QStringList recordedFiles() {
    QStringList files;
    for (const char* t : {"t1", "t2", "t5", "t6", "t7"})
        files << QString(ZANDOLOR_PERMANENCE_DIR "/wiesbaden-%1.txt").arg(t);
    return files;
}

// A window with the recorded permanence added and read, every part chosen.
std::unique_ptr<ui::EvaluationWindow> loadedWindow() {
    auto w = std::make_unique<ui::EvaluationWindow>();
    w->show();
    w->files().add(recordedFiles());
    if (!QTest::qWaitFor([&] { return !w->files().reading(); }, MostMs))
        qWarning("the files were not read in time");
    return w;
}

QPushButton& button(const ui::EvaluationWindow& w, const char* name) {
    return *w.findChild<QPushButton*>(name);
}

bool ranWhole(ui::EvaluationWindow& w) {
    QSignalSpy finished(&w.runner(), &ui::EvaluationRunner::finished);
    button(w, "Auswerten").click();
    const bool done = QTest::qWaitFor([&] { return finished.count() == 1; }, MostMs);
    QApplication::processEvents();  // the results drawn
    return done;
}

void BM_EvaluationWindow_RecordedPermanence(benchmark::State& state) {
    auto w = loadedWindow();
    for (auto _ : state)
        if (!ranWhole(*w)) state.SkipWithError("the evaluation did not finish");
    state.counters["spins"] = static_cast<double>(w->runner().result()->spins);
}
BENCHMARK(BM_EvaluationWindow_RecordedPermanence)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_EvaluationCommandLines_RecordedPermanence(benchmark::State& state) {
    evaluation::EvaluationRequest request;
    for (const QString& f : recordedFiles()) request.files.push_back({f.toStdString(), {}});
    const std::vector<std::string> runs[] = {evaluation::backtestArguments(request, true),
                                             evaluation::fairnessArguments(request, true),
                                             evaluation::comparisonArguments(request, true)};
    for (auto _ : state)
        for (const std::vector<std::string>& args : runs) {
            std::istringstream in;
            std::ostringstream out, err;
            if (replay::runReplay(args, in, out, err) != 0) state.SkipWithError(err.str().c_str());
            benchmark::DoNotOptimize(out.str().size());
        }
}
BENCHMARK(BM_EvaluationCommandLines_RecordedPermanence)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// "Abbrechen" pressed `range(0)` ms after "Auswerten": the time until the run has stopped (on 15
// cores the four moments fall into the back-test, the fairness analysis and the comparison).
void BM_EvaluationCancel_RecordedPermanence(benchmark::State& state) {
    auto w = loadedWindow();
    double longest = 0;
    for (auto _ : state) {
        QSignalSpy cancelled(&w->runner(), &ui::EvaluationRunner::cancelled);
        button(*w, "Auswerten").click();
        QTest::qWait(static_cast<int>(state.range(0)));
        if (!w->runner().running()) {
            state.SkipWithError("the run ended before it was cancelled");
            break;
        }
        QElapsedTimer clock;
        clock.start();
        button(*w, "Abbrechen").click();
        if (!QTest::qWaitFor([&] { return cancelled.count() == 1; }, MostMs)) {
            state.SkipWithError("the run did not stop");
            break;
        }
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        longest = std::max(longest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["longest_ms"] = longest * 1000;
}
BENCHMARK(BM_EvaluationCancel_RecordedPermanence)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Arg(100)
    ->Arg(900)
    ->Arg(1800)
    ->Arg(2600);

}  // namespace

}  // namespace zandolor::bench
