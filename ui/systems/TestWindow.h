#pragma once

// "Testen" of the editor: the system back-tested on the recorded permanence files last used in
// "Permanenzen auswerten" (or files chosen here) and simulated on a fair wheel, off the event
// loop with progress and "Abbrechen". It shows first, in plain words, the verdict and, when the
// player has tried several variants of the system on the same files, the warning about
// overfitting; then the figures for experts and the balance chart.

#include <QFutureWatcher>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "lib/evaluation/SystemTest.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace zandolor::ui {

class SystemBalanceChart;
class NumberField;

class TestWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TestWindow(QWidget* parent = nullptr);
    ~TestWindow() override;

    // Tests `system` on the files shown (the simulation alone without files).
    void start(const systems::System& system);
    void cancel();
    bool running() const { return running_; }
    // The files to test on from now on, in place of those of "Permanenzen auswerten".
    void setFiles(const QStringList& files);
    const QStringList& files() const { return files_; }
    const evaluation::SystemTestResult* result() const { return result_.get(); }
    // The request of the last run.
    const evaluation::SystemTestRequest& request() const { return request_; }
    // Tests choose the files here instead of the file dialog.
    static void setFileChooser(std::function<QStringList()> chooser);

  Q_SIGNALS:
    void finished();

  private:
    struct Outcome {
        std::shared_ptr<const evaluation::SystemTestResult> result;
        QString error;
        bool cancelled = false;
    };
    class Watch;

    void chooseFiles();
    void showFiles(const QStringList& files);
    void done();
    void tellFinished();
    void showResult(const evaluation::SystemTestResult& r);
    void fillTable(const evaluation::SystemTestResult& r);

    QStringList files_;
    QLabel* filesText_;
    NumberField *sessions_, *spins_, *seed_;
    QPushButton *again_, *cancel_;
    QProgressBar* progress_;
    QLabel *verdict_, *overfit_, *message_;
    QTableWidget* table_;
    SystemBalanceChart* chart_;
    systems::System system_;
    evaluation::SystemTestRequest request_;
    std::vector<systems::System> tried_;
    QStringList triedOn_;
    bool running_ = false;
    bool chosenHere_ = false;  // the files were chosen in this window
    std::shared_ptr<std::atomic<bool>> stop_;
    std::shared_ptr<std::atomic<std::int64_t>> done_, total_;
    QFutureWatcher<Outcome> watcher_;
    std::unique_ptr<evaluation::SystemTestResult> result_;
};

}  // namespace zandolor::ui
