#pragma once

#include "ui/common/PlainDialog.h"

namespace zandolor::ui {

// The about box "Zandolor 3.0" (TForm10).
class AboutBox : public PlainDialog {
  public:
    explicit AboutBox(QWidget* parent);

    // Opens the box modally with the focus on "Schließen".
    int exec() override;

  private:
    QPushButton* close_;
};

}  // namespace zandolor::ui
