#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/HeadlessWindowSystem.h"
#include "core/MainWindowLogic.h"
#include "core/PlayerInput.h"
#include "core/WindowSystem.h"

namespace zandolor::test {

// The tests' window system: the core's headless one, which records every request. A modal
// dialog runs `answerDialog` (if set) while it is "open", the way a player would act in it.
using RecordingWindowSystem = HeadlessWindowSystem;

inline constexpr std::int32_t K = KeineZahl;

// A started main window with its recording window system, driven through its player input.
struct Session {
    RecordingWindowSystem windowSystem;
    PlayerInput input{windowSystem};
    MainWindowLogic& form = input.logic();

    Session() {
        windowSystem.date = "15.12.2026";
        input.start();
    }

    // Types the text into the entry field and runs "OK".
    void spin(const std::string& text) { input.apply(PlayerAction::spin(text)); }
    void spins(const std::vector<int>& results) {
        for (int r : results) spin(std::to_string(r));
    }
    void spins(std::initializer_list<int> results) { spins(std::vector<int>(results)); }

    // Ticks exactly the given game check boxes (CheckBox1 "Zandolor", CheckBox3 "Restanten
    // setzen", CheckBox4 "Favoriten setzen").
    void games(bool zandolor, bool restanten, bool favoriten) {
        input.apply(PlayerAction::check(gameBox(Game::DistinctRun), zandolor));
        input.apply(PlayerAction::check(gameBox(Game::Sleepers), restanten));
        input.apply(PlayerAction::check(gameBox(Game::Favourites), favoriten));
    }

    std::vector<int> visibleCells() const {
        std::vector<int> v;
        for (int n = 0; n < NumberCount; ++n)
            if (form.cellVisible(n)) v.push_back(n);
        return v;
    }
    // The numbers that the bet list holds (entries other than KeineZahl), ascending.
    std::vector<int> betList() const {
        std::vector<int> v;
        for (std::int32_t e : form.state.Satzliste)
            if (e != KeineZahl) v.push_back(e);
        return v;
    }
    // The texts of the seven `Siebenerliste` slots.
    std::vector<std::string> siebenerliste() const {
        std::vector<std::string> v;
        for (int k = 1; k <= 7; ++k) v.emplace_back(form.window.text(siebenerSlot(k)));
        return v;
    }
    std::string text(El e) const { return std::string(form.window.text(e)); }
};

// The first `count` entries of a history.
template <class H>
std::vector<std::int32_t> head(const H& h, std::size_t count) {
    std::vector<std::int32_t> v;
    for (std::size_t i = 0; i < count; ++i) v.push_back(h[i]);
    return v;
}

}  // namespace zandolor::test
