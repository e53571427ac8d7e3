/*
 * Keeps what a run has painted as bits and derives from them the tables with which lines are
 * tested quickly. TCoverage::Reset sizes and presets the words, so it must come before a table is
 * built or Fill copies the bits to an image. Both table builders write the coverage as cells of 1
 * and 0, which ChebyshevDistances turns into distances in place. The tiles' builder also finds the
 * rectangle whose centre the convex part is built around.
 */
#include "raster/coverage.h"

#include <algorithm>

void ChebyshevDistances(std::vector<std::uint8_t>& cells, int width, int height)
{
    const auto at = [&](int x, int y) -> std::uint8_t& {
        return cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
    };
    // Two passes, each taking the least of the neighbours it has already
    // seen, give the distance to the nearest cell not set.
    constexpr int Most = 255;
    // Any value but 0 counts as set on entry and is overwritten. A single row 1 1 0 1 1 becomes
    // 255 255 0 1 2 here and 2 1 0 1 2 after the pass back.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0)
                continue;
            // Starting at 255 caps the result: a neighbour at 255 offers 256 and loses, so the
            // value fits its byte, and a table with no clear cell ends as all 255.
            int d = Most;
            if (y > 0) {
                d = std::min(d, at(x, y - 1) + 1);
                if (x > 0)
                    d = std::min(d, at(x - 1, y - 1) + 1);
                if (x + 1 < width)
                    d = std::min(d, at(x + 1, y - 1) + 1);
            }
            if (x > 0)
                d = std::min(d, at(x - 1, y) + 1);
            at(x, y) = static_cast<std::uint8_t>(d);
        }
    for (int y = height - 1; y >= 0; --y)
        for (int x = width - 1; x >= 0; --x) {
            int d = at(x, y);
            if (d == 0)
                continue;
            if (y + 1 < height) {
                d = std::min(d, at(x, y + 1) + 1);
                if (x > 0)
                    d = std::min(d, at(x - 1, y + 1) + 1);
                if (x + 1 < width)
                    d = std::min(d, at(x + 1, y + 1) + 1);
            }
            if (x + 1 < width)
                d = std::min(d, at(x + 1, y) + 1);
            at(x, y) = static_cast<std::uint8_t>(d);
        }
}

void TTileDistances::Build(const TCoverage& coverage)
{
    const int tilesX = coverage.TilesX();
    const int tilesY = coverage.TilesY();
    tilesX_ = tilesX;
    distances_.resize(static_cast<std::size_t>(tilesX) * static_cast<std::size_t>(tilesY));
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx)
            distances_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX) +
                       static_cast<std::size_t>(tx)] = coverage.TileFull(tx, ty) ? 1 : 0;
    FindLargestFull(tilesX, tilesY);
    ChebyshevDistances(distances_, tilesX, tilesY);
    // Left equals Right when no tile is full. Otherwise the rectangle is at least 8 pixels each
    // way, so its centre is 4 or more from every side and the pixels around it belong to full
    // tiles, as the convex part needs.
    if (full_.Right > full_.Left)
        convex_.Build(coverage, (full_.Left + full_.Right) / 2.0, (full_.Top + full_.Bottom) / 2.0);
    else
        convex_.Forget();
}

void TTileDistances::FindLargestFull(int tilesX, int tilesY)
{
    // Row by row, the full tiles above each tile and the widest rectangle
    // that stands on this row, from a stack of rising heights.
    heights_.assign(static_cast<std::size_t>(tilesX) + 1, 0);
    stack_.clear();
    int bestArea = 0;
    full_ = {};
    for (int ty = 0; ty < tilesY; ++ty) {
        for (int tx = 0; tx < tilesX; ++tx) {
            const bool full = distances_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX) +
                                         static_cast<std::size_t>(tx)] != 0;
            heights_[static_cast<std::size_t>(tx)] = full ? heights_[static_cast<std::size_t>(tx)] + 1 : 0;
        }
        stack_.clear();
        // One step past the last tile reads the extra height, which stays 0 and so closes every
        // rectangle still open at the right edge.
        for (int tx = 0; tx <= tilesX; ++tx) {
            const int height = heights_[static_cast<std::size_t>(tx)];
            int start = tx;
            // A lower or equal height ends the taller rectangles. With heights 2, 3, 1, tx = 2
            // pops 3 from column 1 (area 3), then 2 from column 0 (area 4); height 1 is stacked
            // with start 0, since the popped columns are at least that tall.
            while (!stack_.empty() && stack_.back().second >= height) {
                const auto [from, tall] = stack_.back();
                stack_.pop_back();
                if (tall * (tx - from) > bestArea) {
                    bestArea = tall * (tx - from);
                    full_ = {from * Tile, (ty - tall + 1) * Tile, tx * Tile, (ty + 1) * Tile};
                }
                start = from;
            }
            stack_.emplace_back(start, height);
        }
    }
}

