#pragma once

#include <QFont>
#include <span>

namespace zandolor::ui {

// A face at a pixel size.
struct Face {
    const char* family;
    int pixelSize;
};

// The faces that may stand in for the windows' 8-point "MS Sans Serif" (11 pixels), best
// first: each at the pixel size whose widths come closest to the designed ones while every
// designed text still fits its control (measured by ui_font_choice_tests, which prints the
// figures). The first face that is installed is used.
std::span<const Face> windowFaceCandidates();
// The face in use: the first installed candidate, or the one `useWindowFace` set.
Face windowFace();
// Draws every window created from now on with this face (for measuring the candidates).
void useWindowFace(Face face);

// The window face: the font of every window and of most labels.
QFont windowFont();
// The window font in bold at its own height.
QFont boldWindowFont();
// Bold "Arial" 12 points (16 pixels): the cells of the bet grid.
QFont gridFont();
// Bold, 13 pixels, in the window face's family: the spin-counter strip ("MS Sans Serif" 10
// points as designed).
QFont counterFont();
// The font for a caption that must fit `width` pixels: the window font when the caption fits
// in it, else the largest narrow cut at most as large that fits (the smallest one tried if
// none does).
QFont captionFont(const QString& caption, int width);

}  // namespace zandolor::ui
