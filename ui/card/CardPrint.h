#pragma once

// The permanence card on paper: its pages drawn onto a printer or a PDF writer (A4, the coups
// of as many pages as the evening needs, each page numbered with its coups), and the PDF file
// written whole or not at all.

#include <QString>
#include <cstdint>
#include <vector>

#include "ui/card/CardPainter.h"

class QPagedPaintDevice;

namespace zandolor::ui {

// What goes onto the card.
struct CardContent {
    std::vector<std::int32_t> spins;
    std::vector<std::int32_t> balances;  // one per spin
    bool withBalances = false;
    CardHeading heading;
};

// Draws every page of the card onto `device` (a QPrinter or a QPdfWriter). Empty when done,
// else why not, in German.
QString paintCard(QPagedPaintDevice& device, const CardContent& content);

// The card as a PDF file at `file`, written whole or not at all. Empty when done, else why not,
// in German.
QString writeCardPdf(const QString& file, const CardContent& content);

}  // namespace zandolor::ui
