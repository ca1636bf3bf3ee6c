/*
 * Plays one system number by number and keeps its money in half-pieces. For each spin plan() picks
 * chips and units from the session's earlier results, place() fits them to the balance, settle()
 * pays each rule and hands its net to afterRule(), and book() adds the spin to the session and to
 * the whole run. placed_ is scratch shared by these steps and rebuilt by each plan(). The System
 * is held by reference, so it must outlive the play and stay unchanged.
 */
#include "lib/systems/SystemPlay.h"

#include <algorithm>

#include "core/Game.h"
#include "lib/engine/CorePlay.h"
#include "lib/systems/Conditions.h"
#include "lib/systems/Targets.h"

namespace zandolor::systems {

namespace {

constexpr std::int32_t EvenChance = 18;

// The least net win of one unit on every chip when one of the target's numbers comes.
std::int64_t leastWinPerUnit(std::span<const Chip> chips) {
    std::int64_t least = -1;
    bool any = false;
    for (std::int32_t n = 0; n <= 36; ++n) {
        std::int64_t returned = 0;
        bool covered = false;
        for (const Chip& c : chips)
            if (covers(c, n)) {
                returned += 36 / c.count;
                covered = true;
            }
        if (!covered) continue;
        // 36 / count includes the chip itself, so one unit per chip comes off. Chips on 17 and on
        // the split 17/18 net 36 + 18 − 2 = 52 on 17 but 18 − 2 = 16 on 18; the least is 16.
        const std::int64_t net = returned - static_cast<std::int64_t>(chips.size());
        least = any ? std::min(least, net) : net;
        any = true;
    }
    return least;
}

std::int64_t leastStake(const System& s, std::span<const Chip> chips) {
    return s.tableMin * static_cast<std::int64_t>(chips.size());
}

}  // namespace

SystemPlay::SystemPlay(const System& system) : system_(system) {
    for (const Rule& r : system.rules)
        rules_.push_back({RuleProgression(r.progression, r.units, r.line), false, 0, 0, {}, {}});
    figures_.name = system.name;
    for (const Rule& r : system.rules) figures_.rules.push_back({r.bet.text});
    placed_.resize(system.rules.size());
    figures_.startHalves = figures_.finalHalves = figures_.lowestHalves = peakHalves_ =
        2 * system.start;
    startSession();
}

// Defined here because the header only declares CorePlay, and destroying a unique_ptr to it needs
// the full type.
SystemPlay::~SystemPlay() = default;

void SystemPlay::startSession() {
    sessionHalves_ = sessionLowest_ = 2 * system_.start;
    stopped_ = ruined_ = false;
    results_.clear();
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        RuleState& st = rules_[i];
        st.progression.reset();
        st.inSeries = false;
        st.seriesBets = st.lossesInRow = 0;
        st.prison.reset();
        const Target& bet = system_.rules[i].bet;
        st.core =
            bet.kind == TargetKind::Game
                ? std::make_unique<engine::CorePlay>(
                      GameSet::only(GameTable[static_cast<std::size_t>(bet.param)].game), "1000")
                : nullptr;
    }
}

// The chips each rule would place and the unit its progression calls for, within the table.
void SystemPlay::plan() {
    for (Placed& p : placed_) p.chips = {};
    if (stopped_) return;
    const std::int64_t tableMax = system_.tableMax.value_or(MaxUnit);
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        RuleState& st = rules_[i];
        const Rule& r = system_.rules[i];
        // A rule with a chip in prison waits for it; a running chase bets on without asking its
        // condition.
        if (st.prison || (!st.inSeries && !holds(r.when, results_))) continue;
        Placed& p = placed_[i];
        if (r.bet.kind == TargetKind::Fixed) {
            p.chips = r.bet.chips;
        } else {
            const std::uint64_t game = st.core ? st.core->state().Satzliste.numbersBet() : 0;
            chipsInto(r.bet, results_, game, p.own);
            p.chips = p.own;
        }
        if (p.chips.empty()) continue;
        const std::int64_t least =
            r.progression == ProgressionKind::Oscar ? leastWinPerUnit(p.chips) : 0;
        p.unit = std::clamp(st.progression.unitFor(least), system_.tableMin, tableMax);
    }
}

