/*
 * Encodes frames as GIF data and passes the bytes to the sink while giflib produces them. The
 * first AddFrame opens the giflib handle and fixes the size for the frames after it; each frame
 * then gets a palette, a graphics control block, an image descriptor and its rows, in that order.
 * Finish closes the handle, which writes the trailer. giflib hands its output back through the
 * static Write, where a sink exception is stored in sinkError_ and turned into a failed write, so
 * that Fail can rethrow it once giflib has returned.
 */
#include "encoders/gif_writer.h"

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include "encoders/encoder_texts.h"
#include "encoders/gif_palette.h"

namespace {

// The smallest power of two, from 2, that holds count entries: a GIF
// palette's size.
int PaletteSize(std::size_t count)
{
    // giflib refuses a colour map whose size is not a power of two. Five colours give 2, 4, 8;
    // none or one gives 2.
    int size = 2;
    while (static_cast<std::size_t>(size) < count)
        size *= 2;
    return size;
}

// A palette as giflib holds it, freed with its owner.
struct TColourMap {
    ColorMapObject* Map = nullptr;
    explicit TColourMap(const std::vector<QRgb>& palette)
    {
        // Slots past the palette's end stay black: with 5 colours, entries 5 to 7 are padding.
        std::vector<GifColorType> colours(static_cast<std::size_t>(PaletteSize(palette.size())),
                                          GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < palette.size(); ++i)
            colours[i] = GifColorType{static_cast<GifByteType>(qRed(palette[i])),
                                      static_cast<GifByteType>(qGreen(palette[i])),
                                      static_cast<GifByteType>(qBlue(palette[i]))};
        // giflib copies the colours, so the vector may go when the constructor ends.
        Map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
        if (Map == nullptr)
            throw std::bad_alloc();
    }
    ~TColourMap() { GifFreeMapObject(Map); }
    // A copy would free the same map twice.
    TColourMap(const TColourMap&) = delete;
    TColourMap& operator=(const TColourMap&) = delete;
};

}  // namespace

TGifWriter::TGifWriter(TByteSink sink, std::vector<QRgb> kept)
    : sink_(std::move(sink)),
      kept_(std::move(kept))
{
}

TGifWriter::~TGifWriter()
{
    if (gif_ == nullptr)
        return;
    // Dropped before Finish: the file is freed, and its trailer goes nowhere.
    dropping_ = true;
    // The close result is ignored, since a destructor must not throw.
    int error = 0;
    EGifCloseFile(gif_, &error);
}

int TGifWriter::DelayOf(int delayMs)
{
    // Adding 5 before the division rounds to the nearest hundredth: 14 ms gives 1, 15 ms gives 2,
    // and 4 ms gives 0.
    return (delayMs + 5) / 10;
}

int TGifWriter::Write(GifFileType* gif, const unsigned char* data, int length)
{
    // UserData is the pointer that Start passed to EGifOpen.
    auto* self = static_cast<TGifWriter*>(gif->UserData);
    if (self->dropping_)
        return length;
    // After one failure the sink is not called again. A count short of length tells giflib that
    // the write failed.
    if (self->sinkError_)
        return 0;
    try {
        self->sink_(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    } catch (...) {
        // The exception must not unwind through giflib's C frames, so it waits here for Fail.
        self->sinkError_ = std::current_exception();
        return 0;
    }
    return length;
}

void TGifWriter::Fail(int code)
{
    // The sink's own error comes first, because giflib's code would only say that a write failed.
    if (sinkError_)
        std::rethrow_exception(sinkError_);
    const char* reason = GifErrorString(code);
    throw std::runtime_error(reason != nullptr
                                 ? reason
                                 : EncoderTexts::EncoderText(EncoderTexts::GifError) + std::to_string(code));
}

void TGifWriter::Start(QSize size)
{
    int error = 0;
    gif_ = EGifOpen(this, &TGifWriter::Write, &error);
    if (gif_ == nullptr)
        Fail(error);
    size_ = size;
    // Set before the screen descriptor, because that call writes the version into the header.
    EGifSetGifVersion(gif_, true);  // GIF89a: delays and the loop
    // No global palette is given: each frame brings its own.
    if (EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr) == GIF_ERROR)
        Fail(gif_->Error);
    // The Netscape application extension: loop for ever (a count of 0).
    static const char application[] = "NETSCAPE2.0";
    // The first byte is the sub-block's id, the other two the loop count, low byte first.
    static const std::array<unsigned char, 3> loop = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, application) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, static_cast<int>(loop.size()), loop.data()) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR)
        Fail(gif_->Error);
}

void TGifWriter::AddFrame(const QImage& frame, int delayMs)
{
    if (gif_ == nullptr)
        Start(frame.size());
    else if (frame.size() != size_)
        throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::FrameOfAnotherSize));
    const TIndexedFrame indexed = IndexFrame(frame, kept_);
    const TColourMap palette(indexed.Palette);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = DelayOf(delayMs);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    // A graphics control block applies to the image that follows it, so it goes out before the
    // descriptor.
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()),
                         extension.data()) == GIF_ERROR)
        Fail(gif_->Error);
    if (EGifPutImageDesc(gif_, 0, 0, indexed.Width, indexed.Height, false, palette.Map) == GIF_ERROR)
        Fail(gif_->Error);
    // giflib reads the rows through a pointer that is not const.
    std::vector<GifPixelType> row(static_cast<std::size_t>(indexed.Width));
    for (int y = 0; y < indexed.Height; ++y) {
        // Indices has no padding between rows: at width 320, row 2 starts at index 640.
        std::memcpy(row.data(), indexed.Indices.data() + static_cast<std::size_t>(y) * row.size(),
                    row.size());
        if (EGifPutLine(gif_, row.data(), indexed.Width) == GIF_ERROR)
            Fail(gif_->Error);
    }
}

void TGifWriter::Finish()
{
    if (gif_ == nullptr)
        throw std::runtime_error(EncoderTexts::EncoderText(EncoderTexts::NoFrames));
    GifFileType* gif = gif_;
    // Cleared before the close, so that the destructor does not close the handle again if Fail
    // throws.
    gif_ = nullptr;
    int error = 0;
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        Fail(error);
}
