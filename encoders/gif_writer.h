#pragma once

#include <QRgb>
#include <QSize>

#include <exception>
#include <vector>

#include "encoders/animation_writer.h"

struct GifFileType;

// An animated GIF that loops for ever, written with giflib as the frames come:
// each frame a whole image with its own palette (gif_palette.h), shown for its
// delay rounded to hundredths of a second, as GIF counts them.
class TGifWriter final : public TAnimationWriter {
public:
    // kept: the colours that stay exact in a frame of more than 256 colours.
    TGifWriter(TByteSink sink, std::vector<QRgb> kept);
    ~TGifWriter() override;
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    void AddFrame(const QImage& frame, int delayMs) override;
    void Finish() override;

    // The GIF delay of a frame shown for delayMs milliseconds.
    static int DelayOf(int delayMs);

private:
    static int Write(GifFileType* gif, const unsigned char* data, int length);
    void Start(QSize size);
    // Throws the sink's error if it had one, else giflib's for this code.
    [[noreturn]] void Fail(int code);

    TByteSink sink_;
    std::vector<QRgb> kept_;
    GifFileType* gif_ = nullptr;
    QSize size_;
    bool dropping_ = false;  // the animation was dropped: the bytes go nowhere
    std::exception_ptr sinkError_;
};
