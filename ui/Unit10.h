#pragma once

#include "ui/PlainDialog.h"

namespace zandolor::gui {

// The about box "Zandolor 3.0" (TForm10).
class Form10Dialog : public PlainDialog {
  public:
    explicit Form10Dialog(QWidget* parent);

    // Opens the box modally with the focus on "Schließen".
    int exec() override;

  private:
    QPushButton* close_;
};

}  // namespace zandolor::gui
