#pragma once

#include "core/DialogLogic.h"
#include "core/MainWindowModel.h"
#include "core/PlayState.h"
#include "core/WindowSystem.h"

namespace zandolor {

struct GameRow;  // core/Game.h

// The logic of the main window TForm1: the play state, the model of the window, the two
// dialogs with a field, and every command and step, each a parameterless member named after
// its handler. Front ends reach it through PlayerInput.
// The steps are defined in the source file of the subsystem they belong to.
//
// Branch-free: the steps that look at every number of the table (the games, the stake, the
// colours of the column, the grid) decide by arithmetic and lookups, not by branches on the
// results. Which way such a branch goes follows the spins, which are random, so no branch
// predictor guesses it and every wrong guess costs a pipeline flush. The places marked
// "branch-free" (here and in MainWindowModel) follow this.
//
// Label texts: the games hand their chosen numbers on through the texts of labels of the main
// window (the hidden `Siebenerliste`, the sleepers' side column) and the next step reads those
// texts back, rather than a number array. The labels are part of the window model that the
// front end draws and the replay tool prints, so a step acts on exactly what the window shows,
// stale texts included (a label keeps its text until a step writes it again), as the window of
// record does.
class MainWindowLogic {
  public:
    explicit MainWindowLogic(WindowSystem& system);
    MainWindowLogic(const MainWindowLogic&) = delete;
    MainWindowLogic& operator=(const MainWindowLogic&) = delete;

    PlayState state;
    MainWindowModel window;
    StartingBalanceLogic startingBalanceDialog{*this};
    FictitiousLossLogic fictitiousLossDialog{*this};
    WindowSystem& windowSystem;

    // --- Commands the player reaches (the designer's handler in the comment) -----------------
    void start();                // FormActivate: start sequence, at the first activation only
    void spin();                 // Button1Click "OK": one spin through the steps below
    void reset();                // Button4Click "Reset"
    void stayOnTop();            // Button2Click "Vordergrund"
    void normalBand();           // Button3Click "Hintergrund"
    void setTwins();             // Button43Click "43 Zwillinge setzen"
    void focusEntry();           // Panel4Click: a click on the bare window, Panel1 or Panel4
    void openStartingBalance();  // Anfangssaldoeingeben1Click: menu "1. Anfangssaldo eingeben"
    void openFictitiousLoss();   // N2Sp1Click: menu "2. Fiktiven Verlust festlegen"
    void openQuit();             // Beenden1Click: menu "Beenden"
    void openAbout();            // Info2Click: menu "Info"

    bool started() const { return started_; }
    // Takes over everything of `other`'s play: the play state, the window model and the dialogs'
    // fields (a play rebuilt from a session's lines continues from a copy of another).
    void copyPlayFrom(const MainWindowLogic& other);

    // --- Steps of "OK", in their order ------------------------------------------------------
    void clearWin();               // Button15Click "15 Gewinn zurücksetzen"
    void clearBets();              // Button13Click "13 Labels ausblenden"
    void countSpin();              // Button16Click "16 Zähler weiter"
    void keepFocusInEntry();       // Button17Click "17 Focus in Eingabefeld"
    void readEntry();              // Button18Click "18 Zahl 1 ermitteln" (throws EConvertError)
    void settleWin();              // Button24Click "24 Gewinnermittlung"
    void addStakeToTotal();        // Button19Click "19 Gesamteinsatz errechnen"
    void computeBalance();         // Button20Click "20 Endsaldo errechnen"
    void applyAfterHitRules();     // Button37Click "37 bei Gewinnzurück auf 5"
    void stopAfterEightNumbers();  // Button36Click "36 Stop bei 8 Zahlen"
    void shiftHistories();         // Button8Click "8  Permanenzverschiebung"
    void showPermanenceColumn();   // Button11Click "11  Permanenzanzeige"
    void playChosenGames();        // Button35Click "35   Abfrage der Spiele"
    void countStake();             // Button7Click "7  Einsatzberechnung"
    void writeBets();              // Button14Click "14  Gewinnvorermittlung"
    void clearEntry();             // Button23Click "23   Edit 1 zurücksetzen"

    // --- Steps the others run ----------------------------------------------------------------
    void playDistinctRun();       // Button9Click "9  Vergleich der 7 Zahlen"
    void showSevenInGrid();       // Button6Click "6   7 er in Satzanzeige"
    void signalSleepers();        // Button39Click "39  Satzsignal Restanten"
    void betSleepers();           // Button40Click "40 Restanten setzen"
    void findTwins();             // Button5Click "5 Zwillinge ermitteln"
    void cutDistinctRunToFive();  // Button26Click "26 Zahl 5 au 0 setzen"
    // One chosen game's step, its marks kept in PlayState::MarkedBy.
    void playMarking(const GameRow& g);

    // --- The bet grid `Satzanzeige` ------------------------------------------------------------
    bool cellVisible(int n) const { return ((window.cells() >> n) & 1u) != 0; }
    void showCell(int n) { showCells(std::uint64_t{1} << n); }
    // Shows the cells of the numbers in `numbers` and leaves the others as they are.
    void showCells(std::uint64_t numbers) { window.setCells(window.cells() | numbers); }
    void hideAllCells() { window.setCells(0); }

  private:
    bool started_ = false;
};

}  // namespace zandolor
