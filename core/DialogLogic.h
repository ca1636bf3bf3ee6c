#pragma once

#include <string>

namespace zandolor {

class MainWindowLogic;

// The dialog TForm2 "Anfangssaldo": one field for the starting balance.
class StartingBalanceLogic {
  public:
    explicit StartingBalanceLogic(MainWindowLogic& main) : main_(main) {}

    std::string field = "1000";  // Edit1

    // FormActivate: runs each time the dialog opens; focus into the field.
    void activate();
    // Button1Click "OK": takes the field as starting balance and closes the dialog; a rejected text
    // shows the error box and leaves the dialog open and every figure as it was.
    void confirm();

  private:
    MainWindowLogic& main_;
};

// The dialog TForm11 "Fiktiver Verlust": one field for the fictitious-loss threshold.
class FictitiousLossLogic {
  public:
    explicit FictitiousLossLogic(MainWindowLogic& main) : main_(main) {}

    std::string field = "1000000";  // Edit1

    // Button1Click "OK": takes the field as threshold, closes the dialog and asks for the focus in
    // the main window's entry field; a rejected text shows the error box and changes nothing.
    void confirm();

  private:
    MainWindowLogic& main_;
};

}  // namespace zandolor
