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
inline constexpr El EntryPanel = El::Panel1;         // the panel round the entry field
inline constexpr El BackgroundPanel = El::Panel4;    // the panel under the figures

// The four check boxes (see core/Game.h for which game each one switches on)
inline constexpr El ZandolorBox = El::CheckBox1;               // "Zandolor"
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

}  // namespace zandolor
