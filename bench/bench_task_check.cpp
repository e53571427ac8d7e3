// Checking a task after a step: the figure against the target figure indexed
// when the task opened.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "tasks/target_check.h"

namespace {

// A closed polygon of n vertices on a circle, as the press benchmarks load.
struct TCircle {
    std::vector<TVertex> Vertices;
    std::vector<TEdge> Edges;
};

TCircle Circle(std::int32_t n, double turn)
{
    TCircle circle;
    for (std::int32_t i = 0; i < n; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / n + turn;
        circle.Vertices.push_back({100.0 * std::cos(angle), 100.0 * std::sin(angle), 1.0});
        circle.Edges.push_back({i + 1, (i + 1) % n + 1});
    }
    return circle;
}

void BM_CheckReachedFigure(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    const TCircle target = Circle(n, 0.0);
    // The same polygon one vertex on: reached, with every vertex renumbered.
    const TCircle reached = Circle(n, 2.0 * std::numbers::pi / n);
    const TTargetFigure index({target.Vertices, target.Edges}, 1e-9);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.IsReachedBy({reached.Vertices, reached.Edges}));
}
BENCHMARK(BM_CheckReachedFigure)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The renumbered polygon with its edges listed in shuffled order, some of them
// reversed: its own vertices, as well as the table, read all over.
void BM_CheckShuffledFigure(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    const TCircle target = Circle(n, 0.0);
    TCircle reached = Circle(n, 2.0 * std::numbers::pi / n);
    std::mt19937 random(3);
    std::shuffle(reached.Edges.begin(), reached.Edges.end(), random);
    for (TEdge& edge : reached.Edges)
        if (random() % 2 == 0)
            std::swap(edge.A, edge.B);
    const TTargetFigure index({target.Vertices, target.Edges}, 1e-9);
    if (!index.IsReachedBy({reached.Vertices, reached.Edges}))
        state.SkipWithError("the shuffled figure was not found reached");
    for (auto _ : state)
        benchmark::DoNotOptimize(index.IsReachedBy({reached.Vertices, reached.Edges}));
}
BENCHMARK(BM_CheckShuffledFigure)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The same polygon as the target's own tables: reached along the road the
// target was made by, every edge where the target has it.
void BM_CheckInOrder(benchmark::State& state)
{
    const TCircle target = Circle(static_cast<std::int32_t>(state.range(0)), 0.0);
    const TTargetFigure index({target.Vertices, target.Edges}, 1e-9);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.IsReachedBy({target.Vertices, target.Edges}));
}
BENCHMARK(BM_CheckInOrder)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_CheckMissedFigure(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    const TCircle target = Circle(n, 0.0);
    const TCircle missed = Circle(n, 0.5 * std::numbers::pi / n);
    const TTargetFigure index({target.Vertices, target.Edges}, 1e-9);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.IsReachedBy({missed.Vertices, missed.Edges}));
}
BENCHMARK(BM_CheckMissedFigure)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_IndexTarget(benchmark::State& state)
{
    const TCircle target = Circle(static_cast<std::int32_t>(state.range(0)), 0.0);
    for (auto _ : state) {
        const TTargetFigure index({target.Vertices, target.Edges}, 1e-9);
        benchmark::DoNotOptimize(index.Closeness());
    }
}
BENCHMARK(BM_IndexTarget)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
