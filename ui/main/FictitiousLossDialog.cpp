/*
 * Supplies the caption, geometry and text lines of one input dialog, while the field, the button
 * and their signals come from the base class.
 */
#include "ui/main/FieldDialog.h"

namespace zandolor::ui {

FictitiousLossDialog::FictitiousLossDialog(QWidget* parent)
    : FieldDialog(parent, "TForm11", "Fiktiver Verlust", QSize(205, 195), QPoint(720, 4),
                  QRect(72, 88, 41, 21), QRect(56, 118, 75, 25)) {
    addLine("Hier können Sie einen fiktiven Verlust", 8, 8);
    addLine("eingeben. Erst wenn dieser erreicht", 8, 24);
    addLine("ist, beginnt das Programm, die  Sätze", 8, 40);
    addLine("anzuzeigen. ", 8, 56);
    addLine("Endsaldo eingeben, ab wann gespielt", 8, 72);
    // Stands left of the field, which begins at x 72.
    addLine("werden soll:", 8, 92);
}

}  // namespace zandolor::ui