void TPixelDistances::Build(const TCoverage& coverage)
{
    const int width = coverage.Width();
    const int height = coverage.Height();
    distances_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            distances_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)] = coverage.Covered(x, y) ? 1 : 0;
    ChebyshevDistances(distances_, width, height);
    width_ = width;
}

// Replaces plain members and arrays, so no other thread may use the coverage meanwhile.
void TCoverage::Reset(int width, int height)
{
    width_ = width;
    height_ = height;
    tilesX_ = (width + Tile - 1) / Tile;
    tilesY_ = (height + Tile - 1) / Tile;
    blocksX_ = (tilesX_ + BlockTiles - 1) / BlockTiles;
    blocksY_ = (tilesY_ + BlockTiles - 1) / BlockTiles;
    rightOutside_ = 0;
    bottomOutside_ = 0;
    for (int row = 0; row < Tile; ++row)
        for (int column = 0; column < Tile; ++column) {
            const std::uint64_t bit = std::uint64_t{1} << (row * Tile + column);
            // With width 20 the last of 3 tiles starts at 16, so its columns 4 to 7 are outside.
            if ((tilesX_ - 1) * Tile + column >= width_)
                rightOutside_ |= bit;
            if ((tilesY_ - 1) * Tile + row >= height_)
                bottomOutside_ |= bit;
        }
    const std::size_t count = static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesY_);
    if (count > capacity_) {
        bits_ = std::make_unique<std::atomic<std::uint64_t>[]>(count);
        capacity_ = count;
    }
    // Bits outside are set from the start, so that a tile cut by the edge can reach AllBits, and
    // be marked full by Add, once its pixels inside are painted.
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_; ++tx)
            Word(tx, ty).store(Outside(tx, ty), std::memory_order_relaxed);
    const std::size_t blocks = static_cast<std::size_t>(blocksX_) * static_cast<std::size_t>(blocksY_);
    if (blocks > blockCapacity_) {
        fullTiles_ = std::make_unique<std::atomic<std::uint64_t>[]>(blocks);
        blockCapacity_ = blocks;
    }
    // Tiles beyond the area count as full.
    for (int by = 0; by < blocksY_; ++by)
        for (int bx = 0; bx < blocksX_; ++bx) {
            std::uint64_t beyond = 0;
            for (int row = 0; row < BlockTiles; ++row)
                for (int column = 0; column < BlockTiles; ++column)
                    if (bx * BlockTiles + column >= tilesX_ || by * BlockTiles + row >= tilesY_)
                        beyond |= std::uint64_t{1} << (row * BlockTiles + column);
            fullTiles_[BlockIndex(bx, by)].store(beyond, std::memory_order_relaxed);
        }
    // Claims of earlier runs carry another generation and count as free.
    if (!claims_) {
        claims_ = std::make_unique<std::atomic<std::uint64_t>[]>(ClaimSlots);
        generation_ = 0;
    }
    // A slot holds the generation in the 16 bits above the 48-bit key. 65536 would not fit, so the
    // slots are cleared and counting restarts at 1; 0 stays the mark of an unused slot.
    if (++generation_ == 1 << 16) {
        for (std::size_t i = 0; i < ClaimSlots; ++i)
            claims_[i].store(0, std::memory_order_relaxed);
        generation_ = 1;
    }
}

void TCoverage::Fill(QImage& image, QRgb colour) const
{
    uchar* pixels = image.bits();
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_; ++tx) {
            // Without the mask the preset bits beyond the edges would be painted past the row's
            // end or below the last row.
            const std::uint64_t bits = Word(tx, ty).load(std::memory_order_relaxed) & ~Outside(tx, ty);
            if (bits == 0)
                continue;
            for (int row = 0; row < Tile; ++row) {
                const std::uint64_t rowBits = (bits >> (row * Tile)) & 0xFF;
                if (rowBits == 0)
                    continue;
                auto* line =
                    reinterpret_cast<QRgb*>(pixels + static_cast<std::size_t>(ty * Tile + row) * stride) +
                    static_cast<std::ptrdiff_t>(tx) * Tile;
                for (int column = 0; column < Tile; ++column)
                    if (rowBits & (std::uint64_t{1} << column))
                        line[column] = colour;
            }
        }
}
