/*
 * Runs one evaluation at a time on the background pool and reports back by signals in the runner's
 * thread. start() hands the worker a Watch, which shares two things with the runner: the Link,
 * through which progress finds the runner while it lives, and the stop flag of that run. run()
 * turns the outcome into a value, and done() turns that into a signal.
 */
#include "ui/evaluation/Runner.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/common/BackgroundPool.h"

namespace zandolor::ui {

namespace {

// Hands the progress to the window's thread and answers "Abbrechen" from the flag.
class Watch : public evaluation::EvaluationWatch {
  public:
    Watch(std::shared_ptr<EvaluationRunner::Link> link, std::shared_ptr<std::atomic<bool>> stop)
        : link_(std::move(link)), stop_(std::move(stop)) {}

    void progressed(const std::string& part, std::int64_t done, std::int64_t total,
                    const std::string& unit) override {
        // Held until the call is posted, so the destructor cannot clear the pointer and go on
        // while it is in use here.
        const std::lock_guard<std::mutex> hold(link_->mutex);
        if (link_->runner == nullptr) return;  // the window is gone; the run ends soon
        QMetaObject::invokeMethod(
            link_->runner,
            [r = link_->runner, p = QString::fromStdString(part), done, total,
             u = QString::fromStdString(unit), stop = stop_] {
                // Tested again on delivery: reports queued before a cancel are dropped.
                if (!stop->load()) Q_EMIT r->progressed(p, done, total, u);
            },
            Qt::QueuedConnection);
    }
    // Relaxed is enough, as no other data is passed through the flag.
    bool cancelRequested() const override { return stop_->load(std::memory_order_relaxed); }

  private:
    std::shared_ptr<EvaluationRunner::Link> link_;
    std::shared_ptr<std::atomic<bool>> stop_;
};

EvaluationRunner::Outcome run(const evaluation::EvaluationRequest& request, Watch watch) {
    EvaluationRunner::Outcome out;
    try {
        out.evaluation =
            std::make_shared<const evaluation::Evaluation>(evaluation::evaluate(request, watch));
    } catch (const evaluation::EvaluationCancelled&) {
        out.cancelled = true;
    } catch (const evaluation::EvaluationFileChanged& e) {
        out.error = QString::fromUtf8(e.what());
        out.changedFile = QString::fromStdString(e.path());
    } catch (const evaluation::EvaluationError& e) {
        out.error = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc&) {
        out.error = "Für diese Auswertung reicht der Arbeitsspeicher nicht.";
    } catch (const std::exception& e) {
        // Not a fault of the input (those are EvaluationErrors): the reason is for the
        // developer's terminal, the player is told in German.
        qWarning("evaluation failed: %s", e.what());
        out.error = "Die Auswertung ist an einem Fehler des Programms gescheitert.";
    }
    return out;
}

}  // namespace

EvaluationRunner::EvaluationRunner(QObject* parent)
    : QObject(parent), link_(std::make_shared<Link>()) {
    link_->runner = this;
    connect(&watcher_, &QFutureWatcherBase::finished, this, &EvaluationRunner::done);
}

// Does not wait for the worker, which keeps the Link and the flag alive through its own shared
// pointers.
EvaluationRunner::~EvaluationRunner() {
    cancel();
    const std::lock_guard<std::mutex> hold(link_->mutex);
    link_->runner = nullptr;
}

void EvaluationRunner::start(evaluation::EvaluationRequest request) {
    if (running()) return;
    running_ = true;
    // A fresh flag for each run, so cancelling one run cannot stop the next. It must exist before
    // the Watch copies it.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    watcher_.setFuture(
        QtConcurrent::run(&backgroundPool(), run, std::move(request), Watch(link_, stop_)));
}

void EvaluationRunner::cancel() {
    // No flag exists before the first start.
    if (stop_) stop_->store(true);
}

void EvaluationRunner::done() {
    const Outcome out = watcher_.result();
    // Reset before the signals, so that a slot may start the next run. After a cancel or an error
    // `result_` keeps the earlier evaluation.
    running_ = false;
    if (out.cancelled) {
        Q_EMIT cancelled();
    } else if (!out.error.isEmpty()) {
        Q_EMIT failed(out.error);
        if (!out.changedFile.isEmpty()) Q_EMIT fileChanged(out.changedFile);
    } else {
        result_ = out.evaluation;
        Q_EMIT finished();
    }
}

}  // namespace zandolor::ui
