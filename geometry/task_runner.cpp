/*
 * Splits a count of entries into ranges that workers take from a shared counter, so a worker that
 * finishes early takes more. RunInRanges sizes the split by the threads of Runner and starts its
 * workers through RunTasks, which is a plain loop when no runner is set. Runner is read without a
 * lock, so it must not be replaced while work is running.
 */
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
    // With 0 threads RangeWorkers would return 0, and no range would run.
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
    // 100000 entries with a minimum of 8192 on 4 threads give 12 ranges, under the cap of 16; 5000
    // entries give 0, raised to 1.
    return std::clamp<std::size_t>(count / shortest, 1, RangesPerThread * TaskThreads());
}

std::size_t RangeWorkers(std::size_t ranges)
{
    return std::min(ranges, TaskThreads());
}

namespace task_runner_detail {

void RunInRanges(std::size_t count, std::size_t minimum, const void* body, TRangeCall call)
{
    // What every worker shares, held here so that the task body refers to it
    // by one pointer and std::function keeps that without allocating.
    struct TShared {
        std::size_t count;
        std::size_t ranges;
        std::atomic<std::size_t> next{0};
        const void* body;
        TRangeCall call;
    } shared{count, RangeCount(count, minimum), {0}, body, call};
    TShared* const s = &shared;
    // A count of 0 gives no ranges and so no workers, which keeps the divisions by ranges below
    // from meeting a 0.
    RunTasks(RangeWorkers(s->ranges), [s](std::size_t worker) {
        for (std::size_t range = s->next.fetch_add(1, std::memory_order_relaxed); range < s->ranges;
             range = s->next.fetch_add(1, std::memory_order_relaxed)) {
            // The first count % ranges ranges take one entry more than the others.
            const std::size_t begin = s->count / s->ranges * range + std::min(range, s->count % s->ranges);
            // 10 entries in 4 ranges become [0, 3), [3, 6), [6, 8) and [8, 10).
            const std::size_t end = begin + s->count / s->ranges + (range < s->count % s->ranges ? 1 : 0);
            s->call(s->body, worker, range, begin, end);
        }
    });
}

}  // namespace task_runner_detail
