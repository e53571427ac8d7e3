#include "app/figure_painter.h"

#include "app/overlay_painter.h"

#include <QColor>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QThreadPool>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <latch>
#include <limits>
#include <optional>
#include <utility>

#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "geometry/task_runner.h"
#include "view/view_fit.h"

namespace {

// The view's colours, as (red, green, blue).
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Purple(128, 0, 128);
const QColor Green(0, 128, 0);

// Square caps: a 1-pixel line covers both of its end pixels, so a vertex's pixel
// is always painted by the edges that meet there.
QPen MakePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The painter leaves the caller's painter as it found it, even when an error
// ends the picture part-way.
class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterStateGuard() { painter_.restore(); }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;

private:
    QPainter& painter_;
};

void DrawLine(QPainter& painter, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              QSize size)
{
    TPixelLine line;
    if (LineToDraw(x1, y1, x2, y2, size.width(), size.height(), line))
        painter.drawLine(QLineF(line.X1, line.Y1, line.X2, line.Y2));
}

// Whether both ends of the edge are among the first count vertices: an edge
// naming any other vertex is not drawn.
inline bool EdgeInFigure(const TEdge& edge, std::size_t count)
{
    return edge.A >= 1 && static_cast<std::size_t>(edge.A) <= count && edge.B >= 1 &&
           static_cast<std::size_t>(edge.B) <= count;
}

// Fills the first count entries of ScreenVertices with the pixel positions of
// the same entries of world.
void PlaceVertices(const std::vector<TVertex>& world, const TViewFit& fit, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        ScreenVertices[i].X = fit.PixelX(world[i].X);
        ScreenVertices[i].Y = fit.PixelY(world[i].Y);
    }
}

// Lends Qt's global thread pool to the core. Each task starts the next two
// before doing its own work, so the start-up of many threads overlaps instead
// of queueing behind the caller.
void RunOnQtPool(std::size_t tasks, const std::function<void(std::size_t)>& body)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    std::latch done(static_cast<std::ptrdiff_t>(tasks - 1));
    std::function<void(std::size_t)> run = [&](std::size_t task) {
        for (const std::size_t next : {2 * task + 1, 2 * task + 2})
            if (next < tasks)
                pool->start([&run, &done, next] {
                    run(next);
                    done.count_down();
                });
        body(task);
    };
    run(0);
    done.wait();
}

// x rounded to the nearest integer, halves to the even one, as RoundHalfEven
// rounds, for |x| < 2^30: adding and taking away 1.5 · 2^52 leaves no bits
// below the unit, and the sum is rounded as every sum is, to nearest, ties to
// even. Much quicker than std::nearbyint, a library call on the baseline
// instruction set.
std::int32_t RoundSmall(double x)
{
    constexpr double Shift = 6755399441055744.0;
    return static_cast<std::int32_t>((x + Shift) - Shift);
}

// Floor and ceiling of a pixel coordinate as an int, without the library
// calls std::floor and std::ceil make on the baseline instruction set.
int FloorInt(double x)
{
    const int i = static_cast<int>(x);
    return x < i ? i - 1 : i;
}

int CeilInt(double x)
{
    const int i = static_cast<int>(x);
    return x > i ? i + 1 : i;
}

// Pixels that an edge's line may paint lie within this many pixels of the line
// between its rounded ends, in either direction: half the widest pen and its
// square cap reach √2 at a corner, and the painter rounds to 1/64 pixel.
constexpr int FootprintMargin = 2;

// The coverage of a run is kept per tile of Tile × Tile pixels, one bit each.
constexpr int Tile = 8;
constexpr std::uint64_t AllBits = ~std::uint64_t{0};

// Calls visit(tileX, tileY) for every tile of a width × height area that holds
// a pixel within FootprintMargin of the line from (x1, y1) to (x2, y2), walking
// along the line's longer axis, until visit returns false; returns false then.
template <typename Visit>
bool VisitFootprint(int x1, int y1, int x2, int y2, int width, int height, Visit&& visit)
{
    const bool alongX = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // a is the longer axis, b the other.
    const int a1 = alongX ? x1 : y1;
    const int b1 = alongX ? y1 : x1;
    const int a2 = alongX ? x2 : y2;
    const int b2 = alongX ? y2 : x2;
    const int aLimit = alongX ? width : height;
    const int bLimit = alongX ? height : width;
    const int aMin = std::min(a1, a2);
    const int aMax = std::max(a1, a2);
    const int from = std::max(aMin - FootprintMargin, 0);
    const int to = std::min(aMax + FootprintMargin, aLimit - 1);
    if (from > to || std::max(b1, b2) + FootprintMargin < 0 || std::min(b1, b2) - FootprintMargin >= bLimit)
        return true;
    const double slope = a1 == a2 ? 0.0 : static_cast<double>(b2 - b1) / static_cast<double>(a2 - a1);
    for (int tileA = from / Tile; tileA <= to / Tile; ++tileA) {
        // The line's b over the pixels within the margin of this column of tiles.
        const int first = std::clamp(std::max(tileA * Tile, from) - FootprintMargin, aMin, aMax);
        const int last = std::clamp(std::min(tileA * Tile + Tile - 1, to) + FootprintMargin, aMin, aMax);
        const double bFirst = b1 + (first - a1) * slope;
        const double bLast = b1 + (last - a1) * slope;
        const int low = std::max(FloorInt(std::min(bFirst, bLast)) - FootprintMargin, 0);
        const int high = std::min(CeilInt(std::max(bFirst, bLast)) + FootprintMargin, bLimit - 1);
        for (int tileB = low / Tile; low <= high && tileB <= high / Tile; ++tileB)
            if (!(alongX ? visit(tileA, tileB) : visit(tileB, tileA)))
                return false;
    }
    return true;
}

// One line between rounded pixel positions.
struct TSegment {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;

    friend bool operator==(const TSegment&, const TSegment&) = default;
};

// Lines inside the area that the painter does not cut are the same pixels in
// both directions, so there the two directions are one line, written from its
// lesser end; elsewhere a line and its reverse are kept apart.
inline TSegment Canonical(const TSegment& s, bool reversible, const QRect& zone)
{
    const auto inside = [&zone](std::int32_t x, std::int32_t y) {
        return x >= zone.left() && x <= zone.right() && y >= zone.top() && y <= zone.bottom();
    };
    const bool swap = s.X1 > s.X2 || (s.X1 == s.X2 && s.Y1 > s.Y2);
    if (reversible && swap && inside(s.X1, s.Y1) && inside(s.X2, s.Y2))
        return {s.X2, s.Y2, s.X1, s.Y1};
    return s;
}

}  // namespace

