#include "ui/common/BackgroundPool.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>

namespace zandolor::ui {

namespace {
// Enough threads that a read that blocks leaves room for the others, also on one core.
constexpr int FewestThreads = 4;
}  // namespace

QThreadPool& backgroundPool() {
    // Never deleted: deleting a pool waits for its work, and the program's end must not.
    static QThreadPool* const pool = [] {
        auto* p = new QThreadPool;
        p->setObjectName("zandolor-background");
        p->setMaxThreadCount(std::max(FewestThreads, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

}  // namespace zandolor::ui
