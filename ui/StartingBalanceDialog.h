#pragma once

#include "ui/FieldDialog.h"

namespace zandolor::ui {

// The dialog "Anfangssaldo" (TForm2): the starting balance.
class StartingBalanceDialog : public FieldDialog {
  public:
    explicit StartingBalanceDialog(QWidget* parent);
};

}  // namespace zandolor::ui
