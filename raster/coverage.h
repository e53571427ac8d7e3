#pragma once

#include <QImage>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "raster/convex_cover.h"
#include "raster/footprint.h"
#include "raster/segment.h"

class TCoverage;

// For each tile of a coverage, how many tiles away (across, along or
// diagonally) the nearest tile lies that is not full, up to 255; tiles
// beyond the area count as full. Built from the coverage at one time, it
// stays true as the coverage grows.
class TTileDistances {
public:
    void Build(const TCoverage& coverage);

    int At(int tx, int ty) const
    {
        return distances_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX_) +
                          static_cast<std::size_t>(tx)];
    }

    // The largest rectangle of full tiles, in pixels: Left … Right − 1 by
    // Top … Bottom − 1; empty when no tile is full.
    struct TFullRectangle {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };
    const TFullRectangle& LargestFull() const { return full_; }

    // A convex part of the covered pixels, around the largest rectangle.
    const TConvexCover& Convex() const { return convex_; }

private:
    void FindLargestFull(int tilesX, int tilesY);

    std::vector<std::uint8_t> distances_;
    int tilesX_ = 0;
    TFullRectangle full_;
    TConvexCover convex_;
    std::vector<int> heights_;
    std::vector<std::pair<int, int>> stack_;
};

// The same for each pixel: how many pixels away the nearest pixel lies that
// is not covered, up to 255; pixels beyond the area count as covered. Finer
// than the tiles' distances near the edge of what is covered, and dearer to
// build.
class TPixelDistances {
public:
    void Build(const TCoverage& coverage);
    bool Built() const { return width_ > 0; }
    void Forget() { width_ = 0; }

    int At(int x, int y) const
    {
        return distances_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(x)];
    }

private:
    std::vector<std::uint8_t> distances_;
    int width_ = 0;
};

// Chebyshev distances to the nearest cell that is not set, in a table of
// width × height cells, each set or not on entry; cells beyond the table
// count as set.
void ChebyshevDistances(std::vector<std::uint8_t>& cells, int width, int height);

// The pixels a run has painted so far, one bit per pixel in tiles of
// Tile × Tile, with one bit per full tile in blocks of BlockTiles × BlockTiles
// tiles, and the lines the run has claimed. Several threads add to it at
// once; a bit once set stays set, and a thread that reads a bit still clear at
// worst strokes a line again.
class TCoverage {
public:
    // All clear, for an area of the given size; bits beyond the area count as
    // covered, since nothing can be painted there.
    void Reset(int width, int height);

    enum class TClaim { Claimed, Taken, Untold };

