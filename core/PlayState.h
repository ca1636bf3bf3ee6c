#pragma once

#include <array>
#include <cstdint>

#include "core/BetList.h"
#include "core/DistinctRunWindow.h"
#include "core/History.h"
#include "core/NumberMarks.h"
#include "core/Numbers.h"

namespace zandolor {

// The one play state of a session: the four result histories, the bet list, the figures in
// pieces and the games' own values. Every value starts at 0, as at process start; the start
// sequence of the main window brings it into its starting condition. The bet grid
// `Satzanzeige` is the visibility of the cells `Label40` to `Label76` of the window model.
// The histories keep what the games read of them as they change: the distinct-run game's eight
// latest results, the count of each number among the sleepers' 80 and the favourites' 24
// latest results.
struct PlayState {
    History<51, DistinctRunWindow> Permanenz;
    History<13> PermanenzAnzeige;
    History<81, WindowCount<80>> PermanenzRestanten;
    History<51, WindowCount<24>> PermanenzFavoriten;

    // Entry n is n when number n is bet on the coming spin, else KeineZahl.
    BetList Satzliste;

    std::int32_t CoupZaehler = 0;     // "OK" commands since the start sequence
    std::int32_t EinsatzCoup = 0;     // stake of the coming spin
    std::int32_t Gewinn = 0;          // win of the spin just entered: 0 or 36
    std::int32_t Gesamteinsatz = 0;   // stakes minus wins over every spin, never reset
    std::int32_t Anfangssaldo = 0;    // starting balance
    std::int32_t SaldoNeu = 0;        // current balance
    std::int32_t FiktivEndsaldo = 0;  // bets are shown only while SaldoNeu is at or below it

    // Distinct-run game: kept across spins, untouched by the start sequence and "Reset".
    std::int32_t Satzsignal6 = 0;
    std::int32_t Satzsignal7 = 0;
    std::int32_t Satzsignal8 = 0;

    // Sleepers game: 1 for every number among the 80 latest results, and their count.
    NumberMarks<1> RestantenGefallen;
    std::int32_t RestantenSumme = 0;

    // Favourites game: 2 for every twin among the 24 latest results, and the sum.
    NumberMarks<2> FavoritenZaehler;
    std::int32_t FavoritenSumme = 0;

    // Not read by any step: the cells each game marked when the games last played (and the
    // twins of "43 Zwillinge setzen" since), in the order of Game, so that the windows beside the
    // main window can say which game proposed a number (core/BetSources.h).
    std::array<std::uint64_t, 3> MarkedBy{};
};

// Fills every entry of a history with KeineZahl.
template <class H>
void fillKeineZahl(H& history) {
    history.fill(KeineZahl);
}

}  // namespace zandolor
