#pragma once

// The colours of the charts drawn as SVG (the evaluation window, its report and the command
// line's --chart files), in one place: from the palette of Okabe and Ito, which readers with a
// red–green colour blindness tell apart, and none of them the table's red or black, which mark
// the numbers.

namespace zandolor::figures::colours {

inline constexpr const char* Figure = "#0072B2";       // blue: what was played or counted
inline constexpr const char* FigureLight = "#A6CBE3";  // the same, as an area
inline constexpr const char* FigureDark = "#00466E";   // the same, as a marker on it
inline constexpr const char* Reference = "#E69F00";    // orange: what a fair wheel gives
inline constexpr const char* ReferenceLight = "#FBE7BE";
inline constexpr const char* ReferenceText = "#8A5F00";  // orange dark enough for text
inline constexpr const char* Neutral = "#777777";        // the starting balance, guides

// The ends of the scale of a deviation: fewer than a fair wheel gives (blue), more (orange).
inline constexpr int Fewer[3] = {0x00, 0x72, 0xB2};
inline constexpr int More[3] = {0xE6, 0x9F, 0x00};

}  // namespace zandolor::figures::colours
