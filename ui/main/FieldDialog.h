#pragma once

#include "ui/common/PlainDialog.h"

class QLineEdit;

namespace zandolor::ui {

// A dialog with one input field (the two below are its kinds) `Edit1` and the push button `Button1`
// "OK". The texts are placed by the concrete dialog; the field's text belongs to the play core,
// which the dialog tells of every edit and of "OK".
class FieldDialog : public PlainDialog {
    Q_OBJECT

  public:
    FieldDialog(QWidget* parent, const char* name, const QString& caption, QSize outerSize,
                QPoint position, QRect fieldGeometry, QRect okGeometry);

    QLineEdit* field() const { return field_; }
    QPushButton* okButton() const { return ok_; }
    // Shows the text the play core holds for the field.
    void load(const QString& text);

  Q_SIGNALS:
    void edited(const QString& text);
    void okClicked();

  protected:
    // A line of text at (x, y), as wide as it needs.
    void addLine(const QString& text, int x, int y);

  private:
    QLineEdit* field_;
    QPushButton* ok_;
};

// The dialog "Anfangssaldo" (TForm2): the starting balance.
class StartingBalanceDialog : public FieldDialog {
  public:
    explicit StartingBalanceDialog(QWidget* parent);
};

// The dialog "Fiktiver Verlust" (TForm11): the balance from which the bets are shown.
class FictitiousLossDialog : public FieldDialog {
  public:
    explicit FictitiousLossDialog(QWidget* parent);
};

}  // namespace zandolor::ui