// Remembers the lines of a run already stroked, so that a line is stroked once
// however often its edge repeats: the line of the edge before, and a table of
// lines by their hash.
class TFigurePainter::TLineFilter {
public:
    // Starts a run.
    void Start()
    {
        havePrevious_ = false;
        if (++generation_ == 0) {
            std::fill(buckets_.begin(), buckets_.end(), Bucket{});
            generation_ = 1;
        }
    }

    // True when the line (as Canonical gives it) is the one seen last.
    bool Repeats(const TSegment& s)
    {
        const std::uint64_t a = Pack(s.X1, s.Y1);
        const std::uint64_t b = Pack(s.X2, s.Y2);
        if (havePrevious_ && a == previousA_ && b == previousB_)
            return true;
        havePrevious_ = true;
        previousA_ = a;
        previousB_ = b;
        return false;
    }

    // False when the run has already stroked this line (as Canonical gives it).
    bool IsNew(const TSegment& s)
    {
        const std::uint64_t a = Pack(s.X1, s.Y1);
        const std::uint64_t b = Pack(s.X2, s.Y2);
        Bucket& bucket = buckets_[Hash(a, b)];
        if (bucket.Generation != generation_)
            bucket = {{}, {}, generation_, 0, 0};
        for (std::uint32_t i = 0; i < bucket.Used; ++i)
            if (bucket.A[i] == a && bucket.B[i] == b)
                return false;
        const std::uint32_t slot = bucket.Used < Ways ? bucket.Used++ : bucket.Next++ % Ways;
        bucket.A[slot] = a;
        bucket.B[slot] = b;
        return true;
    }

private:
    // Lines are kept by their hash in buckets of a few, the oldest of a full
    // bucket making room: a line forgotten is at worst stroked again.
    static constexpr int HashBits = 10;
    static constexpr std::uint32_t Ways = 4;

    struct Bucket {
        std::uint64_t A[Ways] = {};
        std::uint64_t B[Ways] = {};
        std::uint32_t Generation = 0;
        std::uint32_t Used = 0;
        std::uint32_t Next = 0;
    };

    static std::uint64_t Pack(std::int32_t x, std::int32_t y)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }
    static std::size_t Hash(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t h =
            a * 0x9E3779B97F4A7C15ULL ^ (b + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
        return static_cast<std::size_t>(h >> (64 - HashBits));
    }

    std::vector<Bucket> buckets_ = std::vector<Bucket>(std::size_t{1} << HashBits);
    std::uint32_t generation_ = 0;
    bool havePrevious_ = false;
    std::uint64_t previousA_ = 0;
    std::uint64_t previousB_ = 0;
};

namespace {

// The part of the device a painter reaches, in its own coordinates, when it
// maps them to device pixels by a shift of whole pixels and paints opaquely:
// the device, or the clip the window system set for the paint event. Nothing
// for any other painter.
std::optional<QRect> PlainReach(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()) || std::abs(transform.dx()) > 1e6 ||
        std::abs(transform.dy()) > 1e6)
        return std::nullopt;
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.hasClipping() || !painter.paintEngine() || !painter.device())
        return std::nullopt;
    const QPoint shift(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    const QRegion systemClip = painter.paintEngine()->systemClip();
    const QRect device =
        systemClip.isEmpty()
            ? QRect(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height()))
            : systemClip.boundingRect();
    return device.translated(-shift);
}

// The lines that the painter may draw in the same pixels in either direction:
// those whose ends lie this far inside the area it paints, so that it never
// cuts them.
QRect ReversibleZone(const QRect& reach)
{
    return reach.adjusted(2, 2, -3, -3);
}

}  // namespace

// One run of edges drawn with one pen: the edges [Begin, End) of Edges between
// the given rounded positions, and for layered drawing the coverage that
// collects the run's pixels.
struct TFigurePainter::TRun {
    const QPen* Pen = nullptr;
    const std::vector<TPixel>* Pixels = nullptr;
    std::size_t Begin = 0;
    std::size_t End = 0;
    QRgb Colour = 0;
    TCoverage* Coverage = nullptr;
    // How far from the line between an edge's rounded ends the pen may paint
    // a pixel's centre: √2 for the 2-pixel pen (half its width, and its square
    // cap, at a corner), about 1.12 for the 1-pixel one (half a pixel across,
    // and its cap), each with room for the painter's rounding to 1/64 pixel.
    double Reach = 0.0;
};

