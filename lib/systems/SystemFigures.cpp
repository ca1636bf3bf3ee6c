#include <algorithm>

#include "lib/systems/SystemPlay.h"

namespace zandolor::systems {

double SystemFigures::expectedNet() const {
    return -static_cast<double>(plainStake) / 37.0 - static_cast<double>(partageStake) / 74.0 -
           static_cast<double>(prisonStake) * 19.0 / 1369.0;
}

double SystemFigures::ruinShare() const {
    return sessions == 0 ? 0.0 : static_cast<double>(ruined) / static_cast<double>(sessions);
}

SystemFigures backtestSystem(const System& system, std::span<const std::int32_t> numbers) {
    SystemPlay play(system);
    const std::size_t per =
        system.sessionSpins ? static_cast<std::size_t>(*system.sessionSpins) : numbers.size();
    for (std::size_t from = 0; from < numbers.size(); from += per) {
        const std::size_t to = std::min(numbers.size(), from + per);
        for (std::size_t i = from; i < to; ++i) play.spin(numbers[i]);
        play.endSession();
    }
    return play.figures();
}

}  // namespace zandolor::systems
