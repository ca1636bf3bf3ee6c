#pragma once

#include "core/Dialogs.h"
#include "core/MainWindowModel.h"
#include "core/PlayState.h"
#include "core/WindowSystem.h"

namespace zandolor {

// The main window's logic: the play state, the model of the window, the two dialogs with a
// field, and every command and step, each a parameterless member named after its handler.
// The steps are defined in the source file of the subsystem they belong to.
class TForm1 {
  public:
    explicit TForm1(WindowSystem& windowSystem);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    PlayState st;
    MainWindowModel ui;
    TForm2 Form2{*this};
    TForm11 Form11{*this};
    WindowSystem& ws;

    // --- Commands the player reaches -------------------------------------------------------
    void FormActivate();                // start sequence; runs at the first activation only
    void Button1Click();                // "OK": the spin pipeline
    void Button4Click();                // "Reset"
    void Button2Click();                // "Vordergrund"
    void Button3Click();                // "Hintergrund"
    void Button43Click();               // "43 Zwillinge setzen"
    void Panel4Click();                 // a click on the bare window, Panel1 or Panel4
    void Anfangssaldoeingeben1Click();  // menu "1. Anfangssaldo eingeben"
    void N2Sp1Click();                  // menu "2. Fiktiven Verlust festlegen"
    void Beenden1Click();               // menu "Beenden"
    void Info2Click();                  // menu "Info"

    bool started() const { return started_; }

    // --- Steps of the spin pipeline, in their order ----------------------------------------
    void Button15Click();  // "15 Gewinn zurücksetzen"
    void Button13Click();  // "13 Labels ausblenden"
    void Button16Click();  // "16 Zähler weiter"
    void Button17Click();  // "17 Focus in Eingabefeld"
    void Button18Click();  // "18 Zahl 1 ermitteln" (throws EConvertError)
    void Button24Click();  // "24 Gewinnermittlung"
    void Button19Click();  // "19 Gesamteinsatz errechnen"
    void Button20Click();  // "20 Endsaldo errechnen"
    void Button37Click();  // "37 bei Gewinnzurück auf 5"
    void Button36Click();  // "36 Stop bei 8 Zahlen"
    void Button8Click();   // "8  Permanenzverschiebung"
    void Button11Click();  // "11  Permanenzanzeige"
    void Button35Click();  // "35   Abfrage der Spiele"
    void Button7Click();   // "7  Einsatzberechnung"
    void Button14Click();  // "14  Gewinnvorermittlung"
    void Button23Click();  // "23   Edit 1 zurücksetzen"

    // --- Steps the others run ----------------------------------------------------------------
    void Button9Click();   // "9  Vergleich der 7 Zahlen"
    void Button6Click();   // "6   7 er in Satzanzeige"
    void Button39Click();  // "39  Satzsignal Restanten"
    void Button40Click();  // "40 Restanten setzen"
    void Button5Click();   // "5 Zwillinge ermitteln"
    void Button26Click();  // "26 Zahl 5 au 0 setzen"

    // --- The bet grid `Satzanzeige` ------------------------------------------------------------
    bool cellVisible(int n) const { return ui.visible(cellElement(n)); }
    void showCell(int n) { ui.setVisible(cellElement(n), true); }
    void hideAllCells();

  private:
    bool started_ = false;
};

}  // namespace zandolor
