#pragma once

#include "core/MainWindowModel.h"

namespace zandolor {

// The role names of the main window's elements that the code reaches by name. The designer
// names (Label36, ...) stay the names of record: objectNames, snapshot keys of the replay tool.
// The grid cells, the seven slots, the permanence column and the sleepers' side labels are
// reached by number through cellElement, siebenerSlot, columnSlot and restantenLabel.

// Controls
inline constexpr El EntryField = El::Edit1;          // beside "Eingabe" (Label1)
inline constexpr El OkButton = El::Button1;          // "OK"
inline constexpr El StayOnTopButton = El::Button2;   // "Vordergrund"
inline constexpr El NormalBandButton = El::Button3;  // "Hintergrund"
inline constexpr El ResetButton = El::Button4;       // "Reset"
inline constexpr El TwinsButton = El::Button43;      // "43 Zwillinge setzen"
inline constexpr El ColumnPanel = El::Panel1;        // the permanence column, Label2 to Label13
inline constexpr El GridPanel = El::Panel4;          // the number grid and the spin counter

// The four check boxes (see core/Game.h for which game each one switches on)
inline constexpr El DistinctRunBox = El::CheckBox1;            // "Zandolor"
inline constexpr El WaitForFictitiousLossBox = El::CheckBox2;  // "Fiktiven Verlust abwarten"
inline constexpr El SleepersBox = El::CheckBox3;               // "Restanten setzen"
inline constexpr El FavouritesBox = El::CheckBox4;             // "Favoriten setzen"

// Figures and lines
inline constexpr El StakeShown = El::Label32;            // beside "Einsatz Coup:" (Label16)
inline constexpr El WinShown = El::Label39;              // beside "Gewinn:" (Label24)
inline constexpr El StartingBalanceShown = El::Label30;  // beside "Anfangssaldo:" (Label28)
inline constexpr El BalanceShown = El::Label36;          // beside "Saldo Neu:" (Label34)
inline constexpr El SpinCounter = El::Label99;           // beside "Coup:" (Label98)
inline constexpr El SpinCounterCaption = El::Label98;    // "Coup:"
inline constexpr El DateLine = El::Label80;              // today's date

// The German words of the play state (core/PlayState.h) and of the games, as the captions of
// the window and the players at the table say them:
//   Permanenz          the results in the order they fell, newest first (the distinct-run
//                      game's history, 50 kept)
//   PermanenzAnzeige   the twelve newest results that the permanence column shows
//   PermanenzRestanten the sleepers game's history of the 80 newest results
//   PermanenzFavoriten the favourites game's history of the 24 newest results
//   Satzliste          the bet list: the numbers bet on the coming spin
//   Satzanzeige        the bet grid, laid out like the table (cells Label40 to Label76)
//   Siebenerliste      the seven numbers of the distinct run (the hidden Label17 to Label23)
//   Satzsignal         the distinct-run game's signal to bet
//   CoupZaehler        the spins ("Coups") since the start sequence
//   EinsatzCoup        the stake of the coming spin, one piece per number bet
//   Gewinn             the win of the spin just entered (36 pieces for a hit)
//   Gesamteinsatz      stakes minus wins over the session
//   Anfangssaldo       the starting balance
//   SaldoNeu           the current balance ("Saldo Neu")
//   FiktivEndsaldo     the fictitious loss: bets are shown only at or below this balance
//   Restanten          the sleepers: numbers that have not fallen among the 80 newest results
//   Favoriten          the favourites game: it bets the twins among the 24 newest results
//   Zwillinge          twins: numbers that fell exactly twice among the 24 newest results
//                      (FavoritenZaehler reads 2); "43 Zwillinge setzen" puts them on the grid
//   Stücke             pieces, the unit of every stake, win and balance

}  // namespace zandolor
