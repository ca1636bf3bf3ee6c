/*
 * Drives one evaluation at a time from a list of files, a preview and a form, and shows the
 * outcome. The parts talk through signals wired up in one place: a change in the list updates the
 * start button, and a column picked in the preview goes back to the list. A start gathers the
 * request, stops at the first fault and otherwise hands it to the runner, whose signals bring back
 * the progress and the end. What belongs to the run under way is kept apart from what belongs to
 * the results shown until the run succeeds.
 */
#include "ui/evaluation/EvaluationWindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/common/Placement.h"
#include "ui/evaluation/FileList.h"
#include "ui/evaluation/Form.h"
#include "ui/evaluation/Preview.h"
#include "ui/evaluation/Results.h"
#include "ui/evaluation/Runner.h"
#include "ui/evaluation/Texts.h"
#include "ui/evaluation/report/ReportFile.h"

namespace zandolor::ui {

namespace {

// Room for a window's frame around it.
const QSize FrameAllowance(16, 48);

// As large as suits the results, but no larger than the screen leaves room for with a frame.
QSize defaultSize() {
    const QSize wanted(1400, 900);
    const QRect screen = availableAreaAt(QCursor::pos());
    // With 1280 x 720 available this gives 1264 x 672; with 1920 x 1080, up to 1904 x 1032 would
    // fit and the wanted 1400 x 900 stays.
    return screen.isEmpty() ? wanted : wanted.boundedTo(screen.size() - FrameAllowance);
}

QGroupBox* group(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

QPushButton* button(const char* name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

}  // namespace

// The order counts: connectParts uses the widgets that buildLayout makes, and setRunning sets them
// for a window with no run under way. With WA_QuitOnClose off, this window does not keep the
// application going once the others are closed.
EvaluationWindow::EvaluationWindow() : runner_(new EvaluationRunner(this)) {
    setObjectName("PermanenzenAuswerten");
    setWindowTitle("Permanenzen auswerten");
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);
    buildLayout();
    connectParts();
    placeKept_ = ui::restorePlace(*this, "Auswertung", defaultSize());
    // A size kept from a larger screen is made to fit this one.
    const QRect screen = availableAreaAt(frameGeometry().center());
    if (!screen.isEmpty()) resize(size().boundedTo(screen.size() - FrameAllowance));
    setRunning(false);
}

// Defined here rather than in the header, where ReportCover is only declared: the unique_ptr
// members need the whole type to delete it.
EvaluationWindow::~EvaluationWindow() = default;

void EvaluationWindow::buildLayout() {
    files_ = new FileList;
    preview_ = new EvaluationPreview;
    form_ = new EvaluationForm;
    results_ = new EvaluationResults;
    evaluate_ = button("Auswerten", "Auswerten");
    evaluate_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    evaluate_->setToolTip("Auswerten (Strg+Eingabe)");
    cancel_ = button("Abbrechen", "Abbrechen");
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancel_->setToolTip("Abbrechen (Esc)");
    save_ = button("BerichtSpeichern", "Bericht speichern …");
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save_->setToolTip("Bericht speichern (Strg+S)");
    progress_ = new QProgressBar;
    progress_->setObjectName("Fortschritt");
    progress_->setAccessibleName("Fortschritt der Auswertung");
    progress_->setRange(0, 1000);
    progress_->setTextVisible(true);
    message_ = new QLabel;
    message_->setObjectName("Meldung");
    message_->setTextFormat(Qt::PlainText);  // may name a file
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setAccessibleDescription("Meldung");

    auto* runRow = new QHBoxLayout;
    runRow->addWidget(evaluate_);
    runRow->addWidget(cancel_);
    runRow->addWidget(progress_, 1);
    // The files, the preview and the fields scroll; the buttons below them stay in sight.
    auto* inputs = new QWidget;
    auto* inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->setContentsMargins(0, 0, 0, 0);
    inputsLayout->addWidget(group("Dateien", files_), 3);
    inputsLayout->addWidget(group("Vorschau", preview_), 4);
    inputsLayout->addWidget(form_);
    auto* scroll = new QScrollArea;
    scroll->setObjectName("Eingaben");
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // There is no horizontal bar to reach fields cut off at the side, so the area is at least as
    // wide as its contents and the vertical bar together.
    scroll->setMinimumWidth(inputs->minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(scroll, 1);
    leftLayout->addLayout(runRow);
    leftLayout->addWidget(message_);
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(results_, 1);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(save_);
    rightLayout->addLayout(saveRow);
    split_ = new QSplitter(Qt::Horizontal);
    split_->setObjectName("Teilung");
    split_->addWidget(left);
    split_->addWidget(right);
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    split_->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split_);
}

void EvaluationWindow::resizeEvent(QResizeEvent* e) {
    EvaluationView::resizeEvent(e);
    // Until the player moves the divider, the fields keep the width they need (at most two
    // fifths of the window) and the results take the rest.
    if (splitMoved_) return;
    const int total = split_->width() - split_->handleWidth();
    // With 1000 pixels to share and fields needing 450, the limit of 400 holds: 400 and 600.
    // Fields needing 350 get 350, and the results 650.
    const int fields = std::min(split_->widget(0)->minimumSizeHint().width(), total * 2 / 5);
    // A splitterMoved during setSizes would set splitMoved_ and end the automatic division;
    // blocked signals rule that out.
    const QSignalBlocker quiet(split_);
    split_->setSizes({fields, total - fields});
}

void EvaluationWindow::connectParts() {
    connect(split_, &QSplitter::splitterMoved, this, [this] { splitMoved_ = true; });
    connect(files_, &FileList::addRequested, this, &EvaluationWindow::addFiles);
    connect(files_, &FileList::sessionRequested, this, &EvaluationWindow::evaluateSession);
    connect(files_, &FileList::changed, this, &EvaluationWindow::filesChanged);
    connect(files_, &FileList::currentChanged, this,
            [this](int row) { preview_->show(row >= 0 ? &files_->file(row) : nullptr); });
    // The choice goes to the list, not straight into the preview: the file is read again, and the
    // list's currentChanged then brings its new state to the preview.
    connect(preview_, &EvaluationPreview::columnChosen, this,
            [this](const QString& column) { files_->chooseColumn(files_->current(), column); });
    connect(evaluate_, &QPushButton::clicked, this, &EvaluationWindow::startEvaluation);
    connect(cancel_, &QPushButton::clicked, this, &EvaluationWindow::cancelEvaluation);
    connect(save_, &QPushButton::clicked, this, &EvaluationWindow::saveReport);
    connect(runner_, &EvaluationRunner::progressed, this,
            [this](const QString& part, qint64 done, qint64 total, const QString& unit) {
                // 2500 of 8000 gives 312, the half cut off. A total of 0 gives 0 instead of a
                // division by zero.
                progress_->setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 0);
                progress_->setFormat(progressText(part, done, total, unit));
            });
    connect(runner_, &EvaluationRunner::finished, this, &EvaluationWindow::finished);
    connect(runner_, &EvaluationRunner::cancelled, this, [this] {
        setRunning(false);
        tell("Die Auswertung wurde abgebrochen; sie kann neu gestartet werden.");
    });
    connect(runner_, &EvaluationRunner::failed, this, [this](const QString& why) {
        setRunning(false);
        tell(why, true);
    });
    connect(runner_, &EvaluationRunner::fileChanged, this, &EvaluationWindow::offerToReread);
}

void EvaluationWindow::setSessionSpins(std::function<std::vector<std::int32_t>()> spins) {
    sessionSpins_ = std::move(spins);
}

// Called when the list changes and when a read ends. A run put off by runWhenRead_ starts once no
// file is being read; the flag is cleared first, so that it starts only once. If a file was
// refused meanwhile, startEvaluation tells why it cannot run.
void EvaluationWindow::filesChanged() {
    evaluate_->setEnabled(!runner_->running() && files_->count() > 0);
    if (!runWhenRead_ || files_->reading()) return;
    runWhenRead_ = false;
    startEvaluation();
}

// Faults are looked for in turn, and the first text put into `why` ends the start: the list, the
// form, the fairness check's need for numbers from 0 to 36, then the complete request. Up to there
// only the message changes; the data of an earlier run stays.
void EvaluationWindow::startEvaluation() {
    if (runner_->running()) return;
    QString why = files_->notReady();
    std::optional<evaluation::EvaluationRequest> request;
    if (why.isEmpty()) request = form_->request(why);
    if (request && form_->fairnessChosen())
        for (int i = 0; i < files_->count() && why.isEmpty(); ++i)
            if (files_->file(i).summary.outsideWheel > 0)
                why = QString(
                          "„%1“ enthält Einträge außerhalb von 0 bis 36; die Fairness des "
                          "Kessels lässt sich nur mit Zahlen des Kessels prüfen. Bitte "
                          "„Fairness des Kessels“ abwählen.")
                          .arg(files_->file(i).shown);
    if (request && why.isEmpty()) {
        request->files = files_->evaluationFiles();
        why = QString::fromStdString(evaluation::requestFault(*request));
    }
    if (!why.isEmpty()) {
        tell(why, true);
        return;
    }
    runFiles_ = files_->paths();
    // The files of the last run, which the editor of the player's systems tests a system on.
    QSettings("zandolor", "zandolor").setValue("Auswertung/files", runFiles_);
    // Built anew for this run while shownCover_ still belongs to the results on display, so a run
    // that is cancelled or fails leaves the shown report's data alone.
    cover_ = std::make_unique<ReportCover>();
    cover_->date = QDate::currentDate();
    for (int i = 0; i < files_->count(); ++i) {
        const ListedFile& f = files_->file(i);
        cover_->files.push_back(
            {f.shown, f.summary.spins, QString::fromStdString(f.summary.layout)});
        request->previews.push_back(f.read);
    }
    clock_.start();
    progress_->setValue(0);
    progress_->setFormat("wird vorbereitet …");
    setRunning(true);
    tell("Die Auswertung läuft …");
    // Comes last because the runner's signals rely on what is set above: finished() reads the
    // cover and the clock.
    runner_->start(std::move(*request));
}

// Only asks for the end: the controls come back when the runner signals it. Until then the button
// is off, so that the player asks once.
void EvaluationWindow::cancelEvaluation() {
    runner_->cancel();
    cancel_->setEnabled(false);
    tell("Wird abgebrochen …");
}

void EvaluationWindow::finished() {
    setRunning(false);
    const evaluation::Evaluation& e = *runner_->result();
    results_->show(e);
    for (std::size_t i = 0; i < cover_->files.size() && i < e.files.size(); ++i)
        cover_->files[i].spins = e.files[i].spins;  // the same as the preview's: checked
    shownCover_ = std::move(cover_);
    shownFiles_ = runFiles_;
    save_->setEnabled(true);
    // A run of 12345 ms is shown as 12,3 s, with the German decimal comma.
    tell(QString("Ausgewertet: %1 Coups aus %2 %3 in %4 s.")
             .arg(groupedCount(e.spins))
             .arg(shownFiles_.size())
             .arg(shownFiles_.size() == 1 ? "Datei" : "Dateien")
             .arg(QLocale(QLocale::German)
                      .toString(static_cast<double>(clock_.elapsed()) / 1000.0, 'f', 1)));
}

// Locks the list and the form during a run, so that they keep showing what is being evaluated.
// Saving needs a result, starting needs at least one file.
void EvaluationWindow::setRunning(bool running) {
    files_->setEnabled(!running);
    form_->setEnabled(!running);
    evaluate_->setEnabled(!running && files_->count() > 0);
    cancel_->setEnabled(running);
    save_->setEnabled(!running && runner_->result() != nullptr);
    progress_->setVisible(running);
}

void EvaluationWindow::tell(const QString& text, bool fault) {
    message_->setText(text);
    message_->setStyleSheet(fault ? "color: #b00020;" : "");
}

void EvaluationWindow::placeBeside(QWidget& main) {
    placeBesideMain(*this, main, placeKept_);
}

void EvaluationWindow::showEvent(QShowEvent* e) {
    // Not during a run, which can still be winding down from the last close when the window is
    // shown again.
    if (!runner_->running()) form_->readSystems();
    EvaluationView::showEvent(e);
}

void EvaluationWindow::closeEvent(QCloseEvent* e) {
    if (runner_->running()) cancelEvaluation();
    keepPlace(*this, "Auswertung");
    QWidget::closeEvent(e);
}

}  // namespace zandolor::ui
