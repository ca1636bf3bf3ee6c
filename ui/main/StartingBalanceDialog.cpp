#include "ui/main/FieldDialog.h"

namespace zandolor::ui {

StartingBalanceDialog::StartingBalanceDialog(QWidget* parent)
    : FieldDialog(parent, "TForm2", "Anfangssaldo", QSize(233, 127), QPoint(717, 4),
                  QRect(48, 24, 121, 21), QRect(72, 56, 75, 25)) {
    addLine("Bitte geben Sie hier Ihren Anfangssaldo ein:", 8, 8);
}

}  // namespace zandolor::ui