    // Claims a line for this run: Taken when another thread, or this one, has
    // claimed it already; the first to claim it strokes it. Untold for a line
    // whose ends lie beyond the table's reach, or when the table is crowded
    // where the line belongs.
    TClaim Claim(const TSegment& s)
    {
        const auto fits = [](std::int32_t v) { return v >= -1 && v < ClaimLimit - 1; };
        if (!fits(s.X1) || !fits(s.Y1) || !fits(s.X2) || !fits(s.Y2))
            return TClaim::Untold;
        const std::uint64_t key =
            static_cast<std::uint64_t>(s.X1 + 1) << 36 | static_cast<std::uint64_t>(s.Y1 + 1) << 24 |
            static_cast<std::uint64_t>(s.X2 + 1) << 12 | static_cast<std::uint64_t>(s.Y2 + 1);
        const std::uint64_t tagged = generation_ << 48 | key;
        std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - ClaimBits));
        for (int probe = 0; probe < ClaimProbes; ++probe, slot = (slot + 1) & (ClaimSlots - 1)) {
            std::uint64_t held = claims_[slot].load(std::memory_order_relaxed);
            while (held >> 48 != generation_) {
                if (claims_[slot].compare_exchange_weak(held, tagged, std::memory_order_relaxed))
                    return TClaim::Claimed;
            }
            if (held == tagged)
                return TClaim::Taken;
        }
        return TClaim::Untold;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int TilesX() const { return tilesX_; }

    void Add(int tx, int ty, std::uint64_t bits)
    {
        // Written only when something is new: a write takes the word away from
        // every other thread's cache.
        if ((Word(tx, ty).load(std::memory_order_relaxed) & bits) == bits)
            return;
        const std::uint64_t before = Word(tx, ty).fetch_or(bits, std::memory_order_relaxed);
        if (before != AllBits && (before | bits) == AllBits)
            fullTiles_[BlockIndex(tx / BlockTiles, ty / BlockTiles)].fetch_or(
                std::uint64_t{1} << ((ty % BlockTiles) * BlockTiles + tx % BlockTiles),
                std::memory_order_relaxed);
    }

    // True when every pixel the segment may paint with a pen of the given
    // reach is covered already: every pixel whose centre lies within reach of
    // the line between its ends. Blocks whose tiles are all full answer for
    // their part of the line at once, then full tiles, and only the rest is
    // looked at pixel by pixel.
    bool Covers(const TSegment& s, double reach) const
    {
        const TFootprint f(s, width_, height_);
        return CoversLines(f, reach, f.First(reach), f.Last(reach));
    }

    // The same answer, first asked of distances (built from this coverage,
    // at any earlier time): the line is followed from each end in jumps
    // as long as the tiles around it are full, and only the lines across a
    // that the jumps leave between them are looked at as Covers looks.
    bool Covers(const TSegment& s, double reach, const TTileDistances& distances,
                const TPixelDistances& pixels) const
    {
        // The pixels within reach of a line whose ends both lie more than
        // reach inside a rectangle of full tiles lie in it.
        const TTileDistances::TFullRectangle& r = distances.LargestFull();
        const auto inside = [&r](std::int32_t x, std::int32_t y) {
            return x >= r.Left + RectangleMargin && x <= r.Right - RectangleMargin &&
                   y >= r.Top + RectangleMargin && y <= r.Bottom - RectangleMargin;
        };
        if ((inside(s.X1, s.Y1) && inside(s.X2, s.Y2)) || distances.Convex().Holds(s))
            return true;
        const TFootprint f(s, width_, height_);
        const double step = f.A2 >= f.A1 ? 1.0 : -1.0;
        const double length = std::abs(f.A2 - f.A1);
        const double fromStart = Jump(f, distances, pixels, f.A1, f.B1, step, length);
        if (fromStart >= length)
            return true;
        const double startDone = std::max(fromStart, 0.0);
        const double fromEnd = Jump(f, distances, pixels, f.A2, f.B2, -step, length - startDone);
        if (fromEnd >= length - startDone)
            return true;
        // Points of the line between those the jumps reached (along a) are
        // left, and so are the pixels within reach of them.
        const double left = f.A1 + step * startDone;
        const double right = f.A2 - step * std::max(fromEnd, 0.0);
        return CoversLines(f, reach, std::max(f.First(reach), FloorInt(std::min(left, right) - reach - 1.0)),
                           std::min(f.Last(reach), CeilInt(std::max(left, right) + reach + 1.0)));
    }

    // True when tile (tx, ty) holds no pixel still clear.
    bool TileFull(int tx, int ty) const
    {
        return (fullTiles_[BlockIndex(tx / BlockTiles, ty / BlockTiles)].load(std::memory_order_relaxed) >>
                ((ty % BlockTiles) * BlockTiles + tx % BlockTiles)) &
               1U;
    }

    int TilesY() const { return tilesY_; }

    // Pixels tx·8 … tx·8 + 7 of row y, one bit each, set when covered (and
    // beyond the area's right edge).
    std::uint32_t RowByte(int tx, int y) const
    {
        return static_cast<std::uint32_t>(
            (Word(tx, y / Tile).load(std::memory_order_relaxed) >> ((y % Tile) * Tile)) & 0xFFU);
    }

    // True when pixel (x, y) of the area is covered.
    bool Covered(int x, int y) const
    {
        return (Word(x / Tile, y / Tile).load(std::memory_order_relaxed) >> ((y % Tile) * Tile + x % Tile)) &
               1U;
    }

    // Sets every covered pixel of the image (of the area's size) to colour.
    void Fill(QImage& image, QRgb colour) const;

