#pragma once

// Several systems played on the same spins, each from start to end on a worker thread of its
// own, with what a comparison and the check for overfitting need beyond SystemFigures: the end
// of every session, and the sums of the run (analyse::PieceSums) over the whole and over short
// consecutive stretches of spins, which add up to any number of blocks afterwards. No figure
// depends on the number of threads: each system is played alone, on the same spins in the same
// order, and the stretches are cut by the count of spins alone.

#include <cstdint>
#include <vector>

#include "lib/analyse/Holdout.h"
#include "lib/systems/SystemPlay.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::systems {

// The sessions' final balances and largest falls from a high to a later low (each session
// starts at the system's start), in pieces: the median and the 5 % and 95 % quantiles of the
// final balance, the median of the fall (linear between the sorted values, as the money layer's
// comparison takes them; 0 without a session).
struct SessionSpread {
    double medianFinal = 0, p5Final = 0, p95Final = 0, medianDrawdown = 0;
};

struct SystemRun {
    SystemFigures figures;
    SessionSpread sessions;
    analyse::PieceSums whole;  // over every spin: pieces staked, net and its expectation
    // Consecutive stretches of `stretchSpins` spins (the last one may be shorter), at most
    // 2 x MaxStretches of them: when there would be more, neighbours are joined.
    std::vector<analyse::PieceSums> stretches;
    std::int64_t stretchSpins = 1;
};

inline constexpr std::size_t MaxStretches = 512;

// The run's spins in `blocks` consecutive blocks, as even as its stretches allow (fewer blocks
// when there are fewer stretches).
std::vector<analyse::PieceSums> blocksOf(const SystemRun& run, std::size_t blocks);

// One system played spin by spin, keeping a SystemRun.
class SystemRunner {
  public:
    // `sessionSpins` > 0 ends a session after that many spins by itself.
    SystemRunner(const System& system, std::int64_t sessionSpins);
    void spin(std::int32_t number);
    void endSession();
    // Ends a session begun and hands over the run.
    SystemRun finish();

  private:
    void closeStretch();

    SystemPlay play_;
    SystemRun run_;
    std::int64_t sessionSpins_, inSession_ = 0, inStretch_ = 0;
    std::int64_t staked_ = 0, won_ = 0, plain_ = 0, partage_ = 0, prison_ = 0;
    std::int64_t sessionPeak_ = 0, sessionDrawdown_ = 0;
    std::vector<std::int64_t> finals_, drawdowns_;  // per session, in half-pieces
    analyse::PieceSums stretch_;
};

// Each system on the spins of `spins`, as backtestSystem plays it on them (the spins as one
// permanence, cut into sessions of the system's sessionSpins), on `threads` threads. The spins
// are read once and kept; each system plays them from start to end on a worker, so that no more
// than `threads` of them hold their session's history at a time. `progress`, when given, counts
// the spins played by all the systems ("Coups") and stops the work (base::Cancelled) when its
// watcher asks.
std::vector<SystemRun> runBacktests(const std::vector<System>& systems, engine::SpinSource& spins,
                                    unsigned threads, base::Progress* progress = nullptr);

// Each system as simulateSystem plays it, on `threads` threads, with `progress` as above.
std::vector<SystemRun> runSimulations(const std::vector<System>& systems, std::int64_t sessions,
                                      std::int64_t spins, std::uint64_t seed, unsigned threads,
                                      base::Progress* progress = nullptr);

}  // namespace zandolor::systems
