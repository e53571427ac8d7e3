#include "app/qt_task_runner.h"

#include <QThreadPool>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <latch>

namespace {

// Each task starts the next two before doing its own work, so the start-up of
// many threads overlaps instead of queueing behind the caller.
void RunOnQtPool(std::size_t tasks, const std::function<void(std::size_t)>& body)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    std::latch done(static_cast<std::ptrdiff_t>(tasks - 1));
    std::function<void(std::size_t)> run = [&](std::size_t task) {
        for (const std::size_t next : {2 * task + 1, 2 * task + 2})
            if (next < tasks)
                pool->start([&run, &done, next] {
                    run(next);
                    done.count_down();
                });
        body(task);
    };
    run(0);
    done.wait();
}

}  // namespace

TTaskRunner QtPoolRunner()
{
    return {static_cast<std::size_t>(std::max(1, QThreadPool::globalInstance()->maxThreadCount())),
            RunOnQtPool};
}
