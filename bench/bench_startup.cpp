// Start-up and peak memory, measured on child processes of affinelab-start,
// since a process can create its QApplication only once. Each iteration starts
// one child and waits for its line "painted ..." (see affinelab_start.cpp).
//
//   BM_StartForm   TForm1 with House.txt, to its first painted frame
//   BM_StartBare   a plain QWidget of the same size with a paint event
//   BM_StartBareText  the same, painting one line of text in the window's font:
//                  what fonts alone add to any window's first frame
//   BM_PeakMemory  TForm1 with a generated figure of 1,000,000 vertices
//
// The iteration time is the wall time from starting the child to reading its
// line, process start and loading of the libraries included; the counter
// "inside_ms" is the child's own time from creating the QApplication to the
// painted frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/bench_figures.h"

extern char** environ;

namespace {

struct ChildReport {
    double wallSeconds = 0.0;  // start of the child to its line
    double insideSeconds = 0.0;
    double peakKilobytes = 0.0;
};

// Starts affinelab-start with the given arguments and reads its report.
ChildReport RunChild(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{AFFINELAB_START_EXE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::system_error(spawned, std::generic_category(), "posix_spawn affinelab-start");
    }

    // The first line, read as it arrives.
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto painted = std::chrono::steady_clock::now();
    char rest[256];
    while (read(out[0], rest, sizeof rest) > 0) {
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);

    long long insideNs = 0;
    long peakKb = 0;
    if (std::sscanf(line.c_str(), "painted %lld %ld", &insideNs, &peakKb) != 2 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error("affinelab-start failed: '" + line + "'");
    return {std::chrono::duration<double>(painted - start).count(), static_cast<double>(insideNs) * 1e-9,
            static_cast<double>(peakKb)};
}

void RunStart(benchmark::State& state, const std::vector<std::string>& arguments)
{
    double inside = 0.0;
    double peak = 0.0;
    for (auto _ : state) {
        try {
            const ChildReport report = RunChild(arguments);
            state.SetIterationTime(report.wallSeconds);
            inside += report.insideSeconds;
            peak = std::max(peak, report.peakKilobytes);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["inside_ms"] = inside / iterations * 1e3;
    state.counters["VmHWM_MiB"] = peak / 1024.0;
}

void BM_StartForm(benchmark::State& state)
{
    RunStart(state, {"form", AFFINELAB_SAMPLE_DATA});
}
BENCHMARK(BM_StartForm)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_StartBare(benchmark::State& state)
{
    RunStart(state, {"bare"});
}
BENCHMARK(BM_StartBare)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_StartBareText(benchmark::State& state)
{
    RunStart(state, {"bare-text"});
}
BENCHMARK(BM_StartBareText)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_PeakMemory(benchmark::State& state)
{
    const std::string figure = CircleFigureFile(static_cast<std::int32_t>(state.range(0))).string();
    RunStart(state, {"memory", AFFINELAB_SAMPLE_DATA, figure});
}
BENCHMARK(BM_PeakMemory)->Arg(1'000'000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
