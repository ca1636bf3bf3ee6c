/*
 * Builds the statistics window and keeps it in step with the session: follow() takes the lines in
 * effect into feed_, and showFigures() recomputes figures_ from its numbers and renews charts,
 * texts, tables and boxes. The Monte-Carlo p-values come later: a single-shot timer leads to
 * startArcReplicates(), which runs the replicates on a background pool, and arcReplicatesDone()
 * brings the results into the window. generation_ counts the recomputations, so that a run which
 * ends after the figures have changed is dropped.
 */
#include "ui/statistics/StatisticsWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "lib/analyse/Analysis.h"
#include "ui/common/BackgroundPool.h"
#include "ui/common/Details.h"
#include "ui/common/FigureLine.h"
#include "ui/common/Placement.h"
#include "ui/statistics/Bets.h"
#include "ui/statistics/Charts.h"
#include "ui/statistics/ColourScale.h"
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

const QSize DefaultSize(1240, 1000);

// The table starts with no rows, which fillDivisions() and fillAbsences() take as the sign of
// their first fill, when they fit the columns to the texts. The number of heads is the number of
// columns.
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

// The wheel ring with the key to its colours under it.
QWidget* ringWithScale(WheelRing* ring) {
    auto* box = new QWidget;
    box->setObjectName("KesselMitSkala");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(ring, 1);
    column->addWidget(new ColourScale);
    return box;
}

}  // namespace

StatisticsWindow::StatisticsWindow() : arcTimer_(new QTimer(this)) {
    setObjectName("Statistik");
    setWindowTitle("Statistik");
    // Without this, a statistics window left open would keep the application running after the
    // main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    arcTimer_->setSingleShot(true);
    arcTimer_->setInterval(ArcPauseMs);
    connect(arcTimer_, &QTimer::timeout, this, &StatisticsWindow::startArcReplicates);
    // The watcher lives in this thread, so arcReplicatesDone() runs here and not on the pool, and
    // may touch the widgets.
    connect(&arcWatcher_, &QFutureWatcherBase::finished, this,
            &StatisticsWindow::arcReplicatesDone);
    // showFigures() writes through the widget pointers that buildLayout() sets, so the layout
    // comes first. The feed is still empty here: the window shows the state before the first spin
    // until follow() is called.
    buildLayout();
    placeKept_ = ui::restorePlace(*this, "Statistik", DefaultSize);
    showFigures();
}

// Waits for replicates still running on the pool, so that no run outlives the window; this can
// take as long as the rest of that run.
StatisticsWindow::~StatisticsWindow() {
    arcWatcher_.waitForFinished();
}

// The widgets are created without a parent and get one, which then deletes them, from where they
// are placed. What buildTabs() places, such as balanceLine_ and the two tables, has to exist
// before it is called.
void StatisticsWindow::buildLayout() {
    meaning_ = figureLine("Aussage", "Was die Zahlen bedeuten", true);
    spins_ = figureLine("Coups", "Coups");
    outside_ = figureLine("Ausserhalb", "Eingaben außerhalb von 0 bis 36");
    numbersChart_ = new NumbersChart;
    numbersChart_->setObjectName("Zahlenhaeufigkeit");
    numbersChart_->setAccessibleName("Häufigkeit der Zahlen mit Erwartung und 95-%-Bereich");
    ring_ = new WheelRing;
    ring_->setObjectName("Kessel");
    ring_->setAccessibleName("Kessel, jedes Fach nach seiner Abweichung gefärbt");
    balanceLine_ = figureLine("SaldoAussage", "Saldo Neu in Worten");
    balanceChart_ = new BalanceChart;
    balanceChart_->setObjectName("SaldoVerlauf");
    balanceChart_->setAccessibleName("Saldo Neu über die Coups mit dem Anfangssaldo");
    // fillDivisions() writes the cells 0 to 5 of a row, one for each of these six heads; a further
    // column needs a change in both.
    divisions_ = table(
        "Chancen", "Einfache Chancen, Dutzende und Kolonnen",
        {"Einteilung", "Klasse", "Anzahl", "erwartet", "fair meist zwischen", "bei fairem Kessel"});
    absences_ = table("Abwesenheiten", "Abwesenheit jeder Zahl",
                      {"Zahl", "Abwesend", "So lange fehlt eine Zahl am fairen Kessel"});
    favourable_ = new FavourableBox;
    distance_ = new DistanceBox;
    planner_ = new PlannerForm;
    sequential_ = new SequentialBox;

    auto* pictures = new QSplitter(Qt::Horizontal);
    pictures->setObjectName("Bilder");
    pictures->setChildrenCollapsible(false);
    pictures->addWidget(numbersChart_);
    pictures->addWidget(ringWithScale(ring_));
    pictures->setStretchFactor(0, 3);
    pictures->setStretchFactor(1, 2);
    auto* parts = new QSplitter(Qt::Vertical);
    parts->setObjectName("Teilung");
    parts->setChildrenCollapsible(false);
    parts->addWidget(pictures);
    parts->addWidget(buildTabs());
    parts->setStretchFactor(0, 3);
    parts->setStretchFactor(1, 2);

    // The pictures and the tabs stay reachable on a screen smaller than their least size; the
    // sentences above them stay in sight.
    auto* area = new QScrollArea;
    area->setObjectName("StatistikBereich");
    area->setAccessibleName("Bilder und Tabellen");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(parts);
    hiddenBets_ = new HiddenBetsLine;  // while the fictitious loss hides the bets
    auto* column = new QVBoxLayout(this);
    column->addWidget(meaning_);
    auto* counts = new QHBoxLayout;
    counts->addWidget(spins_);
    counts->addWidget(outside_);
    column->addLayout(counts);
    column->addWidget(hiddenBets_);
    column->addWidget(area, 1);
}

