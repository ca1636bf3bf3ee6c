#include "lib/engine/MoneyPlay.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "base/Progress.h"
#include "lib/engine/CorePlay.h"
#include "lib/engine/FairWheel.h"
#include "lib/engine/Parallel.h"
#include "lib/engine/SetNotes.h"
#include "lib/figures/BalanceTrace.h"

namespace zandolor::engine {

namespace {

std::vector<MoneyColumn> columnsFor(const MoneyRules& rules, std::int64_t start) {
    std::vector<MoneyColumn> columns;
    for (ProgressionKind k : rules.progressions) columns.emplace_back(rules, k, start);
    return columns;
}

// A set with more games costs its core a little more per spin.
std::vector<double> setCosts(const std::vector<GameSet>& sets) {
    std::vector<double> cost;
    cost.reserve(sets.size());
    for (GameSet s : sets) cost.push_back(3.0 + s.size());
    return cost;
}

// For every set, the two single-game sets it can be made of (see SetNotes.h), or none.
std::vector<std::vector<std::size_t>> partsOf(const std::vector<GameSet>& sets) {
    std::vector<std::vector<std::size_t>> parts(sets.size());
    for (std::size_t s = 0; s < sets.size(); ++s) {
        if (!madeFromSingles(sets[s])) continue;
        for (Game g : sets[s].games()) {
            const auto it = std::find(sets.begin(), sets.end(), GameSet::only(g));
            if (it != sets.end()) parts[s].push_back(static_cast<std::size_t>(it - sets.begin()));
        }
        if (parts[s].size() != 2) parts[s].clear();
    }
    return parts;
}

// The jobs of a back-test, run once per block of spins. Three kinds: a set's core plays the
// block and notes what its games bet; a set that can be made from its games alone joins their
// notes instead (saving its core); then each of a set's columns stakes on the set's notes,
// ending a session every `sessionSpins` spins (0: one session). Every session starts a fresh
// core, as every start of the program does. The cores, the columns and their sessions go on
// from block to block.
class BlockPlay {
  public:
    BlockPlay(const std::vector<GameSet>& sets, const MoneyRules& rules, const BacktestRun& run,
              std::vector<SetColumns>& out)
        : sessionSpins_(rules.sessionSpins),
          sets_(sets),
          startingBalance_(run.startingBalance),
          stop_(run.progress),
          out_(out),
          parts_(partsOf(sets)),
          notes_(sets.size()) {
        const std::size_t n = sets.size();
        withBets_.assign(n, false);
        for (const auto& p : parts_)
            for (std::size_t s : p) withBets_[s] = true;
        after_ = parts_;
        cost_ = setCosts(sets);
        for (std::size_t s = 0; s < n; ++s) {
            cores_.push_back(parts_[s].empty()
                                 ? std::make_unique<CorePlay>(sets[s], run.startingBalance)
                                 : nullptr);
            if (!parts_[s].empty()) cost_[s] = 0.5;  // no core of its own
        }
        for (std::size_t s = 0; s < n; ++s)
            for (std::size_t c = 0; c < out_[s].columns.size(); ++c) {
                columnJobs_.push_back({s, c, s + 1 == n && c == 0 ? run.trace : nullptr, 0});
                after_.push_back({s});
                cost_.push_back(0.1);
            }
        for (const ColumnJob& j : columnJobs_)
            if (j.trace) j.trace->add(0, out_[j.set].columns[j.column].balance(), 0);
    }

    // Plays one block on up to `threads` threads.
    void play(const std::vector<std::int32_t>& block, unsigned threads) {
        block_ = &block;
        const std::atomic<std::int64_t> noProgress{0};  // drawn between the blocks instead
        runJobs(
            after_, cost_, threads, [this](std::size_t j) { job(j); }, nullptr, noProgress, 0);
        played_ += static_cast<std::int64_t>(block.size());
    }

    // Ends the last session of every column. Returns the number of spins played.
    std::int64_t finish() {
        for (const ColumnJob& j : columnJobs_)
            if (j.inSession > 0 || sessionSpins_ == 0 || played_ == 0)
                out_[j.set].columns[j.column].endSession();
        return played_;
    }

