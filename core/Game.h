#pragma once

// The games the player can switch on, in one table: what each is called on the command line and
// in JSON, its German title, the check box of the main window that switches it on, and the step
// of the spin that writes its bets. Everything that lists the games (the game sets, the columns
// of the back-test, the command line's --games, the evaluation window's check boxes, the order in
// which a spin plays them) reads this table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Glossary.h"
#include "core/MainWindowLogic.h"
#include "core/MainWindowModel.h"

namespace zandolor {

enum class Game : std::uint8_t { DistinctRun, Sleepers, Favourites };

struct GameRow {
    Game game;
    std::string_view key;    // on the command line and as JSON key
    std::string_view title;  // the caption of its check box, of its columns and charts
    int boxNumber;           // its check box N of the main window, as the replay script names it
    El box;
    void (MainWindowLogic::*play)();  // the step that writes its bets when its box is ticked
    int playRank;                     // when a spin plays it: 0 first
};

// In the order of Game, which is the order of the columns and keys of every output.
inline constexpr std::array<GameRow, 3> GameTable = {{
    {Game::DistinctRun, "zandolor", "Zandolor", 1, DistinctRunBox,
     &MainWindowLogic::playDistinctRun, 1},
    {Game::Sleepers, "restanten", "Restanten", 3, SleepersBox, &MainWindowLogic::signalSleepers, 0},
    {Game::Favourites, "favoriten", "Favoriten", 4, FavouritesBox, &MainWindowLogic::findTwins, 2},
}};
inline constexpr std::size_t GameCount = GameTable.size();
static_assert(
    [] {
        int ranks = 0;
        for (std::size_t i = 0; i < GameCount; ++i) {
            if (static_cast<std::size_t>(GameTable[i].game) != i) return false;
            ranks |= 1 << GameTable[i].playRank;
        }
        return ranks == (1 << GameCount) - 1;
    }(),
    "the game table is in the order of Game and its play ranks are 0 to GameCount - 1");

constexpr const GameRow& gameRow(Game g) {
    return GameTable[static_cast<std::size_t>(g)];
}

inline constexpr std::array<Game, GameCount> AllGames = [] {
    std::array<Game, GameCount> games{};
    for (std::size_t i = 0; i < GameCount; ++i) games[i] = GameTable[i].game;
    return games;
}();

// The check boxes of the main window by their number N (1 to 4), as the replay script names
// them: 1 "Zandolor", 2 "Fiktiven Verlust abwarten", 3 "Restanten setzen", 4 "Favoriten setzen".
inline constexpr int CheckBoxCount = 4;
inline constexpr int WaitForFictitiousLossBoxNumber = 2;
inline constexpr std::array<El, CheckBoxCount> CheckBoxes = {
    DistinctRunBox, WaitForFictitiousLossBox, SleepersBox, FavouritesBox};

// The number of the check box that switches the game on: 1, 3 or 4.
constexpr int gameBox(Game g) {
    return gameRow(g).boxNumber;
}

// Check box number n (1 to 4).
constexpr El checkBox(int n) {
    return CheckBoxes[static_cast<std::size_t>(n - 1)];
}

// The check box that switches the game on.
constexpr El gameCheckBox(Game g) {
    return gameRow(g).box;
}

}  // namespace zandolor
