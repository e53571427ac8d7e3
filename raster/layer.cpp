#include "raster/layer.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "raster/coverage.h"
#include "raster/footprint.h"
#include "raster/line_union.h"

namespace {

constexpr std::size_t MaxBatchLines = 256;
constexpr std::size_t PrefetchAhead = 16;
// Pixels of length from which a line is looked for among those stroked
// and covered, and from which it is claimed, before it is stroked.
constexpr std::int32_t AskFromLength = 4;
constexpr std::int32_t ClaimFromLength = 16;
// Pixels of line length after which a batch is handed over, so that the
// coverage keeps up with the lines drawn.
constexpr std::int64_t MaxBatchLength = 4096;
// The same for the lines a run strokes first: nearly all of them add pixels,
// so the coverage is of little help meanwhile, and a larger batch takes each
// tile once for more lines.
constexpr std::size_t MaxFirstBatchLines = 2048;
constexpr std::int64_t MaxFirstBatchLength = 1 << 18;
// How far from a line the tiles are looked at for its pixels: beyond the
// reach of every pen the layers take (half the widest pen and its square cap
// reach √2 at a corner, and the painter rounds to 1/64 pixel).
constexpr double TakeReach = 2.0;
// Lines looked at before the first rebuild of the distances, and the most
// between two.
constexpr std::size_t FirstBuildAfter = 256;
constexpr std::size_t LastBuildAfter = 32768;
// Lines looked at before the first build of the pixels' distances, which
// cost about as much as a thousand lines: by then most runs cover what they
// ever cover; each further build after eight times as many.
constexpr std::size_t FirstPixelBuildAfter = 4096;
// After a run's first lines have gone first, the pixels' distances are
// built at once and again only after this many lines.
constexpr std::size_t PrimedPixelBuildAfter = std::size_t{1} << 18;

}  // namespace

std::size_t TLayerRun::Length() const
{
    return Order.empty() ? Run->Lines.size() : Order.size();
}

bool TLayer::Prepare(QSize size)
{
    if (layer_.size() != size) {
        layer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (layer_.isNull())
            return false;
        layer_.fill(Qt::transparent);
    }
    batch_.reserve(MaxFirstBatchLines);
    segments_.reserve(MaxFirstBatchLines);
    const std::size_t tiles = static_cast<std::size_t>((size.width() + Tile - 1) / Tile) *
                              static_cast<std::size_t>((size.height() + Tile - 1) / Tile);
    if (tileMarks_.size() < tiles) {
        tileMarks_.assign(tiles, 0);
        mark_ = 0;
    }
    dirtyTiles_.reserve(tiles);
    distancesOf_ = nullptr;
    linesStroked_ = 0;
    stroked_.clear();
    return true;
}

void TLayer::Draw(const std::vector<TLayerRun>& runs, std::size_t first, std::size_t last, QPoint origin,
                  const QRect& zone)
{
    QPainter painter(&layer_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(-origin);
    std::size_t start = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TLayerRun& run = runs[r];
        const std::size_t length = run.Length();
        const std::size_t from = std::max(first, start);
        const std::size_t to = std::min(last, start + length);
        if (from < to)
            DrawRun(painter, run, static_cast<std::uint32_t>(r), from - start, to - start, origin, zone);
        start += length;
    }
}

