/*
 * Runs a test of one system on a background thread and shows its progress and result. start()
 * gathers the files, the simulation's figures and the variants tried so far into a request, and
 * hands the worker a copy of it with a Watch. Worker and window share nothing but atomics: a timer
 * reads the progress from them, and cancel() sets the stop flag. When the future finishes, done()
 * runs in the window's thread, shows the outcome and emits finished(). running_ is true from
 * start() to done() and keeps a second run from starting in between.
 */
#include "ui/systems/TestWindow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "base/Failure.h"
#include "base/Progress.h"
#include "lib/figures/TextTable.h"
#include "ui/common/BackgroundPool.h"
#include "ui/systems/NumberField.h"
#include "ui/systems/SystemBalanceChart.h"

namespace zandolor::ui {

namespace {

// Shared by every TestWindow; while it is empty, chooseFiles() opens the real file dialog.
std::function<QStringList()> chooser;

// Plain text, because file names and error messages go into these labels and Qt would otherwise
// read something like <b> in them as markup.
QLabel* plainLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// Hands the progress to the window through atomics and answers "Abbrechen" from the flag.
class TestWindow::Watch : public base::ProgressWatcher {
  public:
    // Shares ownership of the atomics, so they outlive the window if it is closed while the worker
    // still runs.
    Watch(std::shared_ptr<std::atomic<bool>> stop, std::shared_ptr<std::atomic<std::int64_t>> done,
          std::shared_ptr<std::atomic<std::int64_t>> total)
        : stop_(std::move(stop)), done_(std::move(done)), total_(std::move(total)) {}
    void progressed(std::int64_t done, std::int64_t total, const std::string&) override {
        done_->store(done);
        total_->store(total);
    }
    // Relaxed order is enough: the flag stands for itself and no other data is handed over with
    // it.
    bool stopRequested() const override { return stop_->load(std::memory_order_relaxed); }

