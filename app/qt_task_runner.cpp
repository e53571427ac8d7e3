#include "app/qt_task_runner.h"

#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <latch>

namespace {

// Qt's pool hands a job over to its thread under locks of its own, which a
// thread checker cannot see in a library not built for it: to the checker,
// every job would then race with the thread that started it. So the hand-off
// is made once more in an atomic the checker sees: a thread releases it just
// before it starts a job, and the job acquires it before it reads anything,
// so that whatever was written before the start happens before the job. Only
// the ordering matters, not the count. The release is a read-modify-write, so
// that a later start's does not cut off an earlier one's; and there is one
// atomic for the whole program, as a job could not even read which one to
// take before its acquire.
std::atomic<std::size_t> HandOffs{0};

// The jobs of one run of the tasks, on the caller's stack until every job has
// counted down.
struct TJobs {
    std::size_t Tasks;
    const std::function<void(std::size_t)>& Body;
    QThreadPool& Pool;
    std::latch Done;
};

void RunTask(TJobs& jobs, std::size_t task);

class TJob final : public QRunnable {
public:
    TJob(TJobs& jobs, std::size_t task) : jobs_(jobs), task_(task) {}

    void run() override
    {
        static_cast<void>(HandOffs.load(std::memory_order_acquire));
        RunTask(jobs_, task_);
        // Releases all the job wrote to the caller, whose wait acquires it.
        jobs_.Done.count_down();
    }

private:
    TJobs& jobs_;
    std::size_t task_;
};

// Each task starts the next two before doing its own work, so the start-up of
// many threads overlaps instead of queueing behind the caller.
void RunTask(TJobs& jobs, std::size_t task)
{
    for (const std::size_t next : {2 * task + 1, 2 * task + 2})
        if (next < jobs.Tasks) {
            auto* job = new TJob(jobs, next);  // the pool deletes it when it has run
            HandOffs.fetch_add(1, std::memory_order_release);
            jobs.Pool.start(job);
        }
    jobs.Body(task);
}

void RunOnQtPool(std::size_t tasks, const std::function<void(std::size_t)>& body)
{
    TJobs jobs{tasks, body, *QThreadPool::globalInstance(),
               std::latch(static_cast<std::ptrdiff_t>(tasks - 1))};
    RunTask(jobs, 0);
    jobs.Done.wait();
}

}  // namespace

TTaskRunner QtPoolRunner()
{
    return {static_cast<std::size_t>(std::max(1, QThreadPool::globalInstance()->maxThreadCount())),
            RunOnQtPool};
}
