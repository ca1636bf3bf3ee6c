#pragma once

// A system played spin by spin: each rule whose condition holds (or whose chase goes on) places
// its target's chips at the unit its progression calls for, within the table limits and, without
// credit, the balance; a zero settles the even-money chips by the system's zero rule; stops and
// sessions as in the money layer. Every figure of money is counted in half-pieces, so that the
// halves returned under partage stay exact.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lib/systems/RuleProgression.h"
#include "lib/systems/System.h"

namespace zandolor::engine {
class CorePlay;
class SpinSource;
}  // namespace zandolor::engine

namespace zandolor::systems {

struct RuleFigures {
    std::string bet;  // the target's text
    std::int64_t betSpins = 0, stakedHalves = 0, wonHalves = 0, hits = 0;
};

struct SystemFigures {
    std::string name;
    std::int64_t spins = 0, betSpins = 0, stakedHalves = 0, wonHalves = 0, hits = 0;
    std::int64_t startHalves = 0, finalHalves = 0, lowestHalves = 0, maxDrawdownHalves = 0;
    std::int64_t sessions = 0, ruined = 0, stopLosses = 0, stopWins = 0;
    // Pieces staked on chips of each expectation: −1/37, an even chance under partage −1/74,
    // under prison −19/1369.
    std::int64_t plainStake = 0, partageStake = 0, prisonStake = 0;
    std::vector<RuleFigures> rules;

    std::int64_t netHalves() const { return wonHalves - stakedHalves; }
    double expectedNet() const;
    double ruinShare() const;
};

// What one rule places on the coming spin: its chips (none when it places nothing), the unit per
// chip, the step of its progression (1 at its start) and whether a chase series goes on.
struct PlannedBet {
    std::vector<Chip> chips;
    std::int64_t unit = 0;
    std::int32_t step = 1;
    bool inSeries = false;
};

class SystemPlay {
  public:
    explicit SystemPlay(const System& system);
    ~SystemPlay();
    SystemPlay(const SystemPlay&) = delete;
    SystemPlay& operator=(const SystemPlay&) = delete;

    // One spin of the current session.
    void spin(std::int32_t number);
    // Ends the current session (a chip still in prison is lost) and starts the next.
    void endSession();
    // The figures over every session ended so far.
    const SystemFigures& figures() const { return figures_; }
    std::int64_t sessionBalanceHalves() const { return sessionHalves_; }
    // The bets of every rule on the coming spin, as spin() will place them; the play is not
    // changed. All empty when the session's betting has ended or the balance cannot cover them.
    std::vector<PlannedBet> nextBets();
    // The session's betting has ended: a stop reached, or ruined.
    bool stopped() const { return stopped_; }
    bool ruined() const { return ruined_; }

  private:
    struct Placed {
        std::span<const Chip> chips;  // the fixed target's, or `own`
        std::vector<Chip> own;        // a dynamic target's chips on this spin
        std::int64_t unit = 0;
    };
    struct Prison {
        Chip chip;
        std::int64_t unit = 0;
    };
    struct RuleState {
        RuleProgression progression;
        bool inSeries = false;
        std::int64_t seriesBets = 0, lossesInRow = 0;
        std::optional<Prison> prison;
        std::unique_ptr<engine::CorePlay> core;  // the game of a "game" target
    };

    void plan();
    bool place();
    void settle(std::size_t i, const Placed& p, std::int32_t number);
    void afterRule(std::size_t i, std::int64_t unit, std::int64_t netHalves, bool settledPrison);
    void book(std::int64_t stakeHalves, std::int64_t wonHalves);
    void startSession();

    const System& system_;
    std::vector<RuleState> rules_;
    std::vector<Placed> placed_;         // per rule, for the spin being played
    std::vector<std::int32_t> results_;  // the session's, oldest first
    std::int64_t sessionHalves_ = 0, sessionLowest_ = 0;
    std::int64_t peakHalves_ = 0, spinStaked_ = 0, spinWon_ = 0;
    bool stopped_ = false, ruined_ = false, spinHit_ = false, spinBet_ = false;
    SystemFigures figures_;
};

// The system on `numbers` as one permanence, cut into sessions of its sessionSpins.
SystemFigures backtestSystem(const System& system, std::span<const std::int32_t> numbers);
// The system on `sessions` sessions of `spins` spins each of a fair wheel, session k drawn from
// engine::FairWheel(seed, k) as the simulation of the games draws it; the sessions of the run
// are these (the file's sessionSpins is not used).
SystemFigures simulateSystem(const System& system, std::int64_t sessions, std::int64_t spins,
                             std::uint64_t seed);
// Every system on the spins of `spins`, read a block at a time, each as backtestSystem plays it.
std::vector<SystemFigures> backtestSystems(const std::vector<System>& systems,
                                           engine::SpinSource& spins);

}  // namespace zandolor::systems