// The pixels a run has painted so far, one bit per pixel in tiles of
// Tile × Tile, with one bit per full tile in blocks of BlockTiles × BlockTiles
// tiles, and the lines the run has claimed. Several threads add
// to it at once; a bit once set stays set, and a thread that reads a bit still
// clear at worst strokes a line again.
class TFigurePainter::TCoverage {
public:
    // All clear, for an area of the given size; bits beyond the area count as
    // covered, since nothing can be painted there.
    void Reset(int width, int height)
    {
        width_ = width;
        height_ = height;
        tilesX_ = (width + Tile - 1) / Tile;
        tilesY_ = (height + Tile - 1) / Tile;
        blocksX_ = (tilesX_ + BlockTiles - 1) / BlockTiles;
        blocksY_ = (tilesY_ + BlockTiles - 1) / BlockTiles;
        rightOutside_ = 0;
        bottomOutside_ = 0;
        for (int row = 0; row < Tile; ++row)
            for (int column = 0; column < Tile; ++column) {
                const std::uint64_t bit = std::uint64_t{1} << (row * Tile + column);
                if ((tilesX_ - 1) * Tile + column >= width_)
                    rightOutside_ |= bit;
                if ((tilesY_ - 1) * Tile + row >= height_)
                    bottomOutside_ |= bit;
            }
        const std::size_t count = static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesY_);
        if (count > capacity_) {
            bits_ = std::make_unique<std::atomic<std::uint64_t>[]>(count);
            capacity_ = count;
        }
        for (int ty = 0; ty < tilesY_; ++ty)
            for (int tx = 0; tx < tilesX_; ++tx)
                Word(tx, ty).store(Outside(tx, ty), std::memory_order_relaxed);
        const std::size_t blocks = static_cast<std::size_t>(blocksX_) * static_cast<std::size_t>(blocksY_);
        if (blocks > blockCapacity_) {
            fullTiles_ = std::make_unique<std::atomic<std::uint64_t>[]>(blocks);
            blockCapacity_ = blocks;
        }
        // Tiles beyond the area count as full.
        for (int by = 0; by < blocksY_; ++by)
            for (int bx = 0; bx < blocksX_; ++bx) {
                std::uint64_t beyond = 0;
                for (int row = 0; row < BlockTiles; ++row)
                    for (int column = 0; column < BlockTiles; ++column)
                        if (bx * BlockTiles + column >= tilesX_ || by * BlockTiles + row >= tilesY_)
                            beyond |= std::uint64_t{1} << (row * BlockTiles + column);
                fullTiles_[BlockIndex(bx, by)].store(beyond, std::memory_order_relaxed);
            }
        // Claims of earlier runs carry another generation and count as free.
        if (!claims_) {
            claims_ = std::make_unique<std::atomic<std::uint64_t>[]>(ClaimSlots);
            generation_ = 0;
        }
        if (++generation_ == 1 << 16) {
            for (std::size_t i = 0; i < ClaimSlots; ++i)
                claims_[i].store(0, std::memory_order_relaxed);
            generation_ = 1;
        }
    }

    enum class TClaim { Claimed, Taken, Untold };

    // Claims a line for this run: Taken when another thread, or this one, has
    // claimed it already; the first to claim it strokes it. Untold for a line
    // whose ends lie beyond the table's reach, or when the table is crowded
    // where the line belongs.
    TClaim Claim(const TSegment& s)
    {
        const auto fits = [](std::int32_t v) { return v >= -1 && v < ClaimLimit - 1; };
        if (!fits(s.X1) || !fits(s.Y1) || !fits(s.X2) || !fits(s.Y2))
            return TClaim::Untold;
        const std::uint64_t key =
            static_cast<std::uint64_t>(s.X1 + 1) << 36 | static_cast<std::uint64_t>(s.Y1 + 1) << 24 |
            static_cast<std::uint64_t>(s.X2 + 1) << 12 | static_cast<std::uint64_t>(s.Y2 + 1);
        const std::uint64_t tagged = generation_ << 48 | key;
        std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - ClaimBits));
        for (int probe = 0; probe < ClaimProbes; ++probe, slot = (slot + 1) & (ClaimSlots - 1)) {
            std::uint64_t held = claims_[slot].load(std::memory_order_relaxed);
            while (held >> 48 != generation_) {
                if (claims_[slot].compare_exchange_weak(held, tagged, std::memory_order_relaxed))
                    return TClaim::Claimed;
            }
            if (held == tagged)
                return TClaim::Taken;
        }
        return TClaim::Untold;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int TilesX() const { return tilesX_; }

    void Add(int tx, int ty, std::uint64_t bits)
    {
        // Written only when something is new: a write takes the word away from
        // every other thread's cache.
        if ((Word(tx, ty).load(std::memory_order_relaxed) & bits) == bits)
            return;
        const std::uint64_t before = Word(tx, ty).fetch_or(bits, std::memory_order_relaxed);
        if (before != AllBits && (before | bits) == AllBits)
            fullTiles_[BlockIndex(tx / BlockTiles, ty / BlockTiles)].fetch_or(
                std::uint64_t{1} << ((ty % BlockTiles) * BlockTiles + tx % BlockTiles),
                std::memory_order_relaxed);
    }

    // True when every pixel the segment may paint with a pen of the given
    // reach is covered already: every pixel whose centre lies within reach of
    // the line between its ends. Blocks whose tiles are all full answer for
    // their part of the line at once, then full tiles, and only the rest is
    // looked at pixel by pixel.
    bool Covers(const TSegment& s, double reach) const
    {
        const TFootprint f(s, width_, height_);
        const int first = std::max(f.First(reach), 0);
        const int last = std::min(f.Last(reach), f.ALimit - 1);
        for (int block = first / Block; block <= last / Block; ++block) {
            const int blockFrom = std::max(first, block * Block);
            const int blockTo = std::min(last, block * Block + Block - 1);
            int low = 0;
            int high = 0;
            if (!f.Across(blockFrom, blockTo, reach, low, high) ||
                TilesFull(f, blockFrom / Tile, blockTo / Tile, low / Tile, high / Tile))
                continue;
            for (int tile = blockFrom / Tile; tile <= blockTo / Tile; ++tile) {
                const int tileFrom = std::max(blockFrom, tile * Tile);
                const int tileTo = std::min(blockTo, tile * Tile + Tile - 1);
                if (!f.Across(tileFrom, tileTo, reach, low, high) ||
                    TilesFull(f, tile, tile, low / Tile, high / Tile))
                    continue;
                for (int line = tileFrom; line <= tileTo; ++line)
                    if (f.AcrossExactly(line, reach, low, high) &&
                        !(f.AlongX ? ColumnCovered(line, low, high) : RowCovered(line, low, high)))
                        return false;
            }
        }
        return true;
    }

    // Sets every covered pixel of the image (of the area's size) to colour.
    void Fill(QImage& image, QRgb colour) const
    {
        uchar* pixels = image.bits();
        const auto stride = static_cast<std::size_t>(image.bytesPerLine());
        for (int ty = 0; ty < tilesY_; ++ty)
            for (int tx = 0; tx < tilesX_; ++tx) {
                const std::uint64_t bits = Word(tx, ty).load(std::memory_order_relaxed) & ~Outside(tx, ty);
                if (bits == 0)
                    continue;
                for (int row = 0; row < Tile; ++row) {
                    const std::uint64_t rowBits = (bits >> (row * Tile)) & 0xFF;
                    if (rowBits == 0)
                        continue;
                    auto* line =
                        reinterpret_cast<QRgb*>(pixels + static_cast<std::size_t>(ty * Tile + row) * stride) +
                        static_cast<std::ptrdiff_t>(tx) * Tile;
                    for (int column = 0; column < Tile; ++column)
                        if (rowBits & (std::uint64_t{1} << column))
                            line[column] = colour;
                }
            }
    }

