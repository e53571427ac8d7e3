#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// What the animations written hold, read back by giflib's and libwebp's own
// decoders: each frame as an image and how long it is shown.
struct TDecodedFrame {
    QImage Image;         // Format_RGB32
    int Delay = 0;        // GIF: hundredths of a second; WebP: milliseconds
    int PaletteSize = 0;  // GIF: the entries of the frame's own palette
};

struct TDecodedAnimation {
    bool Loops = false;  // for ever
    std::vector<TDecodedFrame> Frames;
};

// Throws std::runtime_error when the decoder refuses the bytes.
TDecodedAnimation DecodeGif(const QByteArray& bytes);
TDecodedAnimation DecodeWebp(const QByteArray& bytes);
