#include "geometry/task_runner.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

TTaskRunner Runner;

}  // namespace

void SetTaskRunner(TTaskRunner runner)
{
    if (!runner.Run)
        runner.Threads = 1;
    runner.Threads = std::max<std::size_t>(runner.Threads, 1);
    Runner = std::move(runner);
}

std::size_t TaskThreads()
{
    return Runner.Run ? Runner.Threads : 1;
}

void RunTasks(std::size_t tasks, const std::function<void(std::size_t task)>& body)
{
    if (tasks == 0)
        return;
    if (tasks == 1 || !Runner.Run) {
        for (std::size_t task = 0; task < tasks; ++task)
            body(task);
        return;
    }
    Runner.Run(tasks, body);
}

std::size_t RangeCount(std::size_t count, std::size_t minimum)
{
    constexpr std::size_t RangesPerThread = 4;
    if (count == 0)
        return 0;
    const std::size_t shortest = std::max<std::size_t>(minimum, 1);
    return std::clamp<std::size_t>(count / shortest, 1, RangesPerThread * TaskThreads());
}

std::size_t RangeWorkers(std::size_t ranges)
{
    return std::min(ranges, TaskThreads());
}

void RunInRanges(std::size_t count, std::size_t minimum,
                 const std::function<void(std::size_t worker, std::size_t range, std::size_t begin,
                                          std::size_t end)>& body)
{
    const std::size_t ranges = RangeCount(count, minimum);
    std::atomic<std::size_t> next{0};
    RunTasks(RangeWorkers(ranges), [&](std::size_t worker) {
        for (std::size_t range = next.fetch_add(1, std::memory_order_relaxed); range < ranges;
             range = next.fetch_add(1, std::memory_order_relaxed)) {
            // The first count % ranges ranges take one entry more than the others.
            const std::size_t begin = count / ranges * range + std::min(range, count % ranges);
            const std::size_t end = begin + count / ranges + (range < count % ranges ? 1 : 0);
            body(worker, range, begin, end);
        }
    });
}
