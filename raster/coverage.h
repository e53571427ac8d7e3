#pragma once

#include <QImage>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "raster/footprint.h"
#include "raster/segment.h"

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
        return WalkFootprint(
            f, reach, f.First(reach), f.Last(reach), Block,
            [&](int blockFrom, int blockTo, int low, int high) {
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

    // Sets every covered pixel of the image (of the area's size) to colour.
    void Fill(QImage& image, QRgb colour) const;

private:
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
