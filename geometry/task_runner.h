#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

// Work over large tables may be split into ranges that run on several threads
// at once. The core starts no threads of its own: the window lends it Qt's
// thread pool through SetTaskRunner. Without a runner every range runs in turn
// on the calling thread, so the core alone behaves as before.
//
// A runner runs body(0), ..., body(tasks − 1), each exactly once, in any order
// and possibly at the same time, and returns when all of them have ended. The
// bodies never throw.
struct TTaskRunner {
    std::size_t Threads = 1;  // how many tasks it runs at the same time
    std::function<void(std::size_t tasks, const std::function<void(std::size_t task)>& body)> Run;
};

void SetTaskRunner(TTaskRunner runner);

// The number of threads of the runner in use (1 without one).
std::size_t TaskThreads();

// Runs body(task) for every task through the runner in use.
void RunTasks(std::size_t tasks, const std::function<void(std::size_t task)>& body);

// The fewest vertices a range of work over the vertex tables holds: fewer are
// not worth handing to a thread.
inline constexpr std::size_t FewestVerticesPerRange = 8192;

// How many ranges RunInRanges splits count entries into: none shorter than
// minimum entries (a range costs a little to hand out), and up to a few per
// thread, so that the threads that start first take more of them.
std::size_t RangeCount(std::size_t count, std::size_t minimum);

// How many threads RunInRanges uses for that many ranges.
std::size_t RangeWorkers(std::size_t ranges);

namespace task_runner_detail {

// body as the untyped pointer RunInRanges hands on, and the function that calls it.
using TRangeCall = void (*)(const void* body, std::size_t worker, std::size_t range, std::size_t begin,
                            std::size_t end);
void RunInRanges(std::size_t count, std::size_t minimum, const void* body, TRangeCall call);

}  // namespace task_runner_detail

// Splits [0, count) into RangeCount(count, minimum) contiguous ranges of
// nearly equal length and runs body(worker, range, begin, end) for each. The
// ranges go in order to whichever of RangeWorkers(ranges) workers is free;
// worker counts from 0 and is the same for every range one worker runs, so it
// may index state of the worker's own. The body is called where it is, never
// copied, so a call allocates nothing of its own.
template <typename Body>
void RunInRanges(std::size_t count, std::size_t minimum, const Body& body)
{
    task_runner_detail::RunInRanges(
        count, minimum, &body,
        [](const void* b, std::size_t worker, std::size_t range, std::size_t begin, std::size_t end) {
            (*static_cast<const Body*>(b))(worker, range, begin, end);
        });
}

// Notes a failure at index from one of the ranges running at once: lowest
// keeps the lowest index noted, so that the error reported is the one that a
// single pass in order meets first.
inline void NoteLowest(std::atomic<std::size_t>& lowest, std::size_t index)
{
    std::size_t held = lowest.load(std::memory_order_relaxed);
    while (index < held && !lowest.compare_exchange_weak(held, index, std::memory_order_relaxed)) {
    }
}
