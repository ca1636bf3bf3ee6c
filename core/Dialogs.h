#pragma once

#include <string>

namespace zandolor {

class TForm1;

// The dialog "Anfangssaldo": one field for the starting balance.
class TForm2 {
  public:
    explicit TForm2(TForm1& main) : main_(main) {}

    std::string Edit1 = "1000";

    // Runs each time the dialog opens: focus into the field.
    void FormActivate();
    // "OK": takes the field as starting balance and closes the dialog; a rejected text shows
    // the error box and leaves the dialog open and every figure as it was.
    void Button1Click();

  private:
    TForm1& main_;
};

// The dialog "Fiktiver Verlust": one field for the fictitious-loss threshold.
class TForm11 {
  public:
    explicit TForm11(TForm1& main) : main_(main) {}

    std::string Edit1 = "1000000";

    // "OK": takes the field as threshold, closes the dialog and asks for the focus in the main
    // window's entry field; a rejected text shows the error box and changes nothing.
    void Button1Click();

  private:
    TForm1& main_;
};

}  // namespace zandolor
