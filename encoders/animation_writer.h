#pragma once

#include <QImage>

#include <cstddef>
#include <functional>

// Where an encoder's bytes go, in order, as they are made. A sink that cannot
// take them throws; the encoder passes the error on.
using TByteSink = std::function<void(const char* data, std::size_t size)>;

// An animation written frame by frame: every frame the size of the first, each
// shown for its delay, the whole looping for ever. Memory holds the encoder's
// state and the frame being encoded, never every frame.
class TAnimationWriter {
public:
    virtual ~TAnimationWriter() = default;

    // Adds a frame shown for delayMs milliseconds. An image of another size
    // than the first frame's, or an error of the encoder or the sink, throws
    // std::runtime_error (or the sink's own error).
    virtual void AddFrame(const QImage& frame, int delayMs) = 0;

    // Ends the animation: the last bytes go to the sink. Nothing may be added
    // after it. An animation dropped before Finish sends nothing more.
    virtual void Finish() = 0;
};