private:
    // More than the reach of any pen (see JumpMargin), in whole pixels.
    static constexpr std::int32_t RectangleMargin = 3;

    // How far along a (in direction step) from the point (a, b) of the line
    // every pixel within reach of the line is known covered, up to limit;
    // below 0 when not even at (a, b). A point of the line in a tile whose
    // nearest tile not full lies k tiles away has every pixel centre within
    // 8(k − 1) − ½ of it, across and along, covered; a point s further along
    // the line lies at most s away across and along, and its pixels at most
    // reach (below JumpMargin) beyond.
    static double Jump(const TFootprint& f, const TTileDistances& distances, const TPixelDistances& pixels,
                       double a, double b, double step, double limit)
    {
        constexpr double JumpMargin = 3.0;
        double known = -1.0;
        double at = 0.0;
        for (;;) {
            const int ia = FloorInt(a + step * at);
            const int ib = FloorInt(b + step * at * f.Slope);
            if (ia < 0 || ib < 0 || ia >= f.ALimit || ib >= f.BLimit)
                return known;
            const int k = f.AlongX ? distances.At(ia / Tile, ib / Tile) : distances.At(ib / Tile, ia / Tile);
            double further = (k - 1) * Tile - JumpMargin;
            if (further <= 0.0 && pixels.Built()) {
                // Each pixel within d − 1 of the point's pixel is covered, so
                // the pixels within d − 1½ of the point are.
                const int d = f.AlongX ? pixels.At(ia, ib) : pixels.At(ib, ia);
                further = d - 1 - JumpMargin;
            }
            if (further <= 0.0)
                return known;
            known = at + further;
            if (known >= limit)
                return limit;
            at = known;
        }
    }

    // The lines across a from first to last: every pixel of the segment's
    // footprint there covered.
    bool CoversLines(const TFootprint& f, double reach, int first, int last) const
    {
        return WalkFootprint(
            f, reach, first, last, Block, [&](int blockFrom, int blockTo, int low, int high) {
                if (TilesFull(f, blockFrom / Tile, blockTo / Tile, low / Tile, high / Tile))
                    return true;
                return WalkFootprint(
                    f, reach, blockFrom, blockTo, Tile,
                    [&](int tileFrom, int tileTo, int tileLow, int tileHigh) {
                        if (TilesFull(f, tileFrom / Tile, tileTo / Tile, tileLow / Tile, tileHigh / Tile))
                            return true;
                        for (int line = tileFrom; line <= tileTo; ++line) {
                            int from = 0;
                            int to = 0;
                            if (f.AcrossExactly(line, reach, from, to) &&
                                !(f.AlongX ? ColumnCovered(line, from, to) : RowCovered(line, from, to)))
                                return false;
                        }
                        return true;
                    });
            });
    }

    static constexpr int BlockTiles = 8;
    static constexpr int Block = BlockTiles * Tile;
    static_assert(Tile == 8 && BlockTiles == 8,
                  "a tile's pixels and a block's tiles are the 64 bits of a word");

    // True when the tiles alongFrom … alongTo by acrossFrom … acrossTo are all
    // full, asked of the blocks' bits of full tiles.
    bool TilesFull(const TFootprint& f, int alongFrom, int alongTo, int acrossFrom, int acrossTo) const
    {
        const int fromX = f.AlongX ? alongFrom : acrossFrom;
        const int toX = f.AlongX ? alongTo : acrossTo;
        const int fromY = f.AlongX ? acrossFrom : alongFrom;
        const int toY = f.AlongX ? acrossTo : alongTo;
        for (int by = fromY / BlockTiles; by <= toY / BlockTiles; ++by)
            for (int bx = fromX / BlockTiles; bx <= toX / BlockTiles; ++bx) {
                const int firstColumn = std::max(fromX - bx * BlockTiles, 0);
                const int lastColumn = std::min(toX - bx * BlockTiles, BlockTiles - 1);
                const int firstRow = std::max(fromY - by * BlockTiles, 0);
                const int lastRow = std::min(toY - by * BlockTiles, BlockTiles - 1);
                const std::uint64_t mask =
                    RowsMask(firstRow, lastRow) &
                    (ColumnsMask(firstColumn, lastColumn) * std::uint64_t{0x0101010101010101});
                if ((fullTiles_[BlockIndex(bx, by)].load(std::memory_order_relaxed) & mask) != mask)
                    return false;
            }
        return true;
    }

    // The bits of columns from … to of one row of eight, and of rows
    // from … to of a square of eight by eight.
    static std::uint64_t ColumnsMask(int from, int to)
    {
        return ((std::uint64_t{2} << (to - from)) - 1) << from;
    }
    static std::uint64_t RowsMask(int from, int to)
    {
        const std::uint64_t upTo = to == 7 ? AllBits : (std::uint64_t{1} << ((to + 1) * 8)) - 1;
        return upTo & ~((std::uint64_t{1} << (from * 8)) - 1);
    }

    // Pixels x of rows low … high, all covered.
    bool ColumnCovered(int x, int low, int high) const
    {
        const std::uint64_t column = std::uint64_t{0x0101010101010101} << (x % Tile);
        for (int ty = low / Tile; ty <= high / Tile; ++ty) {
            const int from = std::max(low - ty * Tile, 0);
            const int to = std::min(high - ty * Tile, Tile - 1);
            const int rows = to - from + 1;
            const std::uint64_t span = rows == Tile ? AllBits : (std::uint64_t{1} << (rows * Tile)) - 1;
            const std::uint64_t mask = column & (span << (from * Tile));
            if ((Word(x / Tile, ty).load(std::memory_order_relaxed) & mask) != mask)
                return false;
        }
        return true;
    }

    // Pixels low … high of row y, all covered.
    bool RowCovered(int y, int low, int high) const
    {
        const int shift = (y % Tile) * Tile;
        for (int tx = low / Tile; tx <= high / Tile; ++tx) {
            const int from = std::max(low - tx * Tile, 0);
            const int to = std::min(high - tx * Tile, Tile - 1);
            const std::uint64_t mask = ((std::uint64_t{2} << (to - from)) - 1) << (from + shift);
            if ((Word(tx, y / Tile).load(std::memory_order_relaxed) & mask) != mask)
                return false;
        }
        return true;
    }

    std::atomic<std::uint64_t>& Word(int tx, int ty) const
    {
        return bits_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX_) +
                     static_cast<std::size_t>(tx)];
    }

    std::size_t BlockIndex(int bx, int by) const
    {
        return static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksX_) +
               static_cast<std::size_t>(bx);
    }

    // The bits of a tile that lie beyond the area's right or bottom edge.
    std::uint64_t Outside(int tx, int ty) const
    {
        return (tx == tilesX_ - 1 ? rightOutside_ : 0) | (ty == tilesY_ - 1 ? bottomOutside_ : 0);
    }

    // The lines claimed, 12 bits for each end's coordinate and 16 for the
    // run's generation, in a table of ClaimSlots probed linearly.
    static constexpr std::int32_t ClaimLimit = 1 << 12;
    static constexpr int ClaimBits = 18;
    static constexpr std::size_t ClaimSlots = std::size_t{1} << ClaimBits;
    static constexpr int ClaimProbes = 16;

    std::unique_ptr<std::atomic<std::uint64_t>[]> claims_;
    std::uint64_t generation_ = 0;
    int width_ = 0;
    int height_ = 0;
    int tilesX_ = 0;
    int tilesY_ = 0;
    int blocksX_ = 0;
    int blocksY_ = 0;
    std::uint64_t rightOutside_ = 0;
    std::uint64_t bottomOutside_ = 0;
    std::unique_ptr<std::atomic<std::uint64_t>[]> bits_;
    std::size_t capacity_ = 0;
    std::unique_ptr<std::atomic<std::uint64_t>[]> fullTiles_;
    std::size_t blockCapacity_ = 0;
};
