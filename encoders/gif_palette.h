#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <span>
#include <vector>

// A frame in at most 256 colours, as a GIF image holds it: its palette and one
// palette entry a pixel, row by row.
struct TIndexedFrame {
    int Width = 0;
    int Height = 0;
    std::vector<QRgb> Palette;  // opaque colours, at most 256
    std::vector<std::uint8_t> Indices;
    bool Exact = false;  // every pixel kept its colour
};

// The frame's own palette. A frame of at most 256 colours keeps every pixel
// exactly. Beyond that the colours in kept that the frame has stay exact (the
// figures' colours), the most frequent of the others fill the palette, and
// each remaining colour becomes its nearest palette colour, pixel by pixel
// and never dithered, so that no line of a kept colour gains a speckle or
// loses a pixel. Alpha is ignored: the frames are opaque.
TIndexedFrame IndexFrame(const QImage& image, std::span<const QRgb> kept);
