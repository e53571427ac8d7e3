#include "raster/coverage.h"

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
