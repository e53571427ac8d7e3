/*
 * Gathers frames in libwebp's animation encoder and gives the sink the whole file in one call. The
 * first AddFrame creates the encoder and fixes the size; each frame is converted to RGBA, imported
 * into a temporary picture and added at timestampMs_, which then moves on by the frame's delay.
 * Finish marks the end of the last frame, assembles the file and passes it on, so the sink
 * receives nothing before that.
 */
#include "encoders/webp_writer.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <stdexcept>
#include <string>

#include "encoders/encoder_texts.h"

namespace {

// The encoding of every frame: lossless, its colours kept exactly, at the
// fastest of libwebp's lossless levels (a lesson's frames differ little, so
// a slower level buys little).
WebPConfig FrameConfig()
{
    WebPConfig config;
    // Init returns false when the library's ABI does not match the headers. The preset comes
    // second, as it adjusts an initialised config.
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 0))
        throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::LibraryMismatch));
    // Without this, libwebp may change the colour values under fully transparent pixels.
    config.exact = 1;
    return config;
}

// A picture that frees its pixels.
struct TWebpPicture {
    WebPPicture Picture;
    TWebpPicture()
    {
        if (!WebPPictureInit(&Picture))
            throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::LibraryMismatch));
    }
    ~TWebpPicture() { WebPPictureFree(&Picture); }
    // A copy would free the same pixels twice.
    TWebpPicture(const TWebpPicture&) = delete;
    TWebpPicture& operator=(const TWebpPicture&) = delete;
};

}  // namespace

TWebpWriter::TWebpWriter(TByteSink sink) : sink_(std::move(sink)) {}

TWebpWriter::~TWebpWriter()
{
    // Deleting a null encoder does nothing, which covers a writer that got no frame.
    WebPAnimEncoderDelete(encoder_);
}

void TWebpWriter::Fail() const
{
    // The reason belongs to the encoder; it is copied into the exception's string.
    const char* reason = encoder_ != nullptr ? WebPAnimEncoderGetError(encoder_) : nullptr;
    throw std::runtime_error(
        std::string("libwebp: ") +
        (reason != nullptr ? reason : EncoderTexts::EncoderText(EncoderTexts::EncodingFailed)));
}

void TWebpWriter::AddFrame(const QImage& frame, int delayMs)
{
    if (encoder_ == nullptr) {
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options))
            throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::LibraryMismatch));
        options.anim_params.loop_count = 0;  // for ever
        options.anim_params.bgcolor = 0xffffffff;
        options.allow_mixed = 0;  // lossless only
        encoder_ = WebPAnimEncoderNew(frame.width(), frame.height(), &options);
        if (encoder_ == nullptr)
            throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::EncoderCannotStart));
        size_ = frame.size();
    } else if (frame.size() != size_) {
        throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::FrameOfAnotherSize));
    }
    // RGBA bytes in this order on every machine.
    const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
    TWebpPicture picture;
    // Set before the import, so that the pixels are stored as ARGB and not converted to YUV, which
    // would lose colour. The import also needs the width and height to allocate its buffer.
    picture.Picture.use_argb = 1;
    picture.Picture.width = rgba.width();
    picture.Picture.height = rgba.height();
    if (!WebPPictureImportRGBA(&picture.Picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine())))
        throw std::bad_alloc();
    const WebPConfig config = FrameConfig();
    // The time given is the frame's start: with delays of 40 and 60 ms, the frames start at 0 and
    // 40, and Finish ends the animation at 100.
    if (!WebPAnimEncoderAdd(encoder_, &picture.Picture, timestampMs_, &config))
        Fail();
    timestampMs_ += delayMs;
}

void TWebpWriter::Finish()
{
    if (encoder_ == nullptr)
        throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::NoFrames));
    // The last frame ends at the time given with no frame.
    if (!WebPAnimEncoderAdd(encoder_, nullptr, timestampMs_, nullptr))
        Fail();
    WebPData data;
    // Makes data empty, so that clearing it is valid whatever happens later.
    WebPDataInit(&data);
    // Assembling allocates the bytes, and this function must release them.
    if (!WebPAnimEncoderAssemble(encoder_, &data))
        Fail();
    try {
        sink_(reinterpret_cast<const char*>(data.bytes), data.size);
    } catch (...) {
        // Releases the file before the sink's exception goes on to the caller.
        WebPDataClear(&data);
        throw;
    }
    WebPDataClear(&data);
}
