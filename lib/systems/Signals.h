#pragma once

// The signals at the table: the systems the player switched on, each played on the session's
// spins in effect, and what each places on the coming spin, with its own balance for the
// session. A spin appended plays one spin of every system; anything else (an undo, a session
// opened, another list of systems) plays the spins again. A system with its own sessionSpins
// starts a fresh session of its own after that many spins, as the back-test plays it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemStore.h"

namespace zandolor::systems {

// One rule's bet on the coming spin.
struct RuleSignal {
    std::size_t rule = 0;  // its place in the system's file
    PlannedBet bet;
    std::string text;  // betSentence()
    // The rule bets now and did not on the spin before (with a chase: a new series begins).
    bool startsSeries = false;
};

struct SystemSignal {
    std::string name;
    std::filesystem::path file;
    std::vector<RuleSignal> bets;  // the rules that place chips on the coming spin
    std::int64_t netHalves = 0;    // the system's result over the session so far
    std::int64_t balanceHalves = 0;
    bool startsSeries = false;  // one of its rules starts a series on the coming spin
    bool stopped = false, ruined = false;
};

class SystemSignals {
  public:
    SystemSignals();
    ~SystemSignals();
    SystemSignals(const SystemSignals&) = delete;
    SystemSignals& operator=(const SystemSignals&) = delete;

    // The systems to follow, in order; they are played on the spins followed so far.
    void setSystems(std::vector<StoredSystem> systems);
    // The session's spins in effect (numbers 0 to 36, oldest first).
    void follow(std::span<const std::int32_t> numbers);

    const std::vector<SystemSignal>& rows() const { return rows_; }
    std::size_t spins() const { return played_.size(); }

  private:
    struct Followed;
    void replay();
    void play(Followed& f, std::int32_t number);
    void settle();

    std::vector<std::unique_ptr<Followed>> followed_;
    std::vector<std::int32_t> played_;
    std::vector<SystemSignal> rows_;
};

}  // namespace zandolor::systems
