/*
 * Defines the fonts of the user interface in one place; each is a bold or regular sans-serif face
 * from a list of families.
 */
#include "ui/Fonts.h"

#include <QStringList>

namespace zandolor::ui {

namespace {

QFont sansSerif(const QStringList& families, int pixelSize, bool bold) {
    QFont f;
    // Qt tries the families in order; the style hint guides the choice when none is installed.
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    // Pixels, unlike points, do not scale with the screen's DPI setting.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

const QStringList& msSansSerif() {
    static const QStringList families{"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"};
    return families;
}

}  // namespace

QFont windowFont() {
    return sansSerif(msSansSerif(), 11, false);
}

QFont boldWindowFont() {
    return sansSerif(msSansSerif(), 11, true);
}

QFont gridFont() {
    return sansSerif({"Arial", "Liberation Sans", "DejaVu Sans"}, 16, true);
}

QFont counterFont() {
    return sansSerif(msSansSerif(), 13, true);
}

}  // namespace zandolor::ui
