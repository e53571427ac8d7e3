#pragma once

// Where a run of lines shows nothing: the pixels on which some of its lines
// have both their ends (a line on one pixel paints none) and no other line
// of the run ends. The painter circles them, so that a figure squeezed into
// one point still shows.

#include <QSize>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geometry/model.h"
#include "geometry/task_runner.h"

// A line's two ends as it is drawn, rounded to pixels.
struct TLineEndPixels {
    std::int64_t AX = 0;
    std::int64_t AY = 0;
    std::int64_t BX = 0;
    std::int64_t BY = 0;

    bool OnOnePixel() const { return AX == BX && AY == BY; }
};

using TLonePixel = std::pair<std::int64_t, std::int64_t>;

// A surface of more pixels than this (only the plain painter's, at 32,000
// pixels or more across) is not mapped: its lone pixels are found in order.
inline constexpr std::int64_t LonePixelMapLimit = std::int64_t{1} << 24;

// FindLonePixels on one thread, without a map: the pixels of lines on one
// pixel sorted, then those where another line ends taken out.
template <typename EndsOf>
void FindLonePixelsInOrder(std::span<const TEdge> lines, const EndsOf& endsOf, std::vector<TLonePixel>& found)
{
    for (const TEdge& line : lines) {
        const std::optional<TLineEndPixels> ends = endsOf(line);
        if (ends && ends->OnOnePixel())
            found.emplace_back(ends->AX, ends->AY);
    }
    if (found.empty())
        return;
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<bool> reached(found.size(), false);
    const auto reach = [&](TLonePixel pixel) {
        const auto at = std::lower_bound(found.begin(), found.end(), pixel);
        if (at != found.end() && *at == pixel)
            reached[static_cast<std::size_t>(at - found.begin())] = true;
    };
    for (const TEdge& line : lines) {
        const std::optional<TLineEndPixels> ends = endsOf(line);
        if (ends && !ends->OnOnePixel()) {
            reach({ends->AX, ends->AY});
            reach({ends->BX, ends->BY});
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (!reached[i])
            found[kept++] = found[i];
    found.resize(kept);
}

// The pixels on which lines of the run have both their ends and where no other
// line of the run ends: there the run shows nothing, a line on one pixel
// painting none. endsOf gives a line's rounded ends, or none for a line that
// is not drawn. A figure squeezed into one point has one such pixel; a fine
// outline, whose short lines meet longer ones, none. Only pixels within
// margin of the surface are looked for, in a map of the surface's pixels
// (kept by the caller), over the task runner's threads.
template <typename EndsOf>
void FindLonePixels(std::span<const TEdge> lines, const EndsOf& endsOf, QSize size, std::int64_t margin,
                    std::size_t linesPerTask, std::vector<std::uint8_t>& map, std::vector<TLonePixel>& found)
{
    found.clear();
    const std::int64_t width = size.width() + 2 * margin;
    const std::int64_t height = size.height() + 2 * margin;
    if (width * height > LonePixelMapLimit) {
        FindLonePixelsInOrder(lines, endsOf, found);
        return;
    }
    constexpr std::uint8_t Alone = 1;    // a line on one pixel there
    constexpr std::uint8_t Reached = 2;  // another line ends there
    map.assign(static_cast<std::size_t>(width * height), 0);
    const auto index = [&](std::int64_t x, std::int64_t y) -> std::optional<std::size_t> {
        x += margin;
        y += margin;
        if (x < 0 || y < 0 || x >= width || y >= height)
            return std::nullopt;
        return static_cast<std::size_t>(y * width + x);
    };
    const auto mark = [&](std::size_t i, std::uint8_t bit) {
        std::atomic_ref<std::uint8_t> entry(map[i]);
        if ((entry.load(std::memory_order_relaxed) & bit) == 0)
            entry.fetch_or(bit, std::memory_order_relaxed);
    };
    std::atomic<bool> any{false};
    RunInRanges(lines.size(), linesPerTask,
                [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
                    bool anyHere = false;
                    for (std::size_t l = begin; l < end; ++l) {
                        const std::optional<TLineEndPixels> ends = endsOf(lines[l]);
                        if (!ends || !ends->OnOnePixel())
                            continue;
                        if (const std::optional<std::size_t> i = index(ends->AX, ends->AY)) {
                            mark(*i, Alone);
                            anyHere = true;
                        }
                    }
                    if (anyHere)
                        any.store(true, std::memory_order_relaxed);
                });
    if (!any.load())
        return;
    RunInRanges(
        lines.size(), linesPerTask, [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t l = begin; l < end; ++l) {
                const std::optional<TLineEndPixels> ends = endsOf(lines[l]);
                if (!ends || ends->OnOnePixel())
                    continue;
                for (const TLonePixel& end :
                     {TLonePixel{ends->AX, ends->AY}, TLonePixel{ends->BX, ends->BY}}) {
                    const std::optional<std::size_t> i = index(end.first, end.second);
                    if (i &&
                        (std::atomic_ref<std::uint8_t>(map[*i]).load(std::memory_order_relaxed) & Alone) != 0)
                        mark(*i, Reached);
                }
            }
        });
    for (std::size_t i = 0; i < map.size(); ++i)
        if (map[i] == Alone)
            found.emplace_back(static_cast<std::int64_t>(i) % width - margin,
                               static_cast<std::int64_t>(i) / width - margin);
}