QTabWidget* StatisticsWindow::buildTabs() {
    auto* tabs = new QTabWidget;
    tabs->setObjectName("Tabellen");
    tabs->setAccessibleName("Tabellen");
    // Every tab's title stays in sight: no arrows that hide some of them.
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
    tabs->addTab(scrolled(buildOverview(), "Überblick"), "Überblick");
    auto* balance = new QWidget;
    auto* balanceColumn = new QVBoxLayout(balance);
    balanceColumn->addWidget(balanceLine_);
    balanceColumn->addWidget(balanceChart_, 1);
    tabs->addTab(balance, "Saldo");
    tabs->addTab(divisions_, "Chancen");
    tabs->addTab(absences_, "Abwesenheit");
    tabs->addTab(scrolled(favourable_, "Ist eine Zahl einen Einsatz wert?"), "Günstig?");
    tabs->addTab(scrolled(distance_, "Abstand im Kessel"), "Abstand");
    tabs->addTab(scrolled(planner_, "Planer"), "Planer");
    tabs->addTab(scrolled(sequential_, "Wie oft Sie auch hinsehen"), "Jederzeit");
    bets_ = new BetsBox;
    tabs->addTab(bets_, "Sätze");
    return tabs;
}

QWidget* StatisticsWindow::buildOverview() {
    auto* page = new QWidget;
    page->setObjectName("Ueberblick");
    auto* evening = figureLine("Abend", "Was ein Abend heißt");
    evening->setText(
        "Ein Abend heißt hier: eine Sitzung mit ebenso vielen Coups an einem fairen Kessel.");
    auto* column = new QVBoxLayout(page);
    column->addWidget(evening);
    // showPlainTexts() pairs these labels with the strings of plainTexts() by position alone:
    // hottest, coldest, arc, absence now, absence in the session. A change of order or number here
    // needs the same change there, and the number is also the size of plain_.
    plain_ = {figureLine("HeissesteZahlKlar", "Die häufigste Zahl"),
              figureLine("KaeltesteZahlKlar", "Die seltenste Zahl"),
              figureLine("HeissesterBogenKlar", "Der häufigste Bogen des Kessels"),
              figureLine("LaengsteAbwesenheitKlar", "Die am längsten fehlende Zahl"),
              figureLine("AbwesenheitSitzungKlar", "Die längste Lücke der Sitzung")};
    for (QLabel* l : plain_) column->addWidget(l);
    hottest_ = figureLine("HeissesteZahl", "Heißeste Zahl");
    coldest_ = figureLine("KaeltesteZahl", "Kälteste Zahl");
    arc_ = figureLine("HeissesterBogen", "Heißester Bogen");
    longest_ = figureLine("LaengsteAbwesenheit", "Längste Abwesenheit jetzt");
    history_ = figureLine("AbwesenheitSitzung", "Längste Abwesenheit der Sitzung");
    auto* figures = new QWidget;
    auto* exact = new QVBoxLayout(figures);
    exact->setContentsMargins(0, 0, 0, 0);
    for (QLabel* l : {hottest_, coldest_, arc_, longest_, history_}) exact->addWidget(l);
    divisionFigures_ = figureLine("ChancenZahlen", "Einfache Chancen: Chi-Quadrat und p");
    exact->addWidget(divisionFigures_);
    details_ = new DetailsPart("Einzelheiten", figures);
    column->addWidget(details_);
    column->addStretch();
    return page;
}

