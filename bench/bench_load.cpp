// Reading a figure file of 1,000,000 vertices and 1,000,000 edges, in MB/s,
// beside two readers of the same numbers: std::ifstream >> and a read of the
// whole file parsed with std::from_chars.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_figures.h"
#include "geometry/figure_loader.h"
#include "geometry/model.h"

namespace {

constexpr std::int32_t FigureSize = 1'000'000;

// What the two baseline readers return, in the model's own element types so that ReadersAgree can
// compare it directly with a TFigure.
struct Numbers {
    std::vector<TVertex> vertices;
    std::vector<TEdge> edges;
};

const std::string& FigurePath()
{
    // The first call generates the file. ReadersAgree makes that call before the benchmarks run,
    // which keeps the generation out of the timings.
    static const std::string path = CircleFigureFile(FigureSize).string();
    return path;
}

void SetBytes(benchmark::State& state)
{
    // Called after the timing loop, when iterations() holds the final count; the library derives
    // the bytes per second from this total.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(FigurePath())));
}

// The counts, then each group's numbers and the rest of its line, as a plain
// stream reader would take them.
Numbers ReadWithStream(const std::string& path)
{
    std::ifstream file(path);
    constexpr auto rest = std::numeric_limits<std::streamsize>::max();
    Numbers numbers;
    std::int32_t count = 0;
    file >> count;
    // Skips the word after the count; with the maximum as its limit, ignore stops only at the
    // newline or the end of the file.
    file.ignore(rest, '\n');
    numbers.vertices.resize(static_cast<std::size_t>(count));
    for (TVertex& v : numbers.vertices) {
        file >> v.X >> v.Y;
        file.ignore(rest, '\n');
        // The file holds only X and Y. W has to be set because ReadersAgree compares whole
        // vertices.
        v.W = 1.0;
    }
    file >> count;
    file.ignore(rest, '\n');
    numbers.edges.resize(static_cast<std::size_t>(count));
    for (TEdge& e : numbers.edges) {
        file >> e.A >> e.B;
        file.ignore(rest, '\n');
    }
    // One check at the end is enough: once an extraction fails, the stream stays failed and later
    // reads do nothing.
    if (!file)
        throw std::runtime_error("stream reader failed");
    return numbers;
}

// Walks over a text it does not own: the string must outlive the reader and stay unchanged, since
// only two pointers into it are kept.
class CharsReader {
public:
    explicit CharsReader(const std::string& text) : next_(text.data()), end_(text.data() + text.size()) {}

    template <typename T>
    T Read()
    {
        // std::from_chars does not skip leading blanks, so bytes up to 32, line ends included, are
        // passed over here. The cast keeps bytes above 127 from counting as negative and thus as
        // blanks.
        while (next_ != end_ && static_cast<unsigned char>(*next_) <= 32)
            ++next_;
        T value{};
        const auto [end, error] = std::from_chars(next_, end_, value);
        // Reading at the end of the text also lands here, as an empty range is no number.
        if (error != std::errc())
            throw std::runtime_error("from_chars reader failed");
        next_ = end;
        return value;
    }

    void SkipLine()
    {
        // Stops just past the newline, or at the end if the last line has none. Without this step
        // the next Read would meet the word after a count and throw.
        while (next_ != end_ && *next_ != '\n')
            ++next_;
        if (next_ != end_)
            ++next_;
    }

private:
    const char* next_;
    const char* end_;
};

Numbers ReadWithFromChars(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string text(std::filesystem::file_size(path), '\0');
    // The whole file is fetched in one read; fewer bytes than expected set the fail state tested
    // next.
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file)
        throw std::runtime_error("cannot read the figure file");
    CharsReader reader(text);
    Numbers numbers;
    numbers.vertices.resize(static_cast<std::size_t>(reader.Read<std::int32_t>()));
    reader.SkipLine();
    for (TVertex& v : numbers.vertices) {
        v.X = reader.Read<double>();
        v.Y = reader.Read<double>();
        reader.SkipLine();
        v.W = 1.0;
    }
    numbers.edges.resize(static_cast<std::size_t>(reader.Read<std::int32_t>()));
    reader.SkipLine();
    for (TEdge& e : numbers.edges) {
        e.A = reader.Read<std::int32_t>();
        e.B = reader.Read<std::int32_t>();
        reader.SkipLine();
    }
    return numbers;
}

// The figure file reader alone: file to a checked figure.
void BM_ReadFigureFile(benchmark::State& state)
{
    for (auto _ : state) {
        TFigure figure = ReadFigureFile(FigurePath());
        // Makes the result count as used, so the compiler cannot drop the work. The figure is
        // destroyed inside the loop, so freeing it is timed too.
        benchmark::DoNotOptimize(figure.Vertices.data());
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadFigureFile)->Unit(benchmark::kMillisecond);

// The whole load as the program runs it: read, replace the model's figure,
// reset the matrix and refresh (ApplyMatrix; no window here).
void BM_LoadFigure(benchmark::State& state)
{
    for (auto _ : state) {
        // The model is global, so from the second iteration on, each load replaces the same figure
        // loaded before.
        LoadFigure(FigurePath());
        benchmark::DoNotOptimize(CurrentVertices.data());
    }
    // Marks the run as failed instead of reporting a speed for a load that gave the wrong counts.
    if (VertexCount != FigureSize || EdgeCount != FigureSize)
        state.SkipWithError("the figure was not loaded");
    SetBytes(state);
}
BENCHMARK(BM_LoadFigure)->Unit(benchmark::kMillisecond);

void BM_BaselineIfstream(benchmark::State& state)
{
    for (auto _ : state) {
        Numbers numbers = ReadWithStream(FigurePath());
        benchmark::DoNotOptimize(numbers.vertices.data());
    }
    SetBytes(state);
}
BENCHMARK(BM_BaselineIfstream)->Unit(benchmark::kMillisecond);

void BM_BaselineFromChars(benchmark::State& state)
{
    for (auto _ : state) {
        // The time covers allocating the text buffer and reading the file as well as the parsing.
        Numbers numbers = ReadWithFromChars(FigurePath());
        benchmark::DoNotOptimize(numbers.vertices.data());
    }
    SetBytes(state);
}
BENCHMARK(BM_BaselineFromChars)->Unit(benchmark::kMillisecond);

// The three readers must agree on every number, or the comparison is void.
bool ReadersAgree()
{
    const TFigure figure = ReadFigureFile(FigurePath());
    const Numbers stream = ReadWithStream(FigurePath());
    const Numbers chars = ReadWithFromChars(FigurePath());
    // The counts are checked against FigureSize first, so three readers agreeing on a shorter
    // figure would not pass. Coordinates are compared exactly, with no tolerance.
    return figure.VertexCount == FigureSize && figure.EdgeCount == FigureSize &&
           figure.Vertices == stream.vertices && figure.Vertices == chars.vertices &&
           figure.Edges == stream.edges && figure.Edges == chars.edges;
}

}  // namespace

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argv; whatever remains is reported as
    // unrecognized and ends the program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Runs before any timing, and also catches a failure to write or read the figure file, so that
    // no benchmark starts without a usable one.
    try {
        if (!ReadersAgree()) {
            std::fputs("bench_load: the readers disagree on the figure\n", stderr);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_load: %s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