private:
    static constexpr int BlockTiles = 8;
    static constexpr int Block = BlockTiles * Tile;
    static_assert(Tile == 8 && BlockTiles == 8,
                  "a tile's pixels and a block's tiles are the 64 bits of a word");

    // The pixels within PixelReach of a segment, walked along its longer axis a;
    // b is the other.
    struct TFootprint {
        TFootprint(const TSegment& s, int width, int height)
            : AlongX(std::abs(s.X2 - s.X1) >= std::abs(s.Y2 - s.Y1)),
              A1(AlongX ? s.X1 : s.Y1),
              B1(AlongX ? s.Y1 : s.X1),
              A2(AlongX ? s.X2 : s.Y2),
              B2(AlongX ? s.Y2 : s.X2),
              AMin(std::min<double>(AlongX ? s.X1 : s.Y1, AlongX ? s.X2 : s.Y2)),
              AMax(std::max<double>(AlongX ? s.X1 : s.Y1, AlongX ? s.X2 : s.Y2)),
              ALimit(AlongX ? width : height),
              BLimit(AlongX ? height : width)
        {
            Slope = A2 == A1 ? 0.0 : (B2 - B1) / (A2 - A1);
        }

        // The lines of pixels across a that may hold a pixel within reach.
        int First(double reach) const { return FloorInt(AMin - reach); }
        int Last(double reach) const { return CeilInt(AMax + reach); }

        // A superset of the pixels across within reach of the segment in the
        // lines from … to along a: low … high, clipped to the area; false
        // when none.
        bool Across(int from, int to, double reach, int& low, int& high) const
        {
            const double centreFrom = from + 0.5;
            const double centreTo = to + 0.5;
            if (centreTo + reach < AMin || centreFrom - reach > AMax)
                return false;
            const double aFrom = std::clamp(centreFrom - reach, AMin, AMax);
            const double aTo = std::clamp(centreTo + reach, AMin, AMax);
            const double bFrom = B1 + (aFrom - A1) * Slope;
            const double bTo = B1 + (aTo - A1) * Slope;
            return Clip(std::min(bFrom, bTo) - reach, std::max(bFrom, bTo) + reach, low, high);
        }

        // Exactly the pixels across whose centres lie within reach of the
        // segment, in the line along a: where that line crosses the rectangle
        // the segment sweeps, or the discs around its ends.
        bool AcrossExactly(int line, double reach, int& low, int& high) const
        {
            const double a = line + 0.5;
            double lowest = std::numeric_limits<double>::infinity();
            double highest = -std::numeric_limits<double>::infinity();
            const auto take = [&](double b) {
                lowest = std::min(lowest, b);
                highest = std::max(highest, b);
            };
            for (const auto& [endA, endB] : {std::pair{A1, B1}, std::pair{A2, B2}}) {
                const double d = a - endA;
                if (std::abs(d) <= reach) {
                    const double half = std::sqrt(reach * reach - d * d);
                    take(endB - half);
                    take(endB + half);
                }
            }
            if (reach != cornersReach_)
                SetCorners(reach);
            if (!(A1 == A2 && B1 == B2))
                for (int i = 0; i < 4; ++i) {
                    const double* p = corners_[i];
                    const double* q = corners_[(i + 1) % 4];
                    if (a < std::min(p[0], q[0]) || a > std::max(p[0], q[0]))
                        continue;
                    if (p[0] == q[0]) {
                        take(p[1]);
                        take(q[1]);
                    } else {
                        take(p[1] + (a - p[0]) / (q[0] - p[0]) * (q[1] - p[1]));
                    }
                }
            // A hair wider, for the rounding of these very sums.
            return lowest <= highest && Clip(lowest - 1e-9, highest + 1e-9, low, high);
        }

        // The corners of the rectangle that the segment sweeps at the given reach.
        void SetCorners(double reach) const
        {
            const double length = std::hypot(A2 - A1, B2 - B1);
            const double na = length > 0.0 ? -(B2 - B1) / length * reach : 0.0;
            const double nb = length > 0.0 ? (A2 - A1) / length * reach : 0.0;
            const double corners[4][2] = {
                {A1 + na, B1 + nb}, {A2 + na, B2 + nb}, {A2 - na, B2 - nb}, {A1 - na, B1 - nb}};
            std::memcpy(corners_, corners, sizeof corners);
            cornersReach_ = reach;
        }

        // The pixels whose centres lie in [from, to], clipped to the area.
        bool Clip(double from, double to, int& low, int& high) const
        {
            low = std::max(CeilInt(from - 0.5), 0);
            high = std::min(FloorInt(to - 0.5), BLimit - 1);
            return low <= high;
        }

        bool AlongX;
        double A1;
        double B1;
        double A2;
        double B2;
        double AMin;
        double AMax;
        int ALimit;
        int BLimit;
        double Slope = 0.0;
        mutable double corners_[4][2] = {};
        mutable double cornersReach_ = -1.0;
    };

    // True when the tiles alongFrom … alongTo by acrossFrom … acrossTo are all
    // full, asked of the blocks' bits of full tiles.
    bool TilesFull(const TFootprint& f, int alongFrom, int alongTo, int acrossFrom, int acrossTo) const
    {
        const int fromX = f.AlongX ? alongFrom : acrossFrom;
        const int toX = f.AlongX ? alongTo : acrossTo;
        const int fromY = f.AlongX ? acrossFrom : alongFrom;
        const int toY = f.AlongX ? acrossTo : alongTo;
        for (int by = fromY / BlockTiles; by <= toY / BlockTiles; ++by)
            for (int bx = fromX / BlockTiles; bx <= toX / BlockTiles; ++bx) {
                const int firstColumn = std::max(fromX - bx * BlockTiles, 0);
                const int lastColumn = std::min(toX - bx * BlockTiles, BlockTiles - 1);
                const int firstRow = std::max(fromY - by * BlockTiles, 0);
                const int lastRow = std::min(toY - by * BlockTiles, BlockTiles - 1);
                const std::uint64_t mask =
                    RowsMask(firstRow, lastRow) &
                    (ColumnsMask(firstColumn, lastColumn) * std::uint64_t{0x0101010101010101});
                if ((fullTiles_[BlockIndex(bx, by)].load(std::memory_order_relaxed) & mask) != mask)
                    return false;
            }
        return true;
    }

    // The bits of columns from … to of one row of eight, and of rows
    // from … to of a square of eight by eight.
    static std::uint64_t ColumnsMask(int from, int to)
    {
        return ((std::uint64_t{2} << (to - from)) - 1) << from;
    }
    static std::uint64_t RowsMask(int from, int to)
    {
        const std::uint64_t upTo = to == 7 ? AllBits : (std::uint64_t{1} << ((to + 1) * 8)) - 1;
        return upTo & ~((std::uint64_t{1} << (from * 8)) - 1);
    }

    // Pixels x of rows low … high, all covered.
    bool ColumnCovered(int x, int low, int high) const
    {
        const std::uint64_t column = std::uint64_t{0x0101010101010101} << (x % Tile);
        for (int ty = low / Tile; ty <= high / Tile; ++ty) {
            const int from = std::max(low - ty * Tile, 0);
            const int to = std::min(high - ty * Tile, Tile - 1);
            const int rows = to - from + 1;
            const std::uint64_t span = rows == Tile ? AllBits : (std::uint64_t{1} << (rows * Tile)) - 1;
            const std::uint64_t mask = column & (span << (from * Tile));
            if ((Word(x / Tile, ty).load(std::memory_order_relaxed) & mask) != mask)
                return false;
        }
        return true;
    }

    // Pixels low … high of row y, all covered.
    bool RowCovered(int y, int low, int high) const
    {
        const int shift = (y % Tile) * Tile;
        for (int tx = low / Tile; tx <= high / Tile; ++tx) {
            const int from = std::max(low - tx * Tile, 0);
            const int to = std::min(high - tx * Tile, Tile - 1);
            const std::uint64_t mask = ((std::uint64_t{2} << (to - from)) - 1) << (from + shift);
            if ((Word(tx, y / Tile).load(std::memory_order_relaxed) & mask) != mask)
                return false;
        }
        return true;
    }

    std::atomic<std::uint64_t>& Word(int tx, int ty) const
    {
        return bits_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX_) +
                     static_cast<std::size_t>(tx)];
    }

    std::size_t BlockIndex(int bx, int by) const
    {
        return static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksX_) +
               static_cast<std::size_t>(bx);
    }

    // The bits of a tile that lie beyond the area's right or bottom edge.
    std::uint64_t Outside(int tx, int ty) const
    {
        return (tx == tilesX_ - 1 ? rightOutside_ : 0) | (ty == tilesY_ - 1 ? bottomOutside_ : 0);
    }

    // The lines claimed, 12 bits for each end's coordinate and 16 for the
    // run's generation, in a table of ClaimSlots probed linearly.
    static constexpr std::int32_t ClaimLimit = 1 << 12;
    static constexpr int ClaimBits = 18;
    static constexpr std::size_t ClaimSlots = std::size_t{1} << ClaimBits;
    static constexpr int ClaimProbes = 16;

    std::unique_ptr<std::atomic<std::uint64_t>[]> claims_;
    std::uint64_t generation_ = 0;
    int width_ = 0;
    int height_ = 0;
    int tilesX_ = 0;
    int tilesY_ = 0;
    int blocksX_ = 0;
    int blocksY_ = 0;
    std::uint64_t rightOutside_ = 0;
    std::uint64_t bottomOutside_ = 0;
    std::unique_ptr<std::atomic<std::uint64_t>[]> bits_;
    std::size_t capacity_ = 0;
    std::unique_ptr<std::atomic<std::uint64_t>[]> fullTiles_;
    std::size_t blockCapacity_ = 0;
};

