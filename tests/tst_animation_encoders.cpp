// The animation encoders, read back by giflib's and libwebp's own decoders:
// the frames, their delays, the loop, and the colours kept.
#include <QImage>
#include <QPainter>
#include <QTest>

#include <set>
#include <stdexcept>

#include "animation_decoding.h"
#include "encoders/gif_palette.h"
#include "encoders/gif_writer.h"
#include "encoders/webp_writer.h"

namespace {

// The figures' colours: black, red, purple, blue, green, white, the target's.
const std::vector<QRgb> FigureColours = {qRgb(0, 0, 0),    qRgb(255, 0, 0), qRgb(128, 0, 128),
                                         qRgb(0, 0, 255),  qRgb(0, 128, 0), qRgb(255, 255, 255),
                                         qRgb(204, 102, 0)};

// A frame of few colours: the figures' lines on white, moved by shift.
QImage FewColours(int shift)
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the background has to be filled before drawing.
    image.fill(Qt::white);
    // Antialiasing is off by default, so the lines blend no new shades and the frame holds only
    // the figures' colours.
    QPainter painter(&image);
    for (std::size_t i = 0; i < FigureColours.size(); ++i) {
        painter.setPen(QColor(FigureColours[i]));
        // The lines stay inside the 48 rows for the shifts used here: the last one, with shift 3,
        // starts at row 6 * 6 + 3 = 39 and ends at row 10.
        painter.drawLine(0, static_cast<int>(i) * 6 + shift, 63, 40 - static_cast<int>(i) * 5);
    }
    return image;
}

// A frame of many colours: a gradient of every shade, with the figures' lines
// drawn over it, aliased.
QImage ManyColours()
{
    // Red is x and green is 2y, at most 238, so each of the 24000 gradient pixels has a colour of
    // its own, far more than a palette of 256 can hold.
    QImage image(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, (y * 2) % 256, (x + y) % 256));
    QPainter painter(&image);
    for (std::size_t i = 0; i < FigureColours.size(); ++i) {
        painter.setPen(QPen(QColor(FigureColours[i]), 2));
        painter.drawLine(0, 5 + static_cast<int>(i) * 15, 199, 110 - static_cast<int>(i) * 12);
    }
    return image;
}

// The place of pixel (x, y) among an indexed frame's entries.
std::size_t EntryOf(const QImage& image, int x, int y)
{
    // Entries lie row after row without padding, unlike a QImage's scan lines: in a frame 64 wide,
    // pixel (3, 2) is entry 2 * 64 + 3 = 131.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
           static_cast<std::size_t>(x);
}

bool Contains(const std::vector<QRgb>& colours, QRgb colour)
{
    // The colour sought is made opaque first, so its alpha does not matter; the list's entries
    // have to be opaque themselves to match.
    return std::find(colours.begin(), colours.end(), colour | 0xff000000u) != colours.end();
}

// Every pixel of a, as RGB, equals b's.
bool SamePixels(const QImage& a, const QImage& b)
{
    // Images of different formats never compare equal, so both are brought to one format, which
    // also leaves alpha out. Images of different sizes still differ.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

class TAnimationEncodersTest : public QObject {
    Q_OBJECT
private slots:
    void FewColoursAreKeptExactly();
    void ManyColoursKeepTheFiguresExactly();
    void GifHoldsTheFramesTheirDelaysAndTheLoop();
    void WebpHoldsTheFramesTheirDelaysAndTheLoop();
    void TheSinksErrorIsPassedOn();
    void AFrameOfAnotherSizeIsRefused();
};

void TAnimationEncodersTest::FewColoursAreKeptExactly()
{
    const QImage image = FewColours(0);
    const TIndexedFrame frame = IndexFrame(image, FigureColours);
    QVERIFY(frame.Exact);
    // White comes from the background and the other six from the lines, so the palette has seven
    // entries and none to spare.
    QCOMPARE(frame.Palette.size(), FigureColours.size());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(frame.Palette[frame.Indices[EntryOf(image, x, y)]], image.pixel(x, y));
}

void TAnimationEncodersTest::ManyColoursKeepTheFiguresExactly()
{
    const QImage image = ManyColours();
    const TIndexedFrame frame = IndexFrame(image, FigureColours);
    QVERIFY(!frame.Exact);
    QCOMPARE(frame.Palette.size(), std::size_t{256});
    // The set drops repeats, so equal sizes show that no palette entry is wasted on a duplicate.
    std::set<QRgb> distinct(frame.Palette.begin(), frame.Palette.end());
    QCOMPARE(distinct.size(), frame.Palette.size());
    int figurePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb original = image.pixel(x, y);
            const QRgb mapped = frame.Palette[frame.Indices[EntryOf(image, x, y)]];
            // A figure's pixel keeps its colour; any pixel that kept its
            // colour in the palette is left as it is (no dithering).
            if (Contains(FigureColours, original)) {
                // Counted so that the check after the loops can tell that this branch really ran.
                ++figurePixels;
                QCOMPARE(mapped, original);
            } else if (Contains(frame.Palette, original)) {
                QCOMPARE(mapped, original);
            } else {
                // Any other colour becomes the nearest palette colour.
                const auto distance = [&](QRgb c) {
                    // The squared distance orders colours as the distance itself does, so no root
                    // is needed: differences of 3, 4 and 0 give 25.
                    const int r = qRed(c) - qRed(original), g = qGreen(c) - qGreen(original),
                              b = qBlue(c) - qBlue(original);
                    return r * r + g * g + b * b;
                };
                int nearest = distance(frame.Palette.front());
                for (const QRgb entry : frame.Palette)
                    nearest = std::min(nearest, distance(entry));
                // Distances are compared, not colours, because two entries may be equally near and
                // either is a right answer.
                QCOMPARE(distance(mapped), nearest);
            }
        }
    QVERIFY(figurePixels > 500);
}

