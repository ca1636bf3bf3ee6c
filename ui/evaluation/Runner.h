#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

#include "lib/evaluation/Evaluation.h"

namespace zandolor::ui {

// Runs an evaluation off the event loop (its parts on every core) and tells the window how far
// it is; "Abbrechen" stops it within a fraction of a second. One run at a time.
class EvaluationRunner : public QObject {
    Q_OBJECT

  public:
    explicit EvaluationRunner(QObject* parent = nullptr);
    // Stops a run without waiting for it (it may block in the file system): the run ends at its
    // next check and tells nobody.
    ~EvaluationRunner() override;

    // From start() until the run's end has been told (finished, failed or cancelled).
    bool running() const { return running_; }
    void start(evaluation::EvaluationRequest request);
    void cancel();
    // The result of the last run that finished, or nullptr.
    std::shared_ptr<const evaluation::Evaluation> result() const { return result_; }

    struct Outcome {
        std::shared_ptr<const evaluation::Evaluation> evaluation;
        QString error;        // German; empty when it ran or was cancelled
        QString changedFile;  // with `error`: the file that changed since its preview
        bool cancelled = false;
    };

    // Where a run hands its progress: the runner while it lives, nobody after.
    struct Link {
        std::mutex mutex;
        EvaluationRunner* runner = nullptr;
    };

  Q_SIGNALS:
    void progressed(const QString& part, qint64 done, qint64 total, const QString& unit);
    void finished();
    void failed(const QString& message);
    // After failed(): the run read `path` otherwise than its preview did.
    void fileChanged(const QString& path);
    void cancelled();

  private:
    void done();

    std::shared_ptr<Link> link_;
    bool running_ = false;
    std::shared_ptr<std::atomic<bool>> stop_;
    QFutureWatcher<Outcome> watcher_;
    std::shared_ptr<const evaluation::Evaluation> result_;
};

}  // namespace zandolor::ui