// One thread's share of the layered drawing: a layer as large as the picture,
// on which it strokes its lines, and which it hands over to the run's coverage
// and wipes clean after every batch of lines.
class TFigurePainter::TTask {
public:
    // A clean layer of the given size; false when there is no memory for it.
    bool Prepare(QSize size)
    {
        if (layer_.size() != size) {
            layer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
            if (layer_.isNull())
                return false;
            layer_.fill(Qt::transparent);
        }
        batch_.reserve(MaxBatchLines);
        segments_.reserve(MaxBatchLines);
        const std::size_t tiles = static_cast<std::size_t>((size.width() + Tile - 1) / Tile) *
                                  static_cast<std::size_t>((size.height() + Tile - 1) / Tile);
        if (tileMarks_.size() < tiles) {
            tileMarks_.assign(tiles, 0);
            mark_ = 0;
        }
        dirtyTiles_.reserve(tiles);
        return true;
    }

    // Draws the edges [first, last) of the runs' concatenation. origin is the
    // picture's top-left corner in surface coordinates.
    void Draw(const std::vector<TRun>& runs, std::size_t first, std::size_t last, QPoint origin,
              const QRect& zone)
    {
        QPainter painter(&layer_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-origin);
        std::size_t start = 0;
        for (const TRun& run : runs) {
            const std::size_t length = run.End - run.Begin;
            const std::size_t from = std::max(first, start);
            const std::size_t to = std::min(last, start + length);
            if (from < to)
                DrawRun(painter, run, run.Begin + (from - start), run.Begin + (to - start), origin, zone);
            start += length;
        }
    }

private:
    static constexpr std::size_t MaxBatchLines = 256;
    static constexpr std::size_t PrefetchAhead = 16;
    // Pixels of length from which a line is looked for among those stroked
    // and covered, and from which it is claimed, before it is stroked.
    static constexpr std::int32_t AskFromLength = 4;
    static constexpr std::int32_t ClaimFromLength = 16;
    // Pixels of line length after which a batch is handed over, so that the
    // coverage keeps up with the lines drawn.
    static constexpr std::int64_t MaxBatchLength = 4096;