  private:
    struct ColumnJob {
        std::size_t set, column;
        figures::BalanceTrace* trace;  // records the column's balance after every spin
        std::int64_t inSession;        // spins of its current session played
    };

    void job(std::size_t j) {
        if (stop_) stop_->throwIfStopped();  // a job plays a block at most: a moment
        const std::size_t n = cores_.size();
        if (j < n && cores_[j]) {
            playCore(j);
        } else if (j < n) {
            notes_[j].spins = unionNotes(notes_[parts_[j][0]], notes_[parts_[j][1]]);
        } else {
            stake(columnJobs_[j - n]);
        }
    }

    // Plays the block through set s's core, a fresh one from each session's first spin on.
    void playCore(std::size_t s) {
        const std::span<const std::int32_t> block(*block_);
        SetNotes& notes = notes_[s];
        notes.spins.resize(block.size());
        notes.bets.resize(withBets_[s] ? block.size() : 0);
        std::size_t from = 0;
        while (from < block.size()) {
            std::size_t to = block.size();
            if (sessionSpins_ > 0) {
                const auto at = static_cast<std::int64_t>(from) + played_;
                if (at > 0 && at % sessionSpins_ == 0)
                    cores_[s] = std::make_unique<CorePlay>(sets_[s], startingBalance_);
                const auto left = static_cast<std::size_t>(sessionSpins_ - at % sessionSpins_);
                to = std::min(to, from + left);
            }
            noteSpins(*cores_[s], block.subspan(from, to - from), withBets_[s], notes, from);
            from = to;
        }
    }

    void stake(ColumnJob& job) {
        const std::vector<std::uint8_t>& notes = notes_[job.set].spins;
        MoneyColumn& column = out_[job.set].columns[job.column];
        if (job.trace) {
            traceStake(job, column, notes);
            return;
        }
        // A session's spins at a time, up to its end or the block's.
        const std::span<const std::uint8_t> all(notes);
        std::size_t i = 0;
        while (i < all.size()) {
            std::size_t take = all.size() - i;
            if (sessionSpins_ > 0)
                take = std::min(take, static_cast<std::size_t>(sessionSpins_ - job.inSession));
            column.play(all.subspan(i, take));
            i += take;
            job.inSession += static_cast<std::int64_t>(take);
            if (job.inSession == sessionSpins_) {
                column.endSession();
                job.inSession = 0;
            }
        }
    }

    // The same spin by spin, the balance traced after each.
    void traceStake(ColumnJob& job, MoneyColumn& column, const std::vector<std::uint8_t>& notes) {
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const std::int32_t bets = notes[i] & ~HitBit;
            if (bets > 0) column.spin(bets, (notes[i] & HitBit) != 0);  // no bet moves no figure
            job.trace->add(played_ + static_cast<std::int64_t>(i) + 1, column.balance(),
                           column.staked());
            if (++job.inSession == sessionSpins_) {
                column.endSession();
                job.inSession = 0;
            }
        }
    }

    std::int64_t sessionSpins_;
    std::vector<GameSet> sets_;
    std::string startingBalance_;
    const base::Progress* stop_;  // asked whether the work is to stop
    std::vector<SetColumns>& out_;
    std::vector<std::vector<std::size_t>> parts_;  // the single-game sets a set is made of
    std::vector<SetNotes> notes_;                  // of the current block
    std::vector<bool> withBets_;
    std::vector<std::unique_ptr<CorePlay>> cores_;  // none for a set made of others
    std::vector<ColumnJob> columnJobs_;
    std::vector<std::vector<std::size_t>> after_;
    std::vector<double> cost_;
    const std::vector<std::int32_t>* block_ = nullptr;
    std::int64_t played_ = 0;  // spins before the current block
};

}  // namespace

std::int64_t startingBalanceOf(std::string_view text) {
    return CorePlay(GameSet::all(), text).startingBalance();
}

