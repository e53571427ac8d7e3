/*
 * Generates figure texts of a requested size and keeps them as files for the benchmarks to load.
 * Each generator builds one string: a vertex count line, the vertices, an edge count line, then
 * edges that name vertices from 1. FigureFile calls a generator only when its file does not exist
 * yet, and puts the result in the folder that BenchTempFolder creates on first use. The random
 * generators have fixed seeds, so repeated calls in one build give the same text.
 */
#include "bench/bench_figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// std::to_chars ignores the locale, so the decimal sign is a point: 13 becomes 13.000000. The
// buffer is ample for the coordinates made here; a value such as 1e60 would not fit and throws.
void AppendFixed(std::string& text, double value)
{
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (error != std::errc())
        throw std::runtime_error("cannot write a coordinate");
    text.append(buffer, end);
}

class TempFolder {
public:
    TempFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/affinelab-bench-XXXXXX";
        // mkdtemp replaces the six X characters in place, so the path is taken from pattern only
        // after the call.
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~TempFolder()
    {
        // The error code overload reports a failed removal without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

std::string CircleFigureText(std::int32_t n)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(n) * 36 + 64);
    text += std::to_string(n) + "  vertices\n";
    for (std::int32_t i = 0; i < n; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / n;
        AppendFixed(text, 3.0 + 10.0 * std::cos(angle));
        text += ' ';
        AppendFixed(text, 2.0 + 10.0 * std::sin(angle));
        text += '\n';
    }
    text += std::to_string(n) + "  edges\n";
    for (std::int32_t i = 1; i <= n; ++i) {
        text += std::to_string(i);
        text += ' ';
        // The modulo closes the outline: for n = 4, i = 3 gives 4 and i = 4 gives 1.
        text += std::to_string(i % n + 1);
        text += '\n';
    }
    return text;
}

namespace {

void AppendEdge(std::string& text, std::int32_t a, std::int32_t b)
{
    text += std::to_string(a);
    text += ' ';
    text += std::to_string(b);
    text += '\n';
}

void AppendVertex(std::string& text, double x, double y)
{
    AppendFixed(text, x);
    text += ' ';
    AppendFixed(text, y);
    text += '\n';
}

}  // namespace

std::string RepeatedEdgeFigureText(std::int32_t edges)
{
    std::string text = "2  vertices\n0 0\n1 1\n" + std::to_string(edges) + "  edges\n";
    text.reserve(text.size() + static_cast<std::size_t>(edges) * 4);
    for (std::int32_t e = 0; e < edges; ++e)
        text += e % 2 == 0 ? "1 2\n" : "2 1\n";
    return text;
}

std::string StarFigureText(std::int32_t edges)
{
    constexpr std::int32_t MostVertices = 1'000'000;
    // One vertex is left for the centre. With 1,500,000 edges there are 999,999 spokes, and edge
    // 999,999 wraps round to vertex 2 again. With 0 edges the loops do not run, so there is no
    // division by zero.
    const std::int32_t spokes = std::min(edges, MostVertices - 1);
    std::string text;
    text.reserve(static_cast<std::size_t>(spokes) * 36 + static_cast<std::size_t>(edges) * 12 + 64);
    text += std::to_string(spokes + 1) + "  vertices\n";
    AppendVertex(text, 3.0, 2.0);
    for (std::int32_t i = 0; i < spokes; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / spokes;
        AppendVertex(text, 3.0 + 10.0 * std::cos(angle), 2.0 + 10.0 * std::sin(angle));
    }
    std::vector<std::int32_t> ends(static_cast<std::size_t>(edges));
    for (std::int32_t e = 0; e < edges; ++e)
        ends[static_cast<std::size_t>(e)] = e % spokes + 2;
    std::shuffle(ends.begin(), ends.end(), std::mt19937(12345));
    text += std::to_string(edges) + "  edges\n";
    for (const std::int32_t end : ends)
        AppendEdge(text, 1, end);
    return text;
}

std::string RandomSegmentsFigureText(std::int32_t edges)
{
    std::mt19937 random(54321);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
    // The range is valid only for edges of at least 1. Both ends of an edge may come out as the
    // same vertex.
    std::uniform_int_distribution<std::int32_t> vertex(1, edges);
    std::string text;
    text.reserve(static_cast<std::size_t>(edges) * 50 + 64);
    text += std::to_string(edges) + "  vertices\n";
    for (std::int32_t i = 0; i < edges; ++i) {
        // x is drawn in a statement of its own because the evaluation order of function arguments
        // is unspecified; two draws in one call could swap x and y. The edge loop does the same
        // with a.
        const double x = coordinate(random);
        AppendVertex(text, x, coordinate(random));
    }
    text += std::to_string(edges) + "  edges\n";
    for (std::int32_t e = 0; e < edges; ++e) {
        const std::int32_t a = vertex(random);
        AppendEdge(text, a, vertex(random));
    }
    return text;
}

const std::filesystem::path& BenchTempFolder()
{
    static const TempFolder folder;
    return folder.Path();
}

std::filesystem::path FigureFile(const std::string& name, std::string (*text)(std::int32_t), std::int32_t n)
{
    // The name and count are the whole key, as in circle-1000000.txt, so different generators need
    // different names.
    std::filesystem::path path = BenchTempFolder() / (name + "-" + std::to_string(n) + ".txt");
    if (!std::filesystem::exists(path)) {
        const std::string content = text(n);
        std::ofstream file(path, std::ios::binary);
        file.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Flushing first brings out write errors still hidden in the stream's buffer.
        if (!file.flush())
            throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}

std::filesystem::path CircleFigureFile(std::int32_t n)
{
    return FigureFile("circle", CircleFigureText, n);
}
