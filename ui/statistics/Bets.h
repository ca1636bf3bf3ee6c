#pragma once

// The bets of the coming spin in the window "Statistik": the line that says why the main
// window's grid is empty while the fictitious-loss gate hides the bets, and the tab "Sätze" with
// each number bet and the games that proposed it.

#include <QLabel>
#include <QString>
#include <QWidget>

#include "core/MainWindowLogic.h"

class QTableWidget;

namespace zandolor::ui {

// "Die Sätze sind verdeckt, bis Saldo Neu höchstens N ist (Fiktiver Verlust)" while the gate
// hides the bets, with the threshold as N; hidden while it is open.
class HiddenBetsLine : public QLabel {
    Q_OBJECT

  public:
    HiddenBetsLine();
    void follow(const MainWindowLogic& play);
};

// The tab "Sätze": a sentence on the coming spin's bets and a table of its numbers, each with the
// games that proposed it and whether the grid shows it.
class BetsBox : public QWidget {
    Q_OBJECT

  public:
    BetsBox();
    void follow(const MainWindowLogic& play);

  private:
    QLabel* summary_;
    QTableWidget* table_;
};

// The texts, for the tests too.
QString hiddenBetsText(const PlayState& state);  // empty while the gate is open
QString betsSummaryText(const MainWindowLogic& play);

}  // namespace zandolor::ui