// Without credit: the stakes within the balance, in file order, each rule keeping the least
// stakes of the rules after it. False when the balance cannot cover them all: nothing placed.
bool SystemPlay::place() {
    if (system_.credit) return true;
    std::int64_t least = 0;
    for (const Placed& p : placed_) least += leastStake(system_, p.chips);
    if (2 * least > sessionHalves_) return false;
    std::int64_t left = sessionHalves_;
    for (Placed& p : placed_) {
        if (p.chips.empty()) continue;
        least -= leastStake(system_, p.chips);
        const auto chips = static_cast<std::int64_t>(p.chips.size());
        // left stays at least 2 · least, so this cap never falls below tableMin. With 10 pieces
        // (20 halves), tableMin 1 and two single chips wanting 8 each, the first gets min(8, (20 −
        // 2) / 2) = 8; 4 halves are left, so the second gets 2.
        p.unit = std::min(p.unit, (left - 2 * least) / (2 * chips));
        left -= 2 * p.unit * chips;
    }
    return true;
}

std::vector<PlannedBet> SystemPlay::nextBets() {
    std::vector<PlannedBet> out(rules_.size());
    // The same two steps as in spin(), so the preview matches the bets; they write to placed_,
    // which the next plan() rebuilds.
    plan();
    if (!place()) return out;
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const Placed& p = placed_[i];
        out[i].inSeries = rules_[i].inSeries;
        out[i].step = rules_[i].progression.step();
        if (p.chips.empty()) continue;
        out[i].chips.assign(p.chips.begin(), p.chips.end());
        out[i].unit = p.unit;
    }
    return out;
}

void SystemPlay::spin(std::int32_t number) {
    plan();
    if (!place()) {
        // stopped_ also makes spin() return before the stop checks, so a ruin is not counted as a
        // stop loss too.
        stopped_ = ruined_ = true;
        for (Placed& p : placed_) p.chips = {};
    }
    spinHit_ = spinBet_ = false;
    spinStaked_ = spinWon_ = 0;
    // Runs after a stop as well: no chips are placed then, but one in prison still awaits its
    // number.
    for (std::size_t i = 0; i < rules_.size(); ++i) settle(i, placed_[i], number);
    book(spinStaked_, spinWon_);
    ++figures_.spins;
    if (spinBet_) ++figures_.betSpins;
    if (spinHit_) ++figures_.hits;
    // The number reaches the results and the games only after plan() has chosen the bets, which
    // must not depend on it.
    results_.push_back(number);
    for (RuleState& st : rules_)
        if (st.core) st.core->spin(number);
    if (stopped_) return;
    // Start 100 with stopLoss 40 ends the betting at 60 pieces, that is 120 halves, or below.
    if (system_.stopLoss && sessionHalves_ <= 2 * (system_.start - *system_.stopLoss)) {
        stopped_ = true;
        ++figures_.stopLosses;
    } else if (system_.stopWin && sessionHalves_ >= 2 * (system_.start + *system_.stopWin)) {
        stopped_ = true;
        ++figures_.stopWins;
    }
}

void SystemPlay::book(std::int64_t stakeHalves, std::int64_t wonHalves) {
    figures_.stakedHalves += stakeHalves;
    figures_.wonHalves += wonHalves;
    sessionHalves_ += wonHalves - stakeHalves;
    sessionLowest_ = std::min(sessionLowest_, sessionHalves_);
    // This balance runs on over all sessions, unlike sessionHalves_, so the drawdown is that of
    // the whole run.
    const std::int64_t b = figures_.startHalves + figures_.netHalves();
    figures_.finalHalves = b;
    figures_.lowestHalves = std::min(figures_.lowestHalves, b);
    peakHalves_ = std::max(peakHalves_, b);
    figures_.maxDrawdownHalves = std::max(figures_.maxDrawdownHalves, peakHalves_ - b);
}

