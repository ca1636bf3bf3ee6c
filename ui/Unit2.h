#pragma once

#include "ui/FieldDialog.h"

namespace zandolor::gui {

// The dialog "Anfangssaldo" (TForm2): the starting balance.
class Form2Dialog : public FieldDialog {
  public:
    explicit Form2Dialog(QWidget* parent);
};

}  // namespace zandolor::gui