    void DrawRun(QPainter& painter, const TRun& run, std::size_t begin, std::size_t end, QPoint origin,
                 const QRect& zone)
    {
        painter.setPen(*run.Pen);
        filter_.Start();
        const std::vector<TPixel>& pixels = *run.Pixels;
        bool havePrevious = false;
        TSegment previous;
        for (std::size_t e = begin; e < end; ++e) {
            // Edges in no order reach their vertices all over the tables:
            // those a few edges ahead are fetched while this one is drawn.
            if (e + PrefetchAhead < end && EdgeInFigure(Edges[e + PrefetchAhead], pixels.size())) {
                const TEdge& ahead = Edges[e + PrefetchAhead];
                __builtin_prefetch(&pixels[static_cast<std::size_t>(ahead.A) - 1]);
                __builtin_prefetch(&pixels[static_cast<std::size_t>(ahead.B) - 1]);
            }
            const TEdge& edge = Edges[e];
            if (!EdgeInFigure(edge, pixels.size()))
                continue;
            const TPixel& a = pixels[static_cast<std::size_t>(edge.A) - 1];
            const TPixel& b = pixels[static_cast<std::size_t>(edge.B) - 1];
            // Most edges of a fine outline lie within one pixel, like the edge before.
            const TSegment raw{a.X, a.Y, b.X, b.Y};
            if (havePrevious && raw == previous)
                continue;
            havePrevious = true;
            previous = raw;
            // In the picture's coordinates from here on.
            const TSegment local = Canonical(
                {a.X - origin.x(), a.Y - origin.y(), b.X - origin.x(), b.Y - origin.y()}, true, zone);
            // The cheap questions first: the edge before; then, for a line long
            // enough that stroking it costs more than asking, this thread's
            // recent lines and the pixels covered (small tables both), and for
            // a longer one the lines claimed by every thread (a large table,
            // seldom in the cache).
            if (filter_.Repeats(local))
                continue;
            const std::int32_t length =
                std::max(std::abs(local.X2 - local.X1), std::abs(local.Y2 - local.Y1));
            if (length >= AskFromLength &&
                (!filter_.IsNew(local) || run.Coverage->Covers(local, run.Reach) ||
                 (length >= ClaimFromLength && run.Coverage->Claim(local) == TCoverage::TClaim::Taken)))
                continue;
            batch_.emplace_back(a.X, a.Y, b.X, b.Y);
            segments_.push_back(local);
            batchLength_ += std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)) + 1;
            if (batch_.size() == MaxBatchLines || batchLength_ >= MaxBatchLength)
                HandOver(painter, *run.Coverage);
        }
        HandOver(painter, *run.Coverage);
    }

    // Strokes the batch, moves its pixels into the coverage and wipes them off
    // the layer.
    void HandOver(QPainter& painter, TCoverage& coverage)
    {
        if (batch_.empty())
            return;
        painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
        if (++mark_ == 0) {
            std::fill(tileMarks_.begin(), tileMarks_.end(), 0);
            mark_ = 1;
        }
        dirtyTiles_.clear();
        const int tilesX = coverage.TilesX();
        for (const TSegment& s : segments_)
            VisitFootprint(s.X1, s.Y1, s.X2, s.Y2, coverage.Width(), coverage.Height(), [&](int tx, int ty) {
                const std::size_t tile = static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX) +
                                         static_cast<std::size_t>(tx);
                if (tileMarks_[tile] != mark_) {
                    tileMarks_[tile] = mark_;
                    dirtyTiles_.push_back(static_cast<std::uint32_t>(tile));
                }
                return true;
            });
        uchar* pixels = layer_.bits();
        for (const std::uint32_t tile : dirtyTiles_) {
            const int tx = static_cast<int>(tile % static_cast<std::uint32_t>(tilesX));
            const int ty = static_cast<int>(tile / static_cast<std::uint32_t>(tilesX));
            coverage.Add(tx, ty, TakeTile(pixels, tx, ty));
        }
        batch_.clear();
        segments_.clear();
        batchLength_ = 0;
    }

    // The painted pixels of a tile as bits, and the tile wiped clean.
    std::uint64_t TakeTile(uchar* pixels, int tx, int ty)
    {
        const int columns = std::min(Tile, layer_.width() - tx * Tile);
        const int rows = std::min(Tile, layer_.height() - ty * Tile);
        const auto stride = static_cast<std::size_t>(layer_.bytesPerLine());
        std::uint64_t bits = 0;
        for (int row = 0; row < rows; ++row) {
            auto* line =
                reinterpret_cast<QRgb*>(pixels + static_cast<std::size_t>(ty * Tile + row) * stride) +
                static_cast<std::ptrdiff_t>(tx) * Tile;
            std::uint64_t rowBits = 0;
            if (columns == Tile) {
                for (int column = 0; column < Tile; ++column)
                    rowBits |= static_cast<std::uint64_t>(line[column] != 0) << column;
            } else {
                for (int column = 0; column < columns; ++column)
                    rowBits |= static_cast<std::uint64_t>(line[column] != 0) << column;
            }
            if (rowBits != 0) {
                bits |= rowBits << (row * Tile);
                std::memset(line, 0, static_cast<std::size_t>(columns) * sizeof(QRgb));
            }
        }
        return bits;
    }

    QImage layer_;
    TLineFilter filter_;
    std::vector<QLineF> batch_;
    std::vector<TSegment> segments_;
    std::int64_t batchLength_ = 0;
    std::vector<std::uint32_t> tileMarks_;
    std::uint32_t mark_ = 0;
    std::vector<std::uint32_t> dirtyTiles_;
};

// Where the picture is painted: straight onto the caller's painter, or, for
// large figures and a plain painter, into an image of the part of the surface
// the painter reaches, which is copied onto the painter when the picture ends,
// also when an error ends it part-way.
class TFigurePainter::TPicture {
public:
    TPicture(QPainter& target, QImage& image, std::optional<QRect> reach)
        : target_(target),
          image_(image),
          reach_(reach)
    {
    }
    ~TPicture()
    {
        if (!Layered())
            return;
        own_.end();
        target_.drawImage(reach_->topLeft(), image_);
    }
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Paints into the image from now on.
    void UseImage()
    {
        if (image_.size() != reach_->size())
            image_ = QImage(reach_->size(), QImage::Format_RGB32);
        own_.begin(&image_);
        own_.translate(-reach_->topLeft());
    }

    bool Layered() const { return own_.isActive(); }
    QPainter& Painter() { return Layered() ? own_ : target_; }
    QImage& Image() { return image_; }
    // The area the painter reaches, when it is a plain one.
    const std::optional<QRect>& Reach() const { return reach_; }

private:
    QPainter& target_;
    QImage& image_;
    std::optional<QRect> reach_;
    QPainter own_;
};

TFigurePainter::TFigurePainter(TPaintTuning tuning)
    : tuning_(tuning),
      axisPen_(MakePen(Blue, 1)),
      loadedPen_(MakePen(Black, 1)),
      transformedPen_(MakePen(Red, 2)),
      currentEdgePen_(MakePen(Purple, 2)),
      markerPen_(MakePen(Green, 2)),
      markerBrush_(White, Qt::SolidPattern)
{
    // The window's painter lends Qt's thread pool to the core as well, for
    // ApplyMatrix.
    SetTaskRunner({static_cast<std::size_t>(std::max(1, QThreadPool::globalInstance()->maxThreadCount())),
                   RunOnQtPool});
    for (int i = 0; i < 3; ++i)
        coverage_.push_back(std::make_unique<TCoverage>());
    straightFilter_ = std::make_unique<TLineFilter>();
}

TFigurePainter::~TFigurePainter() = default;

void TFigurePainter::Paint(QPainter& painter, QSize size, int currentVertex, int currentEdge,
                           const TOverlayDescription* overlays)
{
    PaintWith(painter, size, currentVertex, currentEdge, false, overlays);
}

void TFigurePainter::PaintEdgeByEdge(QPainter& painter, QSize size, int currentVertex, int currentEdge)
{
    PaintWith(painter, size, currentVertex, currentEdge, true, nullptr);
}

