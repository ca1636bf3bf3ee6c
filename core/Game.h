#pragma once

#include <array>
#include <cstdint>

#include "core/Glossary.h"
#include "core/MainWindowModel.h"

namespace zandolor {

// The three games the player can switch on, each by its check box of the main window.
enum class Game : std::uint8_t { Zandolor, Restanten, Favoriten };

inline constexpr std::array<Game, 3> AllGames = {Game::Zandolor, Game::Restanten, Game::Favoriten};

// The check boxes of the main window by their number N (1 to 4), as the replay script names
// them: 1 "Zandolor", 2 "Fiktiven Verlust abwarten", 3 "Restanten setzen", 4 "Favoriten setzen".
inline constexpr int CheckBoxCount = 4;
inline constexpr int WaitForFictitiousLossBoxNumber = 2;
inline constexpr std::array<El, CheckBoxCount> CheckBoxes = {ZandolorBox, WaitForFictitiousLossBox,
                                                             SleepersBox, FavouritesBox};

// The number of the check box that switches the game on: 1, 3 or 4.
constexpr int gameBox(Game g) {
    constexpr std::array<int, 3> boxes = {1, 3, 4};
    return boxes[static_cast<std::size_t>(g)];
}

// Check box number n (1 to 4).
constexpr El checkBox(int n) {
    return CheckBoxes[static_cast<std::size_t>(n - 1)];
}

// The check box that switches the game on.
constexpr El gameCheckBox(Game g) {
    return checkBox(gameBox(g));
}

}  // namespace zandolor
