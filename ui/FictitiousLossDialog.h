#pragma once

#include "ui/FieldDialog.h"

namespace zandolor::ui {

// The dialog "Fiktiver Verlust" (TForm11): the balance from which the bets are shown.
class FictitiousLossDialog : public FieldDialog {
  public:
    explicit FictitiousLossDialog(QWidget* parent);
};

}  // namespace zandolor::ui