void TFigurePainter::PaintWith(QPainter& target, QSize size, int currentVertex, int currentEdge,
                               bool edgeByEdge, const TOverlayDescription* overlays)
{
    const int width = size.width();
    const int height = size.height();
    // Never read past any vertex table, whatever the count says.
    const std::size_t vertexCount = UsedEntries(VertexCount, SourceVertices, CurrentVertices, ScreenVertices);
    const std::size_t edgeCount = UsedEntries(EdgeCount, Edges);

    TPicture picture(target, picture_, PlainReach(target));
    const std::optional<QRect>& reach = picture.Reach();
    if (!edgeByEdge && reach && !reach->isEmpty() && QRect(0, 0, width, height).contains(*reach) &&
        edgeCount >= tuning_.LayeredFromEdges)
        picture.UseImage();
    QPainter& painter = picture.Painter();

    // The background first: a figure that cannot be fitted leaves the surface
    // white, never with the pixels of an earlier picture.
    PainterStateGuard guard(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, height), White);
    if (overlays != nullptr)
        PaintOverlays(painter, *overlays);

    const TViewFit fit = edgeByEdge ? FitView(CurrentVertices, SourceVertices, VertexCount, width, height)
                                    : Fit(width, height);

    // The axes are the row and the column of the origin, across the whole
    // surface, even when the origin lies far outside it; an axis beyond reach
    // of the surface is never seen and is left out.
    painter.setPen(axisPen_);
    if (const std::optional<std::int64_t> row = AxisRow(fit))
        DrawLine(painter, 0, *row, width, *row, size);
    if (const std::optional<std::int64_t> column = AxisColumn(fit, width))
        DrawLine(painter, *column, 0, *column, height, size);

    if (edgeByEdge)
        DrawEdgesOneByOne(painter, fit, vertexCount, edgeCount, currentEdge, size);
    else
        DrawFigures(painter, picture, fit, vertexCount, edgeCount, currentEdge, size);

    if (currentVertex >= 1 && static_cast<std::size_t>(currentVertex) <= vertexCount) {
        const TVertex& vertex = ScreenVertices[static_cast<std::size_t>(currentVertex) - 1];
        const std::int64_t cx = RoundHalfEven(vertex.X);
        const std::int64_t cy = RoundHalfEven(vertex.Y);
        if (WithinReach(static_cast<double>(cx), static_cast<double>(cy), width, height)) {
            painter.setPen(markerPen_);
            painter.setBrush(markerBrush_);
            const double x = static_cast<double>(cx);
            const double y = static_cast<double>(cy);
            painter.drawEllipse(QRectF(x - 3.0, y - 3.0, 6.0, 6.0));
        }
    }
}

TViewFit TFigurePainter::Fit(int width, int height)
{
    const std::size_t count = UsedEntries(VertexCount, CurrentVertices, SourceVertices);
    const std::size_t ranges = RangeCount(count, tuning_.VerticesPerTask);
    if (ranges <= 1)
        return FitView(CurrentVertices, SourceVertices, VertexCount, width, height);

    // Each range's box, as FitView builds it: the current entry, then the
    // loaded one. Joined in order after the first current entry, the ranges
    // give the box of one pass over the tables, so the fit is FitView's.
    std::vector<TBox> boxes(ranges, TBox::Empty());
    RunInRanges(count, tuning_.VerticesPerTask,
                [&](std::size_t, std::size_t range, std::size_t begin, std::size_t end) {
                    TBox box = TBox::Empty();
                    for (std::size_t i = begin; i < end; ++i) {
                        box.Take(CurrentVertices[i]);
                        box.Take(SourceVertices[i]);
                    }
                    boxes[range] = box;
                });
    TBox whole = TBox::Around(CurrentVertices.front());
    for (const TBox& box : boxes)
        whole.Take(box);
    return FitBox(whole, width, height);
}

void TFigurePainter::DrawEdgesOneByOne(QPainter& painter, const TViewFit& fit, std::size_t vertexCount,
                                       std::size_t edgeCount, int currentEdge, QSize size)
{
    const auto drawEdge = [&](std::size_t e) {
        const TEdge& edge = Edges[e];
        if (!EdgeInFigure(edge, vertexCount))
            return;
        const TVertex& a = ScreenVertices[static_cast<std::size_t>(edge.A) - 1];
        const TVertex& b = ScreenVertices[static_cast<std::size_t>(edge.B) - 1];
        // Rounded in this order, so that the error of a position is always the same one.
        const std::int64_t ax = RoundHalfEven(a.X);
        const std::int64_t ay = RoundHalfEven(a.Y);
        const std::int64_t bx = RoundHalfEven(b.X);
        const std::int64_t by = RoundHalfEven(b.Y);
        DrawLine(painter, ax, ay, bx, by, size);
    };

    painter.setPen(loadedPen_);
    PlaceVertices(SourceVertices, fit, vertexCount);
    for (std::size_t e = 0; e < edgeCount; ++e)
        drawEdge(e);

    PlaceVertices(CurrentVertices, fit, vertexCount);
    for (std::size_t e = 0; e < edgeCount; ++e) {
        painter.setPen(e + 1 == static_cast<std::size_t>(currentEdge) ? currentEdgePen_ : transformedPen_);
        drawEdge(e);
    }
}