void TLayer::DrawRun(QPainter& painter, const TLayerRun& run, std::uint32_t runNumber, std::size_t begin,
                     std::size_t end, QPoint origin, const QRect& zone)
{
    painter.setPen(*run.Run->Pen);
    filter_.Start();
    if (distancesOf_ != run.Coverage) {
        distancesOf_ = run.Coverage;
        distances_.Build(*run.Coverage);
        linesSinceBuild_ = 0;
        buildAfter_ = FirstBuildAfter;
        pixelDistances_.Forget();
        pixelBuildAfter_ = FirstPixelBuildAfter;
        linesLookedAt_ = 0;
        if (run.Primed) {
            // Little is left to cover: the finest distances pay at once, and
            // later builds add little.
            pixelDistances_.Build(*run.Coverage);
            buildAfter_ = LastBuildAfter;
            pixelBuildAfter_ = PrimedPixelBuildAfter;
        }
    }
    const std::span<const TRasterPoint> points = run.Run->Points;
    const std::span<const TEdge> lines = run.Run->Lines;
    const std::span<const std::uint32_t> order = run.Order;
    const auto lineAt = [&](std::size_t e) -> std::size_t { return order.empty() ? e : order[e]; };
    bool havePrevious = false;
    TSegment previous;
    for (std::size_t e = begin; e < end; ++e) {
        // Lines in no order reach their points all over the table: those a
        // few lines ahead are fetched while this one is drawn.
        if (e + PrefetchAhead < end) {
            if (const auto ahead = LineEnds(lines[lineAt(e + PrefetchAhead)], points)) {
                __builtin_prefetch(ahead.A);
                __builtin_prefetch(ahead.B);
            }
        }
        const std::size_t number = lineAt(e);
        const auto ends = LineEnds(lines[number], points);
        if (!ends)
            continue;
        const TRasterPoint& a = *ends.A;
        const TRasterPoint& b = *ends.B;
        // Most lines of a fine outline lie within one pixel, like the line before.
        const TSegment raw{a.X, a.Y, b.X, b.Y};
        if (havePrevious && raw == previous)
            continue;
        havePrevious = true;
        previous = raw;
        // In the area's coordinates from here on.
        const TSegment local =
            Canonical({a.X - origin.x(), a.Y - origin.y(), b.X - origin.x(), b.Y - origin.y()}, true, zone);
        // The cheap questions first: the line before; then, for a line long
        // enough that stroking it costs more than asking, this thread's
        // recent lines and the pixels covered (small tables both), and for
        // a longer one the lines claimed by every thread (a large table,
        // seldom in the cache).
        if (filter_.Repeats(local))
            continue;
        const std::int32_t length = std::max(std::abs(local.X2 - local.X1), std::abs(local.Y2 - local.Y1));
        if (length >= AskFromLength && ++linesSinceBuild_ >= buildAfter_) {
            // The coverage has grown since: the distances catch up with it.
            distances_.Build(*run.Coverage);
            linesSinceBuild_ = 0;
            buildAfter_ = run.Primed ? buildAfter_ * 2 : std::min(buildAfter_ * 2, LastBuildAfter);
        }
        if (length >= AskFromLength && ++linesLookedAt_ >= pixelBuildAfter_) {
            pixelDistances_.Build(*run.Coverage);
            pixelBuildAfter_ *= 8;
        }
        // Most lines of a large figure lie well inside what is covered.
        if (length >= AskFromLength && distances_.Convex().Holds(local))
            continue;
        if (length >= AskFromLength &&
            (!filter_.IsNew(local) || run.Coverage->Covers(local, run.Reach, distances_, pixelDistances_) ||
             (length >= ClaimFromLength && run.Coverage->Claim(local) == TCoverage::TClaim::Taken)))
            continue;
        batch_.emplace_back(a.X, a.Y, b.X, b.Y);
        segments_.push_back(local);
        // Lines too short to be asked about are stroked whenever they come:
        // only those asked about are worth stroking first next time.
        if (length >= AskFromLength)
            stroked_.push_back({runNumber, static_cast<std::uint32_t>(number)});
        batchLength_ += std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)) + 1;
        const bool first = !run.Order.empty();
        if (batch_.size() == (first ? MaxFirstBatchLines : MaxBatchLines) ||
            batchLength_ >= (first ? MaxFirstBatchLength : MaxBatchLength))
            HandOver(painter, *run.Coverage);
    }
    HandOver(painter, *run.Coverage);
}

void TLayer::HandOver(QPainter& painter, TCoverage& coverage)
{
    if (batch_.empty())
        return;
    painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
    linesStroked_ += batch_.size();
    if (++mark_ == 0) {
        std::fill(tileMarks_.begin(), tileMarks_.end(), 0);
        mark_ = 1;
    }
    dirtyTiles_.clear();
    const int tilesX = coverage.TilesX();
    const auto mark = [&](int tx, int ty) {
        const std::size_t tile =
            static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX) + static_cast<std::size_t>(tx);
        if (tileMarks_[tile] != mark_) {
            tileMarks_[tile] = mark_;
            dirtyTiles_.push_back(static_cast<std::uint32_t>(tile));
        }
    };
    for (const TSegment& s : segments_) {
        const TFootprint f(s, coverage.Width(), coverage.Height());
        WalkFootprint(f, TakeReach, f.First(TakeReach), f.Last(TakeReach), Tile,
                      [&](int from, int, int low, int high) {
                          for (int across = low / Tile; across <= high / Tile; ++across) {
                              if (f.AlongX)
                                  mark(from / Tile, across);
                              else
                                  mark(across, from / Tile);
                          }
                          return true;
                      });
    }
    uchar* pixels = layer_.bits();
    for (const std::uint32_t tile : dirtyTiles_) {
        const int tx = static_cast<int>(tile % static_cast<std::uint32_t>(tilesX));
        const int ty = static_cast<int>(tile / static_cast<std::uint32_t>(tilesX));
        coverage.Add(tx, ty, TakeTile(pixels, tx, ty));
    }
    batch_.clear();
    segments_.clear();
    batchLength_ = 0;
}

std::uint64_t TLayer::TakeTile(uchar* pixels, int tx, int ty)
{
    const int columns = std::min(Tile, layer_.width() - tx * Tile);
    const int rows = std::min(Tile, layer_.height() - ty * Tile);
    const auto stride = static_cast<std::size_t>(layer_.bytesPerLine());
    std::uint64_t bits = 0;
    for (int row = 0; row < rows; ++row) {
        auto* line = reinterpret_cast<QRgb*>(pixels + static_cast<std::size_t>(ty * Tile + row) * stride) +
                     static_cast<std::ptrdiff_t>(tx) * Tile;
        std::uint64_t rowBits = 0;
        if (columns == Tile) {
            // Most rows of a tile a line passes hold none of its pixels:
            // the eight pixels are read as four words first.
            std::uint64_t words[Tile / 2];
            std::memcpy(words, line, sizeof words);
            if ((words[0] | words[1] | words[2] | words[3]) == 0)
                continue;
            for (int column = 0; column < Tile; ++column)
                rowBits |= static_cast<std::uint64_t>(line[column] != 0) << column;
        } else {
            for (int column = 0; column < columns; ++column)
                rowBits |= static_cast<std::uint64_t>(line[column] != 0) << column;
        }
        if (rowBits != 0) {
            bits |= rowBits << (row * Tile);
            std::memset(line, 0, static_cast<std::size_t>(columns) * sizeof(QRgb));
        }
    }
    return bits;
}
