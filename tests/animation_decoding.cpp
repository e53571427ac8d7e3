/*
 * Turns the bytes of a GIF or WebP animation into the same structure of RGB32 frames, delays and
 * an endless-loop flag, so that tests can inspect either format alike. The GIF path feeds giflib
 * from memory through a read callback, parses everything at once, then walks the saved frames. The
 * WebP path pulls composed canvases one by one from libwebp's animation decoder. A library refusal
 * becomes a std::runtime_error in both.
 */
#include "animation_decoding.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

struct TReadState {
    const QByteArray* Bytes;
    qsizetype At = 0;
};

// Hands giflib the next bytes, clipped to what remains: with 10 left and 256 asked for, it copies
// 10 and moves At to the end. After that it returns 0, which giflib takes as a failed read.
int ReadGif(GifFileType* gif, GifByteType* out, int length)
{
    auto* state = static_cast<TReadState*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(length, state->Bytes->size() - state->At);
    std::memcpy(out, state->Bytes->constData() + state->At, static_cast<std::size_t>(n));
    state->At += n;
    return static_cast<int>(n);
}

}  // namespace

TDecodedAnimation DecodeGif(const QByteArray& bytes)
{
    TReadState state{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&state, ReadGif, &error);
    if (gif == nullptr)
        throw std::runtime_error(GifErrorString(error));
    if (DGifSlurp(gif) == GIF_ERROR) {
        // The code is kept first because closing frees gif.
        const int code = gif->Error;
        DGifCloseFile(gif, &error);
        throw std::runtime_error(GifErrorString(code));
    }
    TDecodedAnimation animation;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        for (int e = 0; e < saved.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = saved.ExtensionBlocks[e];
            // The loop block follows its application block among the first frame's.
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && e + 1 < saved.ExtensionBlockCount) {
                const ExtensionBlock& loop = saved.ExtensionBlocks[e + 1];
                // The sub-block is an id of 1 and a 16-bit repeat count, low byte first, where
                // zero means endless: 1, 0, 0 sets Loops, while 1, 5, 0 clears it.
                animation.Loops =
                    loop.ByteCount == 3 && loop.Bytes[0] == 1 && loop.Bytes[1] == 0 && loop.Bytes[2] == 0;
            }
        }
        GraphicsControlBlock control{};
        // A frame with no graphics control block leaves the delay at 0.
        DGifSavedExtensionToGCB(gif, i, &control);
        const GifImageDesc& desc = saved.ImageDesc;
        const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        // Frames are not composed over one another here, so each must cover the whole screen by
        // itself.
        if (map == nullptr || desc.Left != 0 || desc.Top != 0 || desc.Width != gif->SWidth ||
            desc.Height != gif->SHeight)
            throw std::runtime_error("a frame that is not a whole image with a palette");
        TDecodedFrame frame;
        frame.Delay = control.DelayTime;
        frame.PaletteSize = map->ColorCount;
        frame.Image = QImage(desc.Width, desc.Height, QImage::Format_RGB32);
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                // RasterBits holds palette indices row by row: in a frame 4 wide, x = 1, y = 2
                // reads index 9.
                const GifColorType c = map->Colors[saved.RasterBits[y * desc.Width + x]];
                frame.Image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        animation.Frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, &error);
    return animation;
}

TDecodedAnimation DecodeWebp(const QByteArray& bytes)
{
    WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (decoder == nullptr)
        throw std::runtime_error("libwebp refuses the animation");
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    TDecodedAnimation animation;
    animation.Loops = info.loop_count == 0;
    int previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        std::uint8_t* pixels = nullptr;
        int timestamp = 0;  // when the frame ends
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            WebPAnimDecoderDelete(decoder);
            throw std::runtime_error("libwebp cannot decode a frame");
        }
        TDecodedFrame frame;
        // Timestamps count from the animation's start, so ends at 100 and 250 give delays of 100
        // and 150.
        frame.Delay = timestamp - previous;
        previous = timestamp;
        // This QImage only wraps the decoder's buffer, which the next frame overwrites; the
        // conversion makes the copy that outlives it.
        frame.Image = QImage(pixels, static_cast<int>(info.canvas_width),
                             static_cast<int>(info.canvas_height), QImage::Format_RGBA8888)
                          .convertToFormat(QImage::Format_RGB32);
        animation.Frames.push_back(std::move(frame));
    }
    WebPAnimDecoderDelete(decoder);
    return animation;
}