void TFigurePainter::DrawFigures(QPainter& painter, TPicture& picture, const TViewFit& fit,
                                 std::size_t vertexCount, std::size_t edgeCount, int currentEdge, QSize size)
{
    // Every vertex lies in the fitted box, so its pixel position lies on the
    // surface (give or take rounding): the positions are rounded once, for
    // all the edges that meet there, and fit in 16 bits on any surface of
    // fewer than 32,000 pixels across.
    loadedPixels_.resize(vertexCount);
    transformedPixels_.resize(vertexCount);
    constexpr double Far = 32000.0;
    std::atomic<std::size_t> loadedFailure{vertexCount};
    std::atomic<std::size_t> transformedFailure{vertexCount};
    std::atomic<bool> far{false};
    const auto round = [&far](double x, double y) {
        if (!(std::abs(x) < Far && std::abs(y) < Far)) {
            far.store(true, std::memory_order_relaxed);
            return TPixel{};
        }
        return TPixel{static_cast<std::int16_t>(RoundSmall(x)), static_cast<std::int16_t>(RoundSmall(y))};
    };
    // The pixel position unchecked: true when both coordinates are finite,
    // which is when none of the checked steps would have failed (an infinity
    // or a NaN on the way reaches the result). fit.PixelX and fit.PixelY then
    // raise the error of a vertex that failed.
    const auto place = [&fit](const TVertex& world, double& x, double& y) {
        x = fit.UncheckedPixelX(world.X);
        y = fit.UncheckedPixelY(world.Y);
        return std::isfinite(x) && std::isfinite(y);
    };
    // Ranges of vertices on several threads; an error is the lowest vertex's,
    // raised again below in the order of the plain painter.
    RunInRanges(vertexCount, tuning_.VerticesPerTask,
                [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) {
                        double x = 0.0;
                        double y = 0.0;
                        if (!place(SourceVertices[i], x, y)) {
                            NoteLowest(loadedFailure, i);
                            break;
                        }
                        loadedPixels_[i] = round(x, y);
                    }
                    for (std::size_t i = begin; i < end; ++i) {
                        TVertex& screen = ScreenVertices[i];
                        if (!place(CurrentVertices[i], screen.X, screen.Y)) {
                            NoteLowest(transformedFailure, i);
                            break;
                        }
                        transformedPixels_[i] = round(screen.X, screen.Y);
                    }
                });
    if (far.load()) {
        // A surface of 32,000 pixels or more: the plain painter draws any
        // position.
        DrawEdgesOneByOne(painter, fit, vertexCount, edgeCount, currentEdge, size);
        return;
    }
    const auto raiseFailure = [&](const std::vector<TVertex>& world, std::size_t i) {
        fit.PixelX(world[i].X);
        fit.PixelY(world[i].Y);
    };
    if (const std::size_t i = loadedFailure.load(); i < vertexCount)
        raiseFailure(SourceVertices, i);

    constexpr double ThinReach = 1.25;
    constexpr double WideReach = 1.45;
    const TRun loaded{&loadedPen_, &loadedPixels_, 0, edgeCount, Black.rgb(), coverage_[0].get(), ThinReach};
    const bool hasCurrent = currentEdge >= 1 && static_cast<std::size_t>(currentEdge) <= edgeCount;
    const std::size_t current = hasCurrent ? static_cast<std::size_t>(currentEdge) - 1 : edgeCount;
    // The current edge is drawn in its place in the sequence, so the edges
    // after it may cross it.
    const TRun before{&transformedPen_, &transformedPixels_, 0,        current,
                      Red.rgb(),        coverage_[1].get(),  WideReach};
    const TRun after{&transformedPen_, &transformedPixels_, std::min(current + 1, edgeCount),
                     edgeCount,        Red.rgb(),           coverage_[2].get(),
                     WideReach};
    const std::size_t transformedFailed = transformedFailure.load();
    const auto drawCurrentEdge = [&] {
        if (!hasCurrent)
            return;
        const TEdge& edge = Edges[current];
        if (!EdgeInFigure(edge, vertexCount))
            return;
        const TPixel& a = transformedPixels_[static_cast<std::size_t>(edge.A) - 1];
        const TPixel& b = transformedPixels_[static_cast<std::size_t>(edge.B) - 1];
        painter.setPen(currentEdgePen_);
        DrawLine(painter, a.X, a.Y, b.X, b.Y, size);
    };

    if (!picture.Layered()) {
        // Straight onto the caller's painter; lines are the same in both
        // directions only on a plain painter.
        const bool reversible = picture.Reach().has_value();
        const QRect reach = picture.Reach().value_or(QRect());
        DrawRunsStraight(painter, {loaded}, reach, reversible);
        if (transformedFailed < vertexCount)
            raiseFailure(CurrentVertices, transformedFailed);
        DrawRunsStraight(painter, {before}, reach, reversible);
        drawCurrentEdge();
        DrawRunsStraight(painter, {after}, reach, reversible);
        return;
    }

    // The runs are drawn at once, each into its own coverage, and then filled
    // in, in their order, with the current edge between the two red ones.
    const QRect reach = *picture.Reach();
    QImage& image = picture.Image();
    if (transformedFailed < vertexCount) {
        DrawRunsLayered(painter, {loaded}, reach);
        loaded.Coverage->Fill(image, loaded.Colour);
        raiseFailure(CurrentVertices, transformedFailed);
    }
    DrawRunsLayered(painter, {loaded, before, after}, reach);
    loaded.Coverage->Fill(image, loaded.Colour);
    before.Coverage->Fill(image, before.Colour);
    drawCurrentEdge();
    after.Coverage->Fill(image, after.Colour);
}

void TFigurePainter::DrawRunsStraight(QPainter& painter, const std::vector<TRun>& runs, const QRect& reach,
                                      bool reversible)
{
    std::vector<QLineF>& lines = straightLines_;
    for (const TRun& run : runs) {
        painter.setPen(*run.Pen);
        straightFilter_->Start();
        const QRect zone = ReversibleZone(reach);
        for (std::size_t e = run.Begin; e < run.End; ++e) {
            const TEdge& edge = Edges[e];
            if (!EdgeInFigure(edge, run.Pixels->size()))
                continue;
            const TPixel& a = (*run.Pixels)[static_cast<std::size_t>(edge.A) - 1];
            const TPixel& b = (*run.Pixels)[static_cast<std::size_t>(edge.B) - 1];
            const TSegment line = Canonical({a.X, a.Y, b.X, b.Y}, reversible, zone);
            if (!straightFilter_->Repeats(line) && straightFilter_->IsNew(line))
                lines.emplace_back(a.X, a.Y, b.X, b.Y);
        }
        if (!lines.empty())
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        lines.clear();
    }
}

void TFigurePainter::DrawRunsLayered(QPainter& painter, const std::vector<TRun>& runs, const QRect& reach)
{
    std::size_t total = 0;
    for (const TRun& run : runs) {
        run.Coverage->Reset(reach.width(), reach.height());
        total += run.End - run.Begin;
    }
    const std::size_t tasks = std::max<std::size_t>(RangeWorkers(RangeCount(total, tuning_.EdgesPerTask)), 1);
    while (tasks_.size() < tasks)
        tasks_.push_back(std::make_unique<TTask>());
    bool ready = true;
    for (std::size_t t = 0; t < tasks; ++t)
        ready = tasks_[t]->Prepare(reach.size()) && ready;
    if (!ready) {
        // Out of memory for the layers: the lines go straight into the picture.
        DrawRunsStraight(painter, runs, reach, true);
        return;
    }
    const QRect zone = ReversibleZone(QRect(QPoint(0, 0), reach.size()));
    RunInRanges(total, tuning_.EdgesPerTask,
                [&](std::size_t worker, std::size_t, std::size_t begin, std::size_t end) {
                    tasks_[worker]->Draw(runs, begin, end, reach.topLeft(), zone);
                });
}
