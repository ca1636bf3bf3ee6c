#pragma once

#include "ui/FieldDialog.h"

namespace zandolor::gui {

// The dialog "Fiktiver Verlust" (TForm11): the balance from which the bets are shown.
class Form11Dialog : public FieldDialog {
  public:
    explicit Form11Dialog(QWidget* parent);
};

}  // namespace zandolor::gui
