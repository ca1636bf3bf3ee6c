#pragma once

#include "ui/common/PlainDialog.h"

namespace zandolor::ui {

// The quit dialog "Beenden?" (TForm4). "Beenden" asks to end the program; "Weiterspielen" and
// the close box only close the dialog.
class QuitDialog : public PlainDialog {
    Q_OBJECT

  public:
    explicit QuitDialog(QWidget* parent);

    // Opens the dialog modally with the focus on "Beenden".
    int exec() override;

  Q_SIGNALS:
    void quitRequested();

  private:
    QPushButton* quit_;
};

}  // namespace zandolor::ui
