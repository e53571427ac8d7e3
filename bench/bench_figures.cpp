#include "bench/bench_figures.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <system_error>

namespace {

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
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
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
        text += std::to_string(i % n + 1);
        text += '\n';
    }
    return text;
}

const std::filesystem::path& BenchTempFolder()
{
    static const TempFolder folder;
    return folder.Path();
}

std::filesystem::path CircleFigureFile(std::int32_t n)
{
    std::filesystem::path path = BenchTempFolder() / ("circle-" + std::to_string(n) + ".txt");
    if (!std::filesystem::exists(path)) {
        const std::string text = CircleFigureText(n);
        std::ofstream file(path, std::ios::binary);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file.flush())
            throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}
