#pragma once

#include <QSize>

#include "encoders/animation_writer.h"

struct WebPAnimEncoder;

// An animated WebP that loops for ever, lossless, made by libwebp's animation
// encoder: each frame added with the time it starts, the whole assembled once
// the last has ended. The encoder keeps what it has encoded, not the frames.
class TWebpWriter final : public TAnimationWriter {
public:
    explicit TWebpWriter(TByteSink sink);
    ~TWebpWriter() override;
    TWebpWriter(const TWebpWriter&) = delete;
    TWebpWriter& operator=(const TWebpWriter&) = delete;

    void AddFrame(const QImage& frame, int delayMs) override;
    void Finish() override;

private:
    [[noreturn]] void Fail() const;

    TByteSink sink_;
    WebPAnimEncoder* encoder_ = nullptr;
    QSize size_;
    int timestampMs_ = 0;  // when the next frame starts
};
