/*
 * Checks that running several systems together, on threads and block by block, gives the figures
 * each system would have alone. The spins come from a fixed seed and reach the runs through a
 * source that is used up as it is read, so each run gets a new one. A second test rebuilds the
 * session statistics of one system by hand and adds the stretches and blocks of each run up to its
 * totals. Those sums tie the parts kept for display or analysis to the figures of the whole play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/engine/FairWheel.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/Simulation.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemRun.h"

namespace zandolor::systems {
namespace {

// Hands the spins out a few at a time, so that the play goes on across blocks.
class SmallBlocks : public engine::SpinSource {
  public:
    // Keeps a reference, not a copy: the vector must outlive the source, and a temporary must not
    // be passed.
    explicit SmallBlocks(const std::vector<std::int32_t>& spins) : spins_(spins) {}
    void nextBlock(std::vector<std::int32_t>& block, std::size_t most) override {
        // Seven at most, and never more than are left: 3000 spins give 428 blocks of 7 and one of
        // 4. After that n is 0 and the block comes back empty.
        const std::size_t n = std::min({most, std::size_t{7}, spins_.size() - taken_});
        block.assign(spins_.begin() + static_cast<std::ptrdiff_t>(taken_),
                     spins_.begin() + static_cast<std::ptrdiff_t>(taken_ + n));
        taken_ += n;
    }
    std::int64_t progressDone() const override { return 0; }
    std::int64_t progressTotal() const override { return 0; }
    std::string progressUnit() const override { return "Coups"; }

  private:
    const std::vector<std::int32_t>& spins_;
    std::size_t taken_ = 0;
};

std::vector<std::int32_t> fairSpins(std::size_t n) {
    engine::FairWheel wheel(11, 0);
    std::vector<std::int32_t> spins(n);
    for (std::int32_t& s : spins) s = wheel.spin();
    return spins;
}

// Chosen to carry state across block borders: A has sessions of 37 spins, which do not line up
// with blocks of 7, B may hold a chip in prison and bets on the previous number, and C starts with
// little money for a bet of nine chips.
std::vector<System> someSystems() {
    return {readSystem(R"({"format": 1, "name": "A", "zero": "partage", "sessionSpins": 37,
                           "rules": [{"bet": "red", "progression": "martingale"}]})"),
            readSystem(R"({"format": 1, "name": "B", "zero": "prison", "stopWin": 20,
                           "rules": [{"bet": "odd"}, {"bet": "last number",
                                     "progression": "dalembert"}]})"),
            readSystem(R"({"format": 1, "name": "C", "start": 30,
                           "rules": [{"bet": "voisins", "progression": "fibonacci"}]})")};
}

// The money is counted in whole half-pieces, so the comparison can be exact.
void expectSameFigures(const SystemFigures& a, const SystemFigures& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.spins, b.spins);
    EXPECT_EQ(a.stakedHalves, b.stakedHalves);
    EXPECT_EQ(a.wonHalves, b.wonHalves);
    EXPECT_EQ(a.finalHalves, b.finalHalves);
    EXPECT_EQ(a.maxDrawdownHalves, b.maxDrawdownHalves);
    EXPECT_EQ(a.sessions, b.sessions);
    EXPECT_EQ(a.ruined, b.ruined);
    EXPECT_EQ(a.stopWins, b.stopWins);
}

TEST(SystemRun, EverySystemPlaysAsAloneOnAnyNumberOfThreadsAcrossBlocks) {
    const std::vector<std::int32_t> spins = fairSpins(3000);
    const std::vector<System> systems = someSystems();
    // One thread, fewer threads than the three systems, and more threads than systems.
    for (const unsigned threads : {1U, 2U, 8U}) {
        SmallBlocks source(spins);
        const std::vector<SystemRun> runs = runBacktests(systems, source, threads);
        ASSERT_EQ(runs.size(), systems.size());
        for (std::size_t i = 0; i < systems.size(); ++i)
            expectSameFigures(runs[i].figures, backtestSystem(systems[i], spins));
    }
    for (const System& s : systems) {  // alone, block by block as the spins are read
        SmallBlocks source(spins);
        expectSameFigures(runBacktests({s}, source, 4).front().figures, backtestSystem(s, spins));
    }
    // The last argument is the number of threads; the other three are the same as for
    // simulateSystem below and must give the same spins.
    const std::vector<SystemRun> sims = runSimulations(systems, 5, 200, 3, 4);
    for (std::size_t i = 0; i < systems.size(); ++i)
        expectSameFigures(sims[i].figures, simulateSystem(systems[i], 5, 200, 3));
}

TEST(SystemRun, SessionsStretchesAndBlocksAddUpToTheWholeRun) {
    const std::vector<std::int32_t> spins = fairSpins(3000);
    const std::vector<System> systems = someSystems();
    engine::VectorSpins source(spins);
    const std::vector<SystemRun> runs = runBacktests(systems, source, 2);
    // A's sessions of 37 spins (81 whole ones and one of 3 spins) replayed by hand
    const SystemRun& a = runs[0];
    EXPECT_EQ(a.figures.sessions, 82);
    std::vector<std::int64_t> finals, drawdowns;
    for (std::size_t from = 0; from < spins.size(); from += 37) {
        // A new play for each session, so that neither balance, history nor progression is carried
        // over.
        SystemPlay session(systems[0]);
        // 2000 half-pieces are the default start of 1000 pieces.
        std::int64_t peak = 2000, drawdown = 0;
        for (std::size_t i = from; i < std::min(spins.size(), from + 37); ++i) {
            session.spin(spins[i]);
            // The peak is raised first, so that a spin reaching a new high counts as a drawdown of
            // 0.
            peak = std::max(peak, session.sessionBalanceHalves());
            drawdown = std::max(drawdown, peak - session.sessionBalanceHalves());
        }
        finals.push_back(session.sessionBalanceHalves());
        drawdowns.push_back(drawdown);
    }
    // Quantiles go by rank, and the sessions were gathered in the order of play.
    std::sort(finals.begin(), finals.end());
    std::sort(drawdowns.begin(), drawdowns.end());
    // The quantile is in half-pieces, the session figures in pieces.
    EXPECT_DOUBLE_EQ(a.sessions.medianFinal, engine::quantile(finals, 0.5) / 2);
    EXPECT_DOUBLE_EQ(a.sessions.p5Final, engine::quantile(finals, 0.05) / 2);
    EXPECT_DOUBLE_EQ(a.sessions.p95Final, engine::quantile(finals, 0.95) / 2);
    EXPECT_DOUBLE_EQ(a.sessions.medianDrawdown, engine::quantile(drawdowns, 0.5) / 2);
    EXPECT_LT(a.sessions.p5Final, a.sessions.p95Final);
    for (const SystemRun& r : runs) {
        // 3000 spins: stretches of 4 spins once 2048 were played, 750 of them
        EXPECT_EQ(r.stretchSpins, 4);
        EXPECT_EQ(r.stretches.size(), 750U);
        // 750 stretches divide evenly by neither 16 nor 7, so the blocks cannot all be of one
        // size; 2000 asks for more blocks than there are stretches and yields 750.
        for (const std::size_t n : {std::size_t{16}, std::size_t{7}, std::size_t{2000}}) {
            const std::vector<analyse::PieceSums> blocks = blocksOf(r, n);
            EXPECT_EQ(blocks.size(), std::min<std::size_t>(n, 750));
            analyse::PieceSums sum;
            for (const analyse::PieceSums& b : blocks) sum.add(b);
            // Sums of whole and half pieces are exact in a double, so the order of adding does not
            // matter. The expected net is made of fractions of 37 and needs the tolerance below.
            EXPECT_EQ(sum.staked, r.whole.staked);
            EXPECT_EQ(sum.net, r.whole.net);
            EXPECT_NEAR(sum.expectedNet, r.whole.expectedNet, 1e-9);
        }
        EXPECT_EQ(r.whole.staked, static_cast<double>(r.figures.stakedHalves) / 2);
        EXPECT_EQ(r.whole.net, static_cast<double>(r.figures.netHalves()) / 2);
        EXPECT_NEAR(r.whole.expectedNet, r.figures.expectedNet(), 1e-9);
    }
    // a flat piece on every spin: each stretch holds its 4 spins' stakes
    const System every =
        readSystem(R"({"format": 1, "name": "E", "credit": true, "rules": [{"bet": "number 7"}]})");
    // The first source has been read to its end and would yield no more spins.
    engine::VectorSpins again(spins);
    const SystemRun e = runBacktests({every}, again, 1).front();
    // Credit keeps the rule betting even if the money runs out, and 3000 is a multiple of 4, so
    // the last stretch is full as well.
    for (const analyse::PieceSums& s : e.stretches) EXPECT_EQ(s.staked, 4);
}

}  // namespace
}  // namespace zandolor::systems
