#include "ui/common/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <optional>

namespace zandolor::ui {

namespace {

// Measured against the design ("Label80" 38 pixels wide, bold "Eingabe" 47, lines 13 high):
// the 11-pixel cuts of the sans-serif faces are wider than the design's bitmap face, so that
// "Favoriten setzen" no longer fits its check box; at 10 pixels they fit, and the condensed
// DejaVu comes closest in bold widths and line height. ui_font_choice_tests prints the table.
constexpr Face kCandidates[] = {
    {"MS Sans Serif", 11},
    {"DejaVu Sans Condensed", 10},
    {"Liberation Sans", 10},
    {"DejaVu Sans", 9},
};

// Narrow cuts for a caption that is wider than its control in the window face.
constexpr const char* kNarrowFamilies[] = {"Liberation Sans Narrow", "DejaVu Sans Condensed",
                                           "Nimbus Sans Narrow"};

std::optional<Face>& chosen() {
    static std::optional<Face> face;
    return face;
}

QFont font(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

}  // namespace

std::span<const Face> windowFaceCandidates() {
    return kCandidates;
}

Face windowFace() {
    if (!chosen()) {
        chosen() = kCandidates[std::size(kCandidates) - 1];
        for (const Face& f : kCandidates) {
            if (QFontDatabase::hasFamily(f.family)) {
                chosen() = f;
                break;
            }
        }
    }
    return *chosen();
}

void useWindowFace(Face face) {
    chosen() = face;
}

QFont windowFont() {
    return font(windowFace().family, windowFace().pixelSize, false);
}

QFont boldWindowFont() {
    return font(windowFace().family, windowFace().pixelSize, true);
}

QFont gridFont() {
    QFont f = font("Arial", 16, true);
    f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
    return f;
}

QFont counterFont() {
    return font(windowFace().family, 13, true);
}

QFont captionFont(const QString& caption, int width) {
    const QFont base = windowFont();
    if (QFontMetrics(base).horizontalAdvance(caption) <= width) return base;
    QFont last = base;
    for (int px = windowFace().pixelSize; px >= 8; --px) {
        for (const char* family : kNarrowFamilies) {
            if (!QFontDatabase::hasFamily(family)) continue;
            last = font(family, px, false);
            if (QFontMetrics(last).horizontalAdvance(caption) <= width) return last;
        }
    }
    return last;
}

}  // namespace zandolor::ui
