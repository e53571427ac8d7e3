#include "encoders/gif_palette.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

constexpr std::size_t MostColours = 256;

// The colour of a pixel without its alpha.
constexpr std::uint32_t ColourOf(QRgb pixel)
{
    return pixel & 0x00ffffffu;
}

// The distinct colours of a frame with a number for each (a count, then a
// palette entry): open addressing over a table that doubles when half full.
// A frame has few colours and long runs of one, so this stays small and hot.
class TColourTable {
public:
    TColourTable() { Reset(1024); }

    std::uint32_t& operator[](std::uint32_t colour)
    {
        std::size_t slot = Slot(colour);
        while (keys_[slot] != NoColour && keys_[slot] != colour)
            slot = (slot + 1) & (keys_.size() - 1);
        if (keys_[slot] == NoColour) {
            if (2 * (size_ + 1) > keys_.size()) {
                Grow();
                return (*this)[colour];
            }
            keys_[slot] = colour;
            values_[slot] = 0;
            ++size_;
        }
        return values_[slot];
    }

    std::size_t Size() const { return size_; }

    // Every colour with its number, in no particular order.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        for (std::size_t slot = 0; slot < keys_.size(); ++slot)
            if (keys_[slot] != NoColour)
                visit(keys_[slot], values_[slot]);
    }

private:
    // No colour without its alpha has a bit above the 24th.
    static constexpr std::uint32_t NoColour = std::numeric_limits<std::uint32_t>::max();

    std::size_t Slot(std::uint32_t colour) const { return (colour * 2654435761u >> 8) & (keys_.size() - 1); }

    void Reset(std::size_t slotCount)
    {
        keys_.assign(slotCount, NoColour);
        values_.assign(slotCount, 0);
        size_ = 0;
    }

    void Grow()
    {
        const std::vector<std::uint32_t> keys = std::move(keys_);
        const std::vector<std::uint32_t> values = std::move(values_);
        Reset(2 * keys.size());
        for (std::size_t slot = 0; slot < keys.size(); ++slot)
            if (keys[slot] != NoColour)
                (*this)[keys[slot]] = values[slot];
    }

    std::vector<std::uint32_t> keys_;
    std::vector<std::uint32_t> values_;
    std::size_t size_ = 0;
};

int SquaredDistance(std::uint32_t a, std::uint32_t b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// The palette of a frame of more than 256 colours: the kept colours it has,
// then the others from the most frequent down. Each colour's number becomes
// its palette entry, the nearest one for a colour left out.
std::vector<QRgb> ReducedPalette(TColourTable& colours, std::span<const QRgb> kept)
{
    struct TCounted {
        std::uint32_t Colour;
        std::uint32_t Count;
    };
    std::vector<TCounted> others;
    std::vector<std::uint32_t> palette;
    colours.ForEach([&](std::uint32_t colour, std::uint32_t count) {
        const bool isKept =
            std::any_of(kept.begin(), kept.end(), [&](QRgb k) { return ColourOf(k) == colour; });
        if (isKept && palette.size() < MostColours)
            palette.push_back(colour);
        else
            others.push_back({colour, count});
    });
    // Ties go to the lower colour, so that the same frame gets the same palette.
    std::sort(others.begin(), others.end(), [](const TCounted& a, const TCounted& b) {
        return a.Count != b.Count ? a.Count > b.Count : a.Colour < b.Colour;
    });
    std::sort(palette.begin(), palette.end());
    const std::size_t taken = std::min(others.size(), MostColours - palette.size());
    for (std::size_t i = 0; i < taken; ++i)
        palette.push_back(others[i].Colour);
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[palette[i]] = static_cast<std::uint32_t>(i);
    for (std::size_t i = taken; i < others.size(); ++i) {
        const std::uint32_t colour = others[i].Colour;
        std::size_t nearest = 0;
        for (std::size_t entry = 1; entry < palette.size(); ++entry)
            if (SquaredDistance(colour, palette[entry]) < SquaredDistance(colour, palette[nearest]))
                nearest = entry;
        colours[colour] = static_cast<std::uint32_t>(nearest);
    }
    std::vector<QRgb> result;
    result.reserve(palette.size());
    for (const std::uint32_t colour : palette)
        result.push_back(0xff000000u | colour);
    return result;
}

}  // namespace

TIndexedFrame IndexFrame(const QImage& image, std::span<const QRgb> kept)
{
    const QImage::Format format = image.format();
    // Opaque premultiplied pixels are the plain ones, bit for bit.
    const QImage pixels = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                                  format == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    TIndexedFrame frame;
    frame.Width = pixels.width();
    frame.Height = pixels.height();

    // The first pass counts the colours, the second writes each pixel's
    // entry; a run of one colour asks the table once.
    TColourTable colours;
    for (int y = 0; y < frame.Height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < frame.Width;) {
            const std::uint32_t colour = ColourOf(row[x]);
            int end = x + 1;
            while (end < frame.Width && ColourOf(row[end]) == colour)
                ++end;
            colours[colour] += static_cast<std::uint32_t>(end - x);
            x = end;
        }
    }

    frame.Exact = colours.Size() <= MostColours;
    if (frame.Exact) {
        std::vector<std::uint32_t> distinct;
        colours.ForEach([&](std::uint32_t colour, std::uint32_t) { distinct.push_back(colour); });
        std::sort(distinct.begin(), distinct.end());
        for (std::size_t i = 0; i < distinct.size(); ++i) {
            colours[distinct[i]] = static_cast<std::uint32_t>(i);
            frame.Palette.push_back(0xff000000u | distinct[i]);
        }
    } else {
        frame.Palette = ReducedPalette(colours, kept);
    }

    frame.Indices.resize(static_cast<std::size_t>(frame.Width) * static_cast<std::size_t>(frame.Height));
    std::uint8_t* out = frame.Indices.data();
    for (int y = 0; y < frame.Height && frame.Width > 0; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        std::uint32_t last = ColourOf(row[0]);
        std::uint8_t entry = static_cast<std::uint8_t>(colours[last]);
        for (int x = 0; x < frame.Width; ++x) {
            const std::uint32_t colour = ColourOf(row[x]);
            if (colour != last) {
                last = colour;
                entry = static_cast<std::uint8_t>(colours[colour]);
            }
            *out++ = entry;
        }
    }
    return frame;
}