  private:
    std::shared_ptr<std::atomic<bool>> stop_;
    std::shared_ptr<std::atomic<std::int64_t>> done_, total_;
};

void TestWindow::setFileChooser(std::function<QStringList()> c) {
    chooser = std::move(c);
}

TestWindow::TestWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      filesText_(plainLabel(this)),
      sessions_(new NumberField("Sitzungen der Simulation", 1, 100000, false, this)),
      spins_(new NumberField("Coups je Sitzung der Simulation", 1, 1000000, false, this)),
      seed_(new NumberField("Startwert der Simulation", 0, 2000000000, false, this)),
      again_(new QPushButton("Erneut testen", this)),
      cancel_(new QPushButton("Abbrechen", this)),
      progress_(new QProgressBar(this)),
      verdict_(plainLabel(this)),
      overfit_(plainLabel(this)),
      message_(plainLabel(this)),
      table_(new QTableWidget(this)),
      chart_(new SystemBalanceChart(this)),
      stop_(std::make_shared<std::atomic<bool>>(false)),
      done_(std::make_shared<std::atomic<std::int64_t>>(0)),
      total_(std::make_shared<std::atomic<std::int64_t>>(0)) {
    setObjectName("SystemTesten");
    setWindowTitle("System testen");
    resize(900, 760);
    auto* outer = new QVBoxLayout(this);
    auto* files = new QHBoxLayout;
    auto* choose = new QPushButton("Permanenzen wählen …", this);
    files->addWidget(filesText_, 1);
    files->addWidget(choose);
    outer->addLayout(files);
    auto* sim = new QHBoxLayout;
    sim->addWidget(new QLabel("Fairer Kessel:", this));
    sim->addWidget(sessions_);
    sim->addWidget(new QLabel("Sitzungen zu", this));
    sim->addWidget(spins_);
    sim->addWidget(new QLabel("Coups, Startwert", this));
    sim->addWidget(seed_);
    sim->addStretch();
    sim->addWidget(again_);
    sim->addWidget(cancel_);
    outer->addLayout(sim);
    outer->addWidget(progress_);
    outer->addWidget(message_);
    QFont big = verdict_->font();
    // Relative to the user's own font size: 10 points become 11.5.
    big.setPointSizeF(big.pointSizeF() * 1.15);
    big.setBold(true);
    verdict_->setFont(big);
    verdict_->setObjectName("Urteil");
    overfit_->setObjectName("Ueberanpassung");
    message_->setObjectName("Meldung");
    overfit_->setStyleSheet("color: #8a4b00;");
    outer->addWidget(verdict_);
    outer->addWidget(overfit_);
    auto* experts = new QGroupBox("Zahlen für Fachleute", this);
    auto* inner = new QVBoxLayout(experts);
    table_->setObjectName("SystemZahlen");
    table_->setAccessibleName("Zahlen des Tests");
    table_->setColumnCount(3);
    table_->setHorizontalHeaderLabels(
        {"", "Rückblick (Permanenzen)", "Fairer Kessel (Simulation)"});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    inner->addWidget(table_, 3);
    inner->addWidget(chart_, 2);
    outer->addWidget(experts, 1);
    sessions_->setValue(200);
    spins_->setValue(1000);
    seed_->setValue(1);
    cancel_->setEnabled(false);
    // showFiles() and not setFiles(), so chosenHere_ stays false and start() reads the setting
    // afresh for each run.
    showFiles(QSettings("zandolor", "zandolor").value("Auswertung/files").toStringList());
    connect(choose, &QPushButton::clicked, this, &TestWindow::chooseFiles);
    // start() gets a reference to system_ itself here, so its assignment to system_ is one to
    // itself.
    connect(again_, &QPushButton::clicked, this, [this] { start(system_); });
    connect(cancel_, &QPushButton::clicked, this, &TestWindow::cancel);
    connect(&watcher_, &QFutureWatcherBase::finished, this, &TestWindow::done);
    auto* poll = new QTimer(this);
    // Polling ten times a second keeps the worker from having to touch widgets. A total of 0 means
    // it is not known yet, and the range 0 to 0 makes the bar a busy indicator. Otherwise the bar
    // counts in thousandths, which fit an int whatever the size of the files: 3 of 8 gives 3000 /
    // 8 = 375.
    connect(poll, &QTimer::timeout, this, [this] {
        if (!running_) return;
        const std::int64_t total = total_->load();
        progress_->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0) progress_->setValue(static_cast<int>(done_->load() * 1000 / total));
    });
    poll->start(100);
}

// Asks a running test to stop but does not wait for it. Cutting the watcher's connections keeps
// done() from being called on a window being destroyed.
TestWindow::~TestWindow() {
    cancel();
    // The run holds its own copies of what it needs; it ends at its next check.
    watcher_.disconnect(this);
}

// The choice holds for the rest of the window's life, even if the list is empty. A test already
// running keeps the files of its own request.
void TestWindow::setFiles(const QStringList& files) {
    chosenHere_ = true;
    showFiles(files);
}

// Paths that are no longer files are dropped without a message, for example when a remembered file
// was moved. If none is left, the test is the simulation alone.
void TestWindow::showFiles(const QStringList& files) {
    files_.clear();
    for (const QString& f : files)
        if (QFileInfo(f).isFile()) files_ << f;
    QStringList names;
    for (const QString& f : files_) names << QFileInfo(f).fileName();
    filesText_->setText(files_.isEmpty()
                            ? "Keine Permanenzen gewählt: getestet wird nur auf dem fairen Kessel."
                            : "Rückblick auf: " + names.join(", "));
}

void TestWindow::chooseFiles() {
    const QStringList chosen = chooser ? chooser()
                                       : QFileDialog::getOpenFileNames(
                                             this, "Permanenzen wählen", QString(),
                                             "Permanenzen (*.txt *.csv *.tsv);;Alle Dateien (*)");
    // An empty list means that the dialog was cancelled; the files chosen before stay.
    if (!chosen.isEmpty()) setFiles(chosen);
}

// Does nothing while a test is running. The order matters: the session length and the files are
// settled first, then the fields are checked, and only then is the state of a run set up.
void TestWindow::start(const systems::System& system) {
    if (running_) return;
    // A system played in sessions is simulated in sessions of the same length, unless the player
    // chose otherwise here.
    if (result_ == nullptr && system.sessionSpins && system.sessionSpins <= 1000000)
        spins_->setValue(*system.sessionSpins);
    // Kept before the fields are checked, so that "Erneut testen" runs this system once the
    // figures are corrected.
    system_ = system;
    // Unless files were chosen here: those of the last run of "Permanenzen auswerten".
    if (!chosenHere_)
        showFiles(QSettings("zandolor", "zandolor").value("Auswertung/files").toStringList());
    // An empty value marks an unusable entry. Returning here leaves running_ false, and finished()
    // is not emitted.
    if (!sessions_->value() || !spins_->value() || !seed_->value()) {
        message_->setText("Bitte erst die rot markierten Angaben der Simulation berichtigen.");
        return;
    }
    // Variants count per set of files: another list, or the same files in another order, starts
    // the count again.
    if (triedOn_ != files_) {
        tried_.clear();
        triedOn_ = files_;
    }
    // A system equal to one already listed is not added twice: testing A, B and A again leaves two
    // variants. It counts from the start of the test, so a cancelled one counts too.
    if (!files_.isEmpty() && std::find(tried_.begin(), tried_.end(), system) == tried_.end())
        tried_.push_back(system);
    request_ = {};
    request_.system = system;
    for (const QString& f : files_) request_.files.push_back(f.toStdString());
    request_.sessions = *sessions_->value();
    request_.spins = *spins_->value();
    request_.seed = static_cast<std::uint64_t>(*seed_->value());
    request_.variants = tried_;
    running_ = true;
    // A new flag per run, since cancel() sets the flag even when idle; with the old one the next
    // test could stop at once.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    done_->store(0);
    total_->store(0);
    progress_->setRange(0, 0);
    again_->setEnabled(false);
    cancel_->setEnabled(true);
    message_->setText("Der Test läuft …");
    // Runs on the worker thread, so it captures nothing and reaches no widget. Exceptions become
    // an Outcome that done() can show; bad_alloc has to come before std::exception, its base
    // class, or its own message would be lost.
    const auto run = [](const evaluation::SystemTestRequest& request, Watch watch) {
        Outcome out;
        try {
            base::Progress progress(watch, "kB");
            out.result = std::make_shared<const evaluation::SystemTestResult>(
                evaluation::testSystem(request, progress));
        } catch (const base::Cancelled&) {
            out.cancelled = true;
        } catch (const std::bad_alloc&) {
            out.error = "Für diesen Test reicht der Arbeitsspeicher nicht.";
        } catch (const base::Failure& e) {  // the files and the system, told in German
            out.error = QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            // Not a fault of the input: the reason is for the developer's terminal, the player
            // is told in German.
            qWarning("system test failed: %s", e.what());
            out.error = "Der Test ist an einem Fehler des Programms gescheitert.";
        }
        return out;
    };
    // running_ and the widgets are set before this, as the run may end at any moment from here on;
    // done() still waits for the event loop.
    watcher_.setFuture(
        QtConcurrent::run(&backgroundPool(), run, request_, Watch(stop_, done_, total_)));
    if (!isVisible()) show();
}

// Only a request: running_ stays true until done() comes. A run that finishes before it sees the
// flag is shown as a normal result.
void TestWindow::cancel() {
    if (stop_) stop_->store(true);
    if (running_) message_->setText("Wird abgebrochen …");
}

void TestWindow::done() {
    const Outcome out = watcher_.result();
    running_ = false;
    again_->setEnabled(true);
    cancel_->setEnabled(false);
    // Ends the busy indicator or the thousandths: the bar is full after a success and empty after
    // a cancelled or failed run.
    progress_->setRange(0, 1);
    progress_->setValue(out.result ? 1 : 0);
    if (out.cancelled) {
        message_->setText("Der Test wurde abgebrochen.");
    } else if (!out.error.isEmpty()) {
        message_->setText("Der Test ließ sich nicht ausführen: " + out.error);
    } else {
        // Replaced only on success, so after a cancelled or failed run result() and the figures on
        // screen are still those of the last good one.
        result_ = std::make_unique<evaluation::SystemTestResult>(*out.result);
        message_->setText("Der Test ist fertig.");
        showResult(*result_);
    }
    // Emitted in all three cases. running_ is already false, so a receiver may call start() again
    // directly.
    tellFinished();
}

void TestWindow::tellFinished() {
    Q_EMIT finished();
}

// The chart takes its start from system_, which is still the system tested, because start()
// returns before changing it while a run is going on. An empty overfitText hides its label, so a
// warning from an earlier run does not linger.
void TestWindow::showResult(const evaluation::SystemTestResult& r) {
    verdict_->setText(QString::fromStdString(r.verdict));
    overfit_->setText(QString::fromStdString(r.overfitText));
    overfit_->setVisible(!r.overfitText.empty());
    fillTable(r);
    chart_->setBalance(r.balance, r.balanceStep, static_cast<double>(system_.start));
}

}  // namespace zandolor::ui
