#pragma once

#include <QFutureWatcher>
#include <array>
#include <cstdint>
#include <vector>

#include "core/MainWindowLogic.h"
#include "lib/analyse/MonteCarlo.h"
#include "lib/analyse/SessionFigures.h"
#include "session/SessionSpins.h"
#include "session/UndoLog.h"
#include "ui/modules/StatisticsView.h"

class QLabel;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace zandolor::ui {

class NumbersChart;
class WheelRing;
class BalanceChart;
class FavourableBox;
class DistanceBox;
class PlannerForm;
class SequentialBox;
class DetailsPart;
class HiddenBetsLine;
class BetsBox;

// The window "Statistik": the spins of the session in effect against a fair wheel, each finding
// in a player's words with the exact figures of zandolor-replay --analyse in a collapsed part
// "Einzelheiten", and the balance over the coups. A window of its own
// beside the main window; it keeps its place and size between starts.
class StatisticsWindow : public StatisticsView {
    Q_OBJECT

  public:
    StatisticsWindow();
    ~StatisticsWindow() override;

    // The session's lines in effect and the play after them: the window shows them.
    void follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play) override;
    void placeBeside(QWidget& main) override;

    const SessionSpins& feed() const { return feed_; }
    const analyse::SessionFigures& figures() const { return figures_; }
    // The hottest arc's p-value from the Monte-Carlo replicates (as zandolor-replay --analyse
    // computes it); negative while it is being computed or without enough spins.
    double arcPValue() const { return arcP_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildLayout();
    QTabWidget* buildTabs();
    QWidget* buildOverview();
    void showPlainTexts();
    void showFigures();
    void showTexts();
    void fillDivisions();
    void fillAbsences();
    void startArcReplicates();
    void arcReplicatesDone();

    SessionSpins feed_;
    analyse::SessionFigures figures_;
    double arcP_ = -1;
    bool placeKept_ = false;        // from an earlier start
    std::uint64_t generation_ = 0;  // of the figures; replicates of older ones are dropped
    std::uint64_t arcGeneration_ = 0;
    QTimer* arcTimer_;
    QFutureWatcher<std::vector<analyse::MonteCarloP>> arcWatcher_;

    QLabel* meaning_;
    QLabel* spins_;
    QLabel* outside_;
    QLabel* hottest_;
    QLabel* coldest_;
    QLabel* arc_;
    QLabel* longest_;
    QLabel* history_;
    QLabel* divisionFigures_;
    QLabel* balanceLine_;
    std::array<QLabel*, 5> plain_{};  // the findings in a player's words
    DetailsPart* details_;
    NumbersChart* numbersChart_;
    WheelRing* ring_;
    BalanceChart* balanceChart_;
    QTableWidget* divisions_;
    QTableWidget* absences_;
    FavourableBox* favourable_;
    DistanceBox* distance_;
    PlannerForm* planner_;
    SequentialBox* sequential_;
    HiddenBetsLine* hiddenBets_;
    BetsBox* bets_;
};

}  // namespace zandolor::ui
