#pragma once

#include <string>

namespace zandolor {

class MainWindowLogic;

// The dialog TForm2 "Anfangssaldo": one field for the starting balance.
class StartingBalanceDialog {
  public:
    explicit StartingBalanceDialog(MainWindowLogic& main) : main_(main) {}

    std::string Edit1 = "1000";

    // Runs each time the dialog opens: focus into the field.
    void FormActivate();
    // "OK": takes the field as starting balance and closes the dialog; a rejected text shows
    // the error box and leaves the dialog open and every figure as it was.
    void Button1Click();

  private:
    MainWindowLogic& main_;
};

// The dialog TForm11 "Fiktiver Verlust": one field for the fictitious-loss threshold.
class FictitiousLossDialog {
  public:
    explicit FictitiousLossDialog(MainWindowLogic& main) : main_(main) {}

    std::string Edit1 = "1000000";

    // "OK": takes the field as threshold, closes the dialog and asks for the focus in the main
    // window's entry field; a rejected text shows the error box and changes nothing.
    void Button1Click();

  private:
    MainWindowLogic& main_;
};

}  // namespace zandolor
