/*
 * Plays systems on given or simulated roulette numbers and turns the counters into an expectation
 * and a ruin share. Each driver feeds a SystemPlay number by number and closes each session with
 * endSession(), which is what counts it; figures() is read at the end. The block-wise driver
 * carries each system's place in its session from one block to the next.
 */
#include <algorithm>

#include <memory>

#include "lib/engine/FairWheel.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/systems/SystemPlay.h"

namespace zandolor::systems {

double SystemFigures::expectedNet() const {
    // In pieces, not halves. A prison chip is lost when zero comes (1/37) and then one of the 19
    // numbers that do not free it: 1/37 · 19/37 = 19/1369. Partage costs half a chip on zero, so
    // 74 pieces lose 1.
    return -static_cast<double>(plainStake) / 37.0 - static_cast<double>(partageStake) / 74.0 -
           static_cast<double>(prisonStake) * 19.0 / 1369.0;
}

double SystemFigures::ruinShare() const {
    return sessions == 0 ? 0.0 : static_cast<double>(ruined) / static_cast<double>(sessions);
}

SystemFigures backtestSystem(const System& system, std::span<const std::int32_t> numbers) {
    SystemPlay play(system);
    // sessionSpins must be at least 1, or the loop would not advance. Ten numbers at 4 per session
    // make sessions of 4, 4 and 2.
    const std::size_t per =
        system.sessionSpins ? static_cast<std::size_t>(*system.sessionSpins) : numbers.size();
    for (std::size_t from = 0; from < numbers.size(); from += per) {
        const std::size_t to = std::min(numbers.size(), from + per);
        for (std::size_t i = from; i < to; ++i) play.spin(numbers[i]);
        play.endSession();
    }
    return play.figures();
}

SystemFigures simulateSystem(const System& system, std::int64_t sessions, std::int64_t spins,
                             std::uint64_t seed) {
    SystemPlay play(system);
    for (std::int64_t k = 0; k < sessions; ++k) {
        engine::FairWheel wheel(seed, static_cast<std::uint64_t>(k));
        for (std::int64_t i = 0; i < spins; ++i) play.spin(wheel.spin());
        play.endSession();
    }
    return play.figures();
}

std::vector<SystemFigures> backtestSystems(const std::vector<System>& systems,
                                           engine::SpinSource& spins) {
    std::vector<std::unique_ptr<SystemPlay>> plays;
    std::vector<std::int64_t> inSession(systems.size(), 0);
    plays.reserve(systems.size());
    for (const System& s : systems) plays.push_back(std::make_unique<SystemPlay>(s));
    std::vector<std::int32_t> block;
    for (spins.nextBlock(block, std::size_t{1} << 16); !block.empty();
         spins.nextBlock(block, std::size_t{1} << 16)) {
        for (std::size_t k = 0; k < plays.size(); ++k) {
            const std::int64_t per = systems[k].sessionSpins.value_or(0);
            for (const std::int32_t n : block) {
                plays[k]->spin(n);
                // Without sessionSpins per is 0, which the raised count cannot equal, so the
                // session runs to the end.
                if (++inSession[k] == per) {
                    plays[k]->endSession();
                    inSession[k] = 0;
                }
            }
        }
    }
    std::vector<SystemFigures> out;
    for (std::size_t k = 0; k < plays.size(); ++k) {
        if (inSession[k] > 0) plays[k]->endSession();
        out.push_back(plays[k]->figures());
    }
    return out;
}

}  // namespace zandolor::systems