// feed_ has to come first, since showFigures() reads the numbers and balances from it; the two bet
// displays take theirs straight from the play.
void StatisticsWindow::follow(const std::vector<UndoLog::Line>& lines,
                              const MainWindowLogic& play) {
    feed_.follow(lines, play);
    hiddenBets_->follow(play);
    bets_->follow(play);
    showFigures();
}

// Computes the figures afresh from the whole feed, so an undo needs no path of its own. figures_
// is replaced as a whole, and with it go the p-values that arcReplicatesDone() wrote into the old
// one.
void StatisticsWindow::showFigures() {
    figures_ = analyse::sessionFigures(feed_.numbers());
    ++generation_;
    // Negative means not yet known: arcText() then says that the value is being computed, and
    // findings() leaves the arc out.
    arcP_ = -1;
    // Starting a running timer sets it back to the full pause: spins at 0, 200 and 400 ms lead to
    // one timeout, at about 700 ms.
    if (figures_.sectors.enough) arcTimer_->start();
    numbersChart_->showCounts(figures_.tally.counts, figures_.band);
    ring_->showDeviations(figures_.tally.counts, figures_.tally.spins,
                          figures_.sectors.enough ? &figures_.sectors.best : nullptr);
    balanceChart_->showBalances(feed_.balances(), feed_.startingBalance());
    balanceLine_->setText(balanceText(feed_.balances(), feed_.startingBalance()));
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
    divisionFigures_->setText(divisionFiguresText(figures_));
    showPlainTexts();
}

void StatisticsWindow::showPlainTexts() {
    const QStringList texts = plainTexts(figures_, arcP_);
    for (std::size_t k = 0; k < plain_.size(); ++k)
        plain_[k]->setText(texts[static_cast<qsizetype>(k)]);
}

// The watcher follows one run at a time, so while one is going the start is put off by another 300
// ms, as often as needed. arcGeneration_ then records which figures the new run belongs to.
void StatisticsWindow::startArcReplicates() {
    if (arcWatcher_.isRunning()) {
        arcTimer_->start();  // the replicates of older figures end first
        return;
    }
    arcGeneration_ = generation_;
    // With the favourable test's largest count and the distances' hottest arc the same
    // replicates give their p-values.
    const analyse::DistanceTest& d = figures_.distance;
    // A favourable or distance test without enough spins goes in with a count of 0. The lambda
    // captures the target by value, since a new spin can replace figures_ on this thread while the
    // replicates run.
    const analyse::MonteCarloTarget target{
        figures_.tally.spins,       figures_.numbers.maxAbsZ,
        figures_.sectors.best.z,    figures_.favourable.enough ? figures_.favourable.largest : 0,
        d.enough ? d.distances : 0, d.hottest.z};
    arcWatcher_.setFuture(QtConcurrent::run(&backgroundPool(), [target] {
        return analyse::runMonteCarlo({target}, ArcReplicates, ArcSeed, 1);
    }));
}

// Say a run starts at generation 7 and a spin then makes it 8: at the run's end 7 differs from 8,
// the result is dropped, and the timer that the spin started leads to a run for the new figures. A
// run that ended without a result is passed over too.
void StatisticsWindow::arcReplicatesDone() {
    if (arcGeneration_ != generation_ || arcWatcher_.future().resultCount() == 0) return;
    arcP_ = arcWatcher_.result().front().sectors;
    figures_.favourable.monteCarloP = arcWatcher_.result().front().favourable;
    figures_.favourable.replicates = ArcReplicates;
    favourable_->showFigures(figures_);
    figures_.distance.monteCarloP = arcWatcher_.result().front().distance;
    distance_->showFigures(figures_);
    // This has to follow the writes to figures_, since findings() reads the distance's p-value
    // from there. The lines of showTexts() left out here don't depend on the replicates.
    meaning_->setText(meaningText(figures_, arcP_));
    arc_->setText(arcText(figures_, arcP_));
    showPlainTexts();
}

void StatisticsWindow::placeBeside(QWidget& main) {
    placeBesideMain(*this, main, placeKept_);
}

// The name has to be the one the constructor gives to restorePlace(), or the next start would not
// find the place kept here.
void StatisticsWindow::closeEvent(QCloseEvent* e) {
    keepPlace(*this, "Statistik");
    QWidget::closeEvent(e);
}

}  // namespace zandolor::ui
