#pragma once

// The colours of the charts of every window beside the main window, in one place: the bars in
// one blue, the fair expectation and its band in dark grey (solid and dashed), a second series
// in orange, and a blue-white-orange scale for deviations. None is the table's red or black,
// and blue against orange stays apart with red-green colour blindness. They are the colours of
// the charts drawn as SVG (lib/figures/ChartColours.h), so that every window and the report
// show a count, a balance or a deviation in the same colour.

#include <QColor>
#include <algorithm>
#include <cmath>

#include "lib/figures/ChartColours.h"

namespace zandolor::ui {

inline const QColor BarColour(figures::colours::Figure);        // counts, balances, a first series
inline const QColor SecondColour(figures::colours::Reference);  // a second series beside the bars
inline const QColor ExpectationColour(40, 40, 40);  // the fair expectation (solid), its band
// A deviation of -3 and below, and of +3 and above.
inline const QColor BelowColour(figures::colours::Fewer[0], figures::colours::Fewer[1],
                                figures::colours::Fewer[2]);
inline const QColor AboveColour(figures::colours::More[0], figures::colours::More[1],
                                figures::colours::More[2]);

// The deviation scale reaches its full colour at this |z|.
inline constexpr double FullDeviation = 3.0;

// The colour of a deviation z: white at 0, full orange at +3 and above, full blue at -3 and
// below.
inline QColor deviationColour(double z) {
    const double t = std::clamp(std::abs(z) / FullDeviation, 0.0, 1.0);
    const QColor& full = z >= 0 ? AboveColour : BelowColour;
    const auto mix = [t](int c) { return static_cast<int>(std::lround(255 + (c - 255) * t)); };
    return QColor(mix(full.red()), mix(full.green()), mix(full.blue()));
}

// Black or white, whichever reads better on `background` (by its relative luminance).
inline QColor textColourOn(const QColor& background) {
    const auto linear = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * linear(background.red()) + 0.7152 * linear(background.green()) +
                     0.0722 * linear(background.blue());
    // The luminance at which black and white have the same contrast.
    return l > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace zandolor::ui