void TAnimationEncodersTest::GifHoldsTheFramesTheirDelaysAndTheLoop()
{
    QByteArray bytes;
    // The middle frame is scaled to the others' size, as a writer takes frames of one size only.
    // The shift of 3 makes the last frame differ from the first.
    const std::vector<QImage> frames = {FewColours(0), ManyColours().scaled(64, 48), FewColours(3)};
    const std::vector<int> delaysMs = {1000, 40, 1000};
    {
        // The writer lives in a block of its own, so it is finished and destroyed before the bytes
        // are decoded.
        TGifWriter writer(
            [&](const char* data, std::size_t size) { bytes.append(data, static_cast<qsizetype>(size)); },
            FigureColours);
        for (std::size_t i = 0; i < frames.size(); ++i)
            writer.AddFrame(frames[i], delaysMs[i]);
        writer.Finish();
    }
    const TDecodedAnimation decoded = DecodeGif(bytes);
    QVERIFY(decoded.Loops);
    QCOMPARE(decoded.Frames.size(), frames.size());
    // GIF counts delays in hundredths of a second: 1000 ms is stored as 100, and 40 ms as 4.
    QCOMPARE(decoded.Frames[0].Delay, 100);
    QCOMPARE(decoded.Frames[1].Delay, 4);
    QCOMPARE(decoded.Frames[2].Delay, 100);
    // Only the outer frames are compared exactly; the middle one has more colours than a GIF
    // palette holds. The outer frames' seven colours need a table of 8, since GIF table sizes are
    // powers of two.
    QVERIFY(SamePixels(decoded.Frames[0].Image, frames[0]));
    QVERIFY(SamePixels(decoded.Frames[2].Image, frames[2]));
    QVERIFY(!SamePixels(decoded.Frames[0].Image, decoded.Frames[2].Image));
    // Each frame has a palette of its own, as small as its colours allow.
    QCOMPARE(decoded.Frames[0].PaletteSize, 8);
}

void TAnimationEncodersTest::WebpHoldsTheFramesTheirDelaysAndTheLoop()
{
    QByteArray bytes;
    const std::vector<QImage> frames = {FewColours(0), ManyColours().scaled(64, 48), FewColours(3)};
    const std::vector<int> delaysMs = {1000, 40, 1000};
    {
        // Unlike the GIF writer, this one is given no figures' colours: lossless frames need no
        // palette to favour them.
        TWebpWriter writer(
            [&](const char* data, std::size_t size) { bytes.append(data, static_cast<qsizetype>(size)); });
        for (std::size_t i = 0; i < frames.size(); ++i)
            writer.AddFrame(frames[i], delaysMs[i]);
        writer.Finish();
    }
    const TDecodedAnimation decoded = DecodeWebp(bytes);
    QVERIFY(decoded.Loops);
    QCOMPARE(decoded.Frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // WebP keeps delays in milliseconds, so they come back unconverted.
        QCOMPARE(decoded.Frames[i].Delay, delaysMs[i]);
        // Lossless: every colour, the many-coloured frame's too.
        QVERIFY2(SamePixels(decoded.Frames[i].Image, frames[i]), qPrintable(QString::number(i)));
    }
}

void TAnimationEncodersTest::TheSinksErrorIsPassedOn()
{
    const auto failing = [](const char*, std::size_t) { throw std::runtime_error("the disk is full"); };
    // Both writers are built outside the lambda that catches, so the test also relies on
    // construction not calling the sink.
    TGifWriter gif(failing, FigureColours);
    TWebpWriter webp(failing);
    // Runs the given calls and returns the text of the error they throw, or an empty string if
    // none comes, which then fails the comparison.
    const auto message = [](auto&& write) {
        try {
            write();
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    // Adding and finishing are wrapped together, so the test does not fix which of them first
    // reaches the sink.
    QCOMPARE(message([&] {
                 gif.AddFrame(FewColours(0), 40);
                 gif.Finish();
             }),
             QStringLiteral("the disk is full"));
    QCOMPARE(message([&] {
                 webp.AddFrame(FewColours(0), 40);
                 webp.Finish();
             }),
             QStringLiteral("the disk is full"));
}

void TAnimationEncodersTest::AFrameOfAnotherSizeIsRefused()
{
    TGifWriter gif([](const char*, std::size_t) {}, FigureColours);
    TWebpWriter webp([](const char*, std::size_t) {});
    // The first frame sets the size at 64 by 48, and the 200 by 120 frame below must then be
    // refused. The sinks discard their data, so the error cannot come from them.
    gif.AddFrame(FewColours(0), 40);
    webp.AddFrame(FewColours(0), 40);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, gif.AddFrame(ManyColours(), 40));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, webp.AddFrame(ManyColours(), 40));
}

}  // namespace

// Drawing lines on a QImage needs no GUI application. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TAnimationEncodersTest)
#include "tst_animation_encoders.moc"
