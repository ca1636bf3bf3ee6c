// The window "Statistik" after one spin in a session of 10,000 coups: following the session's
// lines, computing the figures, keeping the e-processes, and drawing the window (offscreen
// platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>

#include "session/SessionPlay.h"
#include "ui/statistics/Sequential.h"
#include "ui/statistics/StatisticsWindow.h"

namespace zandolor::bench {

namespace {

// A session of `coups` spins: its lines and the play after them.
struct SpunSession {
    UndoLog log;
    session::RebuiltPlay play;
    std::mt19937 rng{2026};

    explicit SpunSession(int coups) {
        for (int i = 0; i < coups; ++i) spin();
    }
    void spin() {
        const std::string line = "spin " + std::to_string(rng() % 37);
        log.add(line, true);
        play.apply(parseScriptLine(line).action);
    }
};

void followOneSpin(benchmark::State& state, bool draw) {
    SpunSession session(10000);
    ui::StatisticsWindow window;
    window.show();
    window.follow(session.log.inEffect(), session.play.logic());
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        session.spin();
        state.ResumeTiming();
        window.follow(session.log.inEffect(), session.play.logic());
        if (draw) window.repaint();
    }
    if (window.feed().numbers().size() < 10000) state.SkipWithError("the spins were not followed");
}

void BM_StatisticsFollowOneSpin_10000Coups(benchmark::State& state) {
    followOneSpin(state, false);
}
BENCHMARK(BM_StatisticsFollowOneSpin_10000Coups)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatisticsFollowAndDrawOneSpin_10000Coups(benchmark::State& state) {
    followOneSpin(state, true);
}
BENCHMARK(BM_StatisticsFollowAndDrawOneSpin_10000Coups)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The parts: following the lines, and the figures of 10,000 numbers.
void BM_StatisticsFeedOneSpin_10000Coups(benchmark::State& state) {
    SpunSession session(10000);
    SessionSpins feed;
    feed.follow(session.log.inEffect(), session.play.logic());
    for (auto _ : state) {
        state.PauseTiming();
        session.spin();
        state.ResumeTiming();
        feed.follow(session.log.inEffect(), session.play.logic());
    }
}
BENCHMARK(BM_StatisticsFeedOneSpin_10000Coups)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StatisticsFigures_10000Coups(benchmark::State& state) {
    SpunSession session(0);
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 10000; ++i)
        numbers.push_back(static_cast<std::int32_t>(session.rng() % 37));
    for (auto _ : state) benchmark::DoNotOptimize(analyse::sessionFigures(numbers));
}
BENCHMARK(BM_StatisticsFigures_10000Coups)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The e-processes of the tab "Jederzeit gültig" at 10,000 coups: one spin more (kept as the
// spins come), and one spin undone (rebuilt from the spins in effect).
void BM_StatisticsSequentialOneSpin_10000Coups(benchmark::State& state) {
    SpunSession session(0);
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 10000; ++i)
        numbers.push_back(static_cast<std::int32_t>(session.rng() % 37));
    ui::SequentialBox box;
    box.follow(numbers);
    for (auto _ : state) {
        state.PauseTiming();
        numbers.push_back(static_cast<std::int32_t>(session.rng() % 37));
        state.ResumeTiming();
        box.follow(numbers);
    }
}
BENCHMARK(BM_StatisticsSequentialOneSpin_10000Coups)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StatisticsSequentialUndo_10000Coups(benchmark::State& state) {
    SpunSession session(0);
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 10001; ++i)
        numbers.push_back(static_cast<std::int32_t>(session.rng() % 37));
    const std::vector<std::int32_t> undone(numbers.begin(), numbers.end() - 1);
    ui::SequentialBox box;
    for (auto _ : state) {
        state.PauseTiming();
        box.follow(numbers);
        state.ResumeTiming();
        box.follow(undone);
    }
}
BENCHMARK(BM_StatisticsSequentialUndo_10000Coups)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

}  // namespace zandolor::bench
