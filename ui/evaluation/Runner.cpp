#include "ui/evaluation/Runner.h"

#include <QMetaObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace zandolor::ui {

namespace {

// Hands the progress to the window's thread and answers "Abbrechen" from the flag.
class Watch : public evaluation::EvaluationWatch {
  public:
    Watch(QPointer<EvaluationRunner> runner, std::shared_ptr<std::atomic<bool>> stop)
        : runner_(std::move(runner)), stop_(std::move(stop)) {}

    void progressed(const std::string& part, std::int64_t done, std::int64_t total,
                    const std::string& unit) override {
        QMetaObject::invokeMethod(
            runner_.data(),
            [r = runner_, p = QString::fromStdString(part), done, total,
             u = QString::fromStdString(unit), stop = stop_] {
                if (r && !stop->load()) Q_EMIT r->progressed(p, done, total, u);
            },
            Qt::QueuedConnection);
    }
    bool cancelRequested() const override { return stop_->load(std::memory_order_relaxed); }

  private:
    QPointer<EvaluationRunner> runner_;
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

EvaluationRunner::EvaluationRunner(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcherBase::finished, this, &EvaluationRunner::done);
}

EvaluationRunner::~EvaluationRunner() {
    cancel();
    watcher_.waitForFinished();
}

void EvaluationRunner::start(evaluation::EvaluationRequest request) {
    if (running()) return;
    running_ = true;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    watcher_.setFuture(QtConcurrent::run(run, std::move(request), Watch(this, stop_)));
}

void EvaluationRunner::cancel() {
    if (stop_) stop_->store(true);
}

void EvaluationRunner::done() {
    const Outcome out = watcher_.result();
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