void VectorSpins::nextBlock(std::vector<std::int32_t>& block, std::size_t most) {
    const std::size_t take = std::min(most, numbers_.size() - taken_);
    const auto from = numbers_.begin() + static_cast<std::ptrdiff_t>(taken_);
    block.assign(from, from + static_cast<std::ptrdiff_t>(take));
    taken_ += take;
}

PlayedBacktest playBacktest(SpinSource& spins, const std::vector<GameSet>& sets,
                            const MoneyRules& rules, const BacktestRun& run) {
    const std::int64_t start = startingBalanceOf(run.startingBalance);
    PlayedBacktest out;
    out.sets.reserve(sets.size());
    for (GameSet g : sets) out.sets.push_back({g, columnsFor(rules, start)});
    BlockPlay play(sets, rules, run, out.sets);
    std::vector<std::int32_t> block;
    const std::size_t most = std::max<std::size_t>(run.blockSpins, 1);
    for (spins.nextBlock(block, most); !block.empty(); spins.nextBlock(block, most)) {
        if (run.progress) run.progress->throwIfStopped();
        play.play(block, run.threads);
        if (run.progress && spins.progressTotal() > 0)
            run.progress->update(spins.progressDone(), spins.progressTotal());
    }
    if (run.progress) run.progress->finish();
    out.spins = play.finish();
    return out;
}

std::vector<SetColumns> playBacktest(const std::vector<std::int32_t>& numbers,
                                     const std::vector<GameSet>& sets, const MoneyRules& rules,
                                     const BacktestRun& run) {
    VectorSpins spins(numbers);
    return playBacktest(spins, sets, rules, run).sets;
}

std::vector<std::vector<SimulatedColumn>> playSimulation(const SimulationSetup& setup,
                                                         const std::vector<GameSet>& sets,
                                                         const MoneyRules& rules) {
    const std::int64_t start = startingBalanceOf(setup.startingBalance);
    const auto sessions = static_cast<std::size_t>(setup.sessions);
    const std::size_t progressions = rules.progressions.size();
    std::vector<std::vector<SimulatedColumn>> out(sets.size(),
                                                  std::vector<SimulatedColumn>(progressions));
    for (auto& set : out)
        for (SimulatedColumn& c : set) c.sessions.resize(sessions);
    // The counts are whole-number sums: the same in whatever order the sessions add them.
    std::mutex countsMutex;
    std::atomic<std::int64_t> done{0};
    auto play = [&](std::size_t i) {
        if (setup.progress) setup.progress->throwIfStopped();
        std::vector<std::unique_ptr<CorePlay>> cores;
        std::vector<std::vector<MoneyColumn>> columns;
        for (GameSet g : sets) {
            cores.push_back(std::make_unique<CorePlay>(g, setup.startingBalance));
            columns.push_back(columnsFor(rules, start));
        }
        engine::FairWheel wheel(setup.seed, i);
        for (std::int64_t k = 0; k < setup.spins; ++k) {
            const std::int32_t number = wheel.spin();
            for (std::size_t s = 0; s < cores.size(); ++s) {
                const SpinOutcome o = cores[s]->spin(number);
                for (MoneyColumn& c : columns[s]) c.spin(o.stake, o.win > 0);
            }
        }
        const std::lock_guard lock(countsMutex);
        for (std::size_t s = 0; s < sets.size(); ++s)
            for (std::size_t p = 0; p < progressions; ++p) {
                MoneyColumn& c = columns[s][p];
                c.endSession();
                out[s][p].sessions[i] = c.sessions().front();
                MoneyCounts& to = out[s][p].counts;
                to.capped += c.counts().capped;
                to.raised += c.counts().raised;
                to.stopLosses += c.counts().stopLosses;
                to.stopWins += c.counts().stopWins;
            }
        done.fetch_add(1, std::memory_order_relaxed);
    };
    // Sessions cost alike; the fixed plan gives thread t every T-th of them.
    runParallel(sessions, std::vector<double>(sessions, 1.0), setup.threads, play, setup.progress,
                done, setup.sessions);
    return out;
}

}  // namespace zandolor::engine
