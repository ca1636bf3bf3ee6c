#include "ui/statistics/StatisticsWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "lib/analyse/Analysis.h"
#include "ui/common/BackgroundPool.h"
#include "ui/common/FigureLine.h"
#include "ui/common/Placement.h"
#include "ui/statistics/Bets.h"
#include "ui/statistics/Charts.h"
#include "ui/statistics/Distance.h"
#include "ui/statistics/Favourable.h"
#include "ui/statistics/Planner.h"
#include "ui/statistics/Sequential.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui {

namespace {

// The Monte-Carlo seed of zandolor-replay --analyse (the replicates are in Texts.h), so that the
// window shows the same p-value of the hottest arc.
constexpr std::uint64_t ArcSeed = analyse::AnalysisOptions{}.seed;
// The replicates wait until the player pauses: typing spins in a row computes them once.
constexpr int ArcPauseMs = 300;

const QSize DefaultSize(1240, 860);

QTableWidget* table(const char* name, const QString& accessible, const QStringList& heads) {
    auto* t = new QTableWidget(0, static_cast<int>(heads.size()));
    t->setObjectName(name);
    t->setAccessibleName(accessible);
    t->setHorizontalHeaderLabels(heads);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

}  // namespace

StatisticsWindow::StatisticsWindow() : arcTimer_(new QTimer(this)) {
    setObjectName("Statistik");
    setWindowTitle("Statistik");
    setAttribute(Qt::WA_QuitOnClose, false);
    arcTimer_->setSingleShot(true);
    arcTimer_->setInterval(ArcPauseMs);
    connect(arcTimer_, &QTimer::timeout, this, &StatisticsWindow::startArcReplicates);
    connect(&arcWatcher_, &QFutureWatcherBase::finished, this,
            &StatisticsWindow::arcReplicatesDone);
    buildLayout();
    placeKept_ = ui::restorePlace(*this, "Statistik", DefaultSize);
    showFigures();
}

StatisticsWindow::~StatisticsWindow() {
    arcWatcher_.waitForFinished();
}

void StatisticsWindow::buildLayout() {
    meaning_ = figureLine("Aussage", "Was die Zahlen bedeuten", true);
    spins_ = figureLine("Coups", "Coups");
    outside_ = figureLine("Ausserhalb", "Eingaben außerhalb von 0 bis 36");
    hottest_ = figureLine("HeissesteZahl", "Heißeste Zahl");
    coldest_ = figureLine("KaeltesteZahl", "Kälteste Zahl");
    arc_ = figureLine("HeissesterBogen", "Heißester Bogen");
    longest_ = figureLine("LaengsteAbwesenheit", "Längste Abwesenheit jetzt");
    history_ = figureLine("AbwesenheitSitzung", "Längste Abwesenheit der Sitzung");
    numbersChart_ = new NumbersChart;
    numbersChart_->setObjectName("Zahlenhaeufigkeit");
    numbersChart_->setAccessibleName("Häufigkeit der Zahlen mit Erwartung und 95-%-Bereich");
    ring_ = new WheelRing;
    ring_->setObjectName("Kessel");
    ring_->setAccessibleName("Kessel, jedes Fach nach seiner Abweichung gefärbt");
    balanceChart_ = new BalanceChart;
    balanceChart_->setObjectName("SaldoVerlauf");
    balanceChart_->setAccessibleName("Saldo Neu über die Coups mit dem Anfangssaldo");
    divisions_ = table("Chancen", "Einfache Chancen, Dutzende und Kolonnen",
                       {"Einteilung", "Klasse", "Anzahl", "Erwartung", "95-%-Bereich", "p"});
    absences_ = table("Abwesenheiten", "Abwesenheit jeder Zahl",
                      {"Zahl", "Abwesend", "Chance am fairen Kessel"});
    auto* tabs = new QTabWidget;
    tabs->setObjectName("Tabellen");
    tabs->setAccessibleName("Tabellen");
    tabs->addTab(divisions_, "Chancen, Dutzende, Kolonnen");
    tabs->addTab(absences_, "Abwesenheit");
    favourable_ = new FavourableBox;
    tabs->addTab(scrolled(favourable_, "Ist eine Zahl einen Einsatz wert?"), "Günstige Zahl?");
    distance_ = new DistanceBox;
    tabs->addTab(scrolled(distance_, "Abstand im Kessel"), "Abstand");
    planner_ = new PlannerForm;
    tabs->addTab(scrolled(planner_, "Planer"), "Planer");
    sequential_ = new SequentialBox;
    tabs->addTab(scrolled(sequential_, "Wie oft Sie auch hinsehen"), "Jederzeit gültig");
    bets_ = new BetsBox;
    tabs->addTab(bets_, "Sätze");
    hiddenBets_ = new HiddenBetsLine;
    auto* tabsColumn = new QVBoxLayout;  // the line on hidden bets above the tabs
    tabsColumn->addWidget(hiddenBets_);
    tabsColumn->addWidget(tabs, 1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(meaning_, 0, 0, 1, 2);
    grid->addWidget(spins_, 1, 0);
    grid->addWidget(outside_, 1, 1);
    grid->addWidget(numbersChart_, 2, 0);
    grid->addWidget(ring_, 2, 1);
    grid->addWidget(balanceChart_, 3, 0);
    grid->addLayout(tabsColumn, 3, 1);
    auto* findings = new QVBoxLayout;
    for (QLabel* l : {hottest_, coldest_, arc_, longest_, history_}) findings->addWidget(l);
    grid->addLayout(findings, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 3);
    grid->setRowStretch(3, 3);
}

void StatisticsWindow::follow(const std::vector<UndoLog::Line>& lines,
                              const MainWindowLogic& play) {
    feed_.follow(lines, play);
    hiddenBets_->follow(play);
    bets_->follow(play);
    showFigures();
}

void StatisticsWindow::showFigures() {
    figures_ = analyse::sessionFigures(feed_.numbers());
    ++generation_;
    arcP_ = -1;
    if (figures_.sectors.enough) arcTimer_->start();
    numbersChart_->showCounts(figures_.tally.counts, figures_.band);
    ring_->showDeviations(figures_.tally.counts, figures_.tally.spins,
                          figures_.sectors.enough ? &figures_.sectors.best : nullptr);
    balanceChart_->showBalances(feed_.balances(), feed_.startingBalance());
    showTexts();
    fillDivisions();
    fillAbsences();
    favourable_->showFigures(figures_);
    distance_->showFigures(figures_);
    sequential_->follow(feed_.numbers());
}

void StatisticsWindow::showTexts() {
    spins_->setText(
        QString("Coups mit Zahlen des Kessels: %1").arg(countText(figures_.tally.spins)));
    outside_->setText(outsideText(feed_.outside()));
    meaning_->setText(meaningText(figures_, arcP_));
    hottest_->setText(hottestText(figures_));
    coldest_->setText(coldestText(figures_));
    arc_->setText(arcText(figures_, arcP_));
    longest_->setText(longestText(figures_));
    history_->setText(historyText(figures_));
}

void StatisticsWindow::startArcReplicates() {
    if (arcWatcher_.isRunning()) {
        arcTimer_->start();  // the replicates of older figures end first
        return;
    }
    arcGeneration_ = generation_;
    // With the favourable test's largest count and the distances' hottest arc the same
    // replicates give their p-values.
    const analyse::DistanceTest& d = figures_.distance;
    const analyse::MonteCarloTarget target{
        figures_.tally.spins,       figures_.numbers.maxAbsZ,
        figures_.sectors.best.z,    figures_.favourable.enough ? figures_.favourable.largest : 0,
        d.enough ? d.distances : 0, d.hottest.z};
    arcWatcher_.setFuture(QtConcurrent::run(&backgroundPool(), [target] {
        return analyse::runMonteCarlo({target}, ArcReplicates, ArcSeed, 1);
    }));
}

void StatisticsWindow::arcReplicatesDone() {
    if (arcGeneration_ != generation_ || arcWatcher_.future().resultCount() == 0) return;
    arcP_ = arcWatcher_.result().front().sectors;
    figures_.favourable.monteCarloP = arcWatcher_.result().front().favourable;
    figures_.favourable.replicates = ArcReplicates;
    favourable_->showFigures(figures_);
    figures_.distance.monteCarloP = arcWatcher_.result().front().distance;
    distance_->showFigures(figures_);
    meaning_->setText(meaningText(figures_, arcP_));
    arc_->setText(arcText(figures_, arcP_));
}

void StatisticsWindow::placeBeside(const QRect& mainFrame) {
    if (!placeKept_) placeBesideMain(*this, mainFrame);
}

void StatisticsWindow::closeEvent(QCloseEvent* e) {
    keepPlace(*this, "Statistik");
    QWidget::closeEvent(e);
}

}  // namespace zandolor::ui