// One rule's chips on the spin's number, or its chip in prison.
void SystemPlay::settle(std::size_t i, const Placed& p, std::int32_t number) {
    RuleState& st = rules_[i];
    RuleFigures& rf = figures_.rules[i];
    if (st.prison) {  // its stake comes back when its chance comes, else it is lost
        // The stake was booked when the chip was placed, so release only evens it out: a unit of 5
        // nets 0 or −10 halves.
        const std::int64_t back = covers(st.prison->chip, number) ? 2 * st.prison->unit : 0;
        const std::int64_t unit = st.prison->unit;
        st.prison.reset();
        rf.wonHalves += back;
        spinWon_ += back;
        afterRule(i, unit, back - 2 * unit, true);
        return;
    }
    if (p.chips.empty()) return;
    std::int64_t stake = 0, won = 0, jailed = 0;
    bool hit = false;
    for (const Chip& c : p.chips) {
        stake += 2 * p.unit;
        const bool even = c.count == EvenChance;
        if (even && system_.zero == ZeroRule::Partage)
            figures_.partageStake += p.unit;
        else if (even && system_.zero == ZeroRule::Prison)
            figures_.prisonStake += p.unit;
        else
            figures_.plainStake += p.unit;
        if (covers(c, number)) {
            // 36 / count returns stake and win together: a unit of 5 on 12 numbers brings 2 · 5 ·
            // 3 = 30 halves for 10 staked.
            won += 2 * p.unit * (36 / c.count);
            hit = true;
        } else if (number == 0 && even && system_.zero == ZeroRule::Partage) {
            won += p.unit;
        } else if (number == 0 && even && system_.zero == ZeroRule::Prison) {
            st.prison = Prison{c, p.unit};
            jailed += 2 * p.unit;
        }
    }
    ++rf.betSpins;
    rf.stakedHalves += stake;
    rf.wonHalves += won;
    if (hit) ++rf.hits;
    spinBet_ = true;
    spinHit_ = spinHit_ || hit;
    spinStaked_ += stake;
    spinWon_ += won;
    // A chip gone to prison counts in the rule's net on the spin that settles it.
    afterRule(i, p.unit, won - stake + jailed, false);
}

void SystemPlay::afterRule(std::size_t i, std::int64_t unit, std::int64_t netHalves,
                           bool settledPrison) {
    RuleState& st = rules_[i];
    const Rule& r = system_.rules[i];
    st.progression.record(netHalves, unit);
    // A net of 0 leaves the count of losses as it is. The reset follows record(), so it overrides
    // the step just recorded.
    if (netHalves < 0 && r.resetAfterLosses && ++st.lossesInRow >= *r.resetAfterLosses) {
        st.progression.reset();
        st.lossesInRow = 0;
    } else if (netHalves > 0) {
        st.lossesInRow = 0;
    }
    if (!r.chase) return;
    // Settling a prison is no new bet and does not count towards the chase. With chase 3 a series
    // ends at its first net win or after its third bet.
    if (!settledPrison) {
        if (!st.inSeries) st.seriesBets = 0;
        st.inSeries = true;
        ++st.seriesBets;
    }
    if (netHalves > 0 || st.seriesBets >= *r.chase) st.inSeries = false;
}

void SystemPlay::endSession() {
    ++figures_.sessions;
    // With credit, ruin means the balance touched 0; without, that a spin's least stakes were not
    // covered. A chip still in prison is already booked as staked, so dropping it in
    // startSession() loses it.
    if (system_.credit ? sessionLowest_ <= 0 : ruined_) ++figures_.ruined;
    startSession();
}

}  // namespace zandolor::systems
