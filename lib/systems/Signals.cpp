/*
 * Keeps one running SystemPlay per followed system in step with the session's spins and turns
 * their state into rows for display. follow() plays a single appended spin or, for any other
 * change, has replay() start all systems afresh. Both ways, like setSystems(), end in settle(),
 * which rebuilds the rows from the plays.
 */
#include "lib/systems/Signals.h"

#include <algorithm>

#include "lib/systems/BetWords.h"

namespace zandolor::systems {

struct SystemSignals::Followed {
    StoredSystem stored;
    std::unique_ptr<SystemPlay> play;
    std::int64_t inSession = 0;
    std::vector<std::int64_t> betSpinsBefore;  // each rule's, before the last spin played
};

// Constructor and destructor are defined here because destroying the unique_ptrs needs Followed to
// be a complete type.
SystemSignals::SystemSignals() = default;
SystemSignals::~SystemSignals() = default;

void SystemSignals::setSystems(std::vector<StoredSystem> systems) {
    followed_.clear();
    for (StoredSystem& s : systems) {
        auto f = std::make_unique<Followed>();
        f->stored = std::move(s);
        followed_.push_back(std::move(f));
    }
    replay();
}

void SystemSignals::follow(std::span<const std::int32_t> numbers) {
    // Appended means exactly one longer with all earlier numbers unchanged; a corrected earlier
    // spin therefore leads to a replay.
    const bool appended = numbers.size() == played_.size() + 1 &&
                          std::equal(played_.begin(), played_.end(), numbers.begin());
    if (appended) {
        played_.push_back(numbers.back());
        for (auto& f : followed_) play(*f, numbers.back());
        settle();
        return;
    }
    if (std::ranges::equal(numbers, played_)) return;
    played_.assign(numbers.begin(), numbers.end());
    replay();
}

void SystemSignals::replay() {
    for (auto& f : followed_) {
        f->play = std::make_unique<SystemPlay>(f->stored.system);
        f->inSession = 0;
        f->betSpinsBefore.assign(f->stored.system.rules.size(), 0);
        for (const std::int32_t n : played_) play(*f, n);
    }
    settle();
}

void SystemSignals::play(Followed& f, std::int32_t number) {
    const auto& rules = f.play->figures().rules;
    // Taken before the spin, so that a higher count afterwards shows that the rule bet on it.
    for (std::size_t i = 0; i < rules.size(); ++i) f.betSpinsBefore[i] = rules[i].betSpins;
    f.play->spin(number);
    // The counter is at least 1 here, so the 0 standing for "no limit" never matches.
    if (++f.inSession == f.stored.system.sessionSpins.value_or(0)) {
        f.play->endSession();
        f.inSession = 0;
        // A fresh session: no rule bet on its spin before.
        for (std::size_t i = 0; i < rules.size(); ++i) f.betSpinsBefore[i] = rules[i].betSpins;
    }
}

// What each system places on the coming spin.
void SystemSignals::settle() {
    rows_.resize(followed_.size());
    for (std::size_t k = 0; k < followed_.size(); ++k) {
        Followed& f = *followed_[k];
        const System& s = f.stored.system;
        const SystemFigures& fig = f.play->figures();
        SystemSignal& row = rows_[k];
        row = {s.name,
               f.stored.file,
               {},
               fig.netHalves(),
               fig.finalHalves,
               false,
               f.play->stopped(),
               f.play->ruined()};
        std::vector<PlannedBet> bets = f.play->nextBets();
        for (std::size_t i = 0; i < bets.size(); ++i) {
            if (bets[i].chips.empty()) continue;
            const bool betLast = fig.rules[i].betSpins > f.betSpinsBefore[i];
            // With a chase, the series state decides. Without one, a count risen from 6 to 7 means
            // the rule bet on the last spin too, so nothing starts.
            const bool starts = s.rules[i].chase ? !bets[i].inSeries : !betLast;
            // The sentence must be made before the bet is moved into the row.
            std::string text = betSentence(s.rules[i], bets[i]);
            row.bets.push_back({i, std::move(bets[i]), std::move(text), starts});
            row.startsSeries = row.startsSeries || starts;
        }
    }
}

}  // namespace zandolor::systems
