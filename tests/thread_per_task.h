#pragma once

// A task runner for the tests: each task on a thread of its own, as the
// window's thread pool would run it, with plain threads that the sanitizers
// see.
#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

#include "geometry/task_runner.h"

inline TTaskRunner ThreadPerTask(std::size_t threads)
{
    return {threads, [](std::size_t tasks, const std::function<void(std::size_t)>& body) {
                std::vector<std::thread> running;
                for (std::size_t task = 1; task < tasks; ++task)
                    running.emplace_back(body, task);
                body(0);
                for (std::thread& thread : running)
                    thread.join();
            }};
}
