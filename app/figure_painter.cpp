#include "app/figure_painter.h"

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

// Pixels that an edge's line may paint lie within this many pixels of the line
// between its rounded ends, in either direction: half the widest pen, its
// square cap and the painter's rounding, with room to spare.
constexpr int FootprintMargin = 4;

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
        const int low = std::max(static_cast<int>(std::floor(std::min(bFirst, bLast))) - FootprintMargin, 0);
        const int high =
            std::min(static_cast<int>(std::ceil(std::max(bFirst, bLast))) + FootprintMargin, bLimit - 1);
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
};

}  // namespace

// Remembers the lines of a run already stroked, so that a line is stroked once
// however often its edge repeats: the line of the edge before, and a table of
// recent lines by their hash. Lines inside the area that the painter does not
// cut are the same pixels in both directions, so there the two directions are
// one line; elsewhere a line and its reverse are kept apart.
class TFigurePainter::TLineFilter {
public:
    // Starts a run; reversible lines lie within zone.
    void Start(bool reversible, const QRect& zone)
    {
        reversible_ = reversible;
        zone_ = zone;
        havePrevious_ = false;
        if (++generation_ == 0) {
            std::fill(entries_.begin(), entries_.end(), Entry{});
            generation_ = 1;
        }
    }

    // False when the run has already stroked this line.
    bool IsNew(const TSegment& s)
    {
        std::uint64_t a = Pack(s.X1, s.Y1);
        std::uint64_t b = Pack(s.X2, s.Y2);
        if (reversible_ && a > b && zone_.contains(s.X1, s.Y1) && zone_.contains(s.X2, s.Y2))
            std::swap(a, b);
        if (havePrevious_ && a == previousA_ && b == previousB_)
            return false;
        havePrevious_ = true;
        previousA_ = a;
        previousB_ = b;
        Entry& entry = entries_[Hash(a, b)];
        if (entry.Generation == generation_ && entry.A == a && entry.B == b)
            return false;
        entry = {a, b, generation_};
        return true;
    }

private:
    static constexpr int HashBits = 12;

    struct Entry {
        std::uint64_t A = 0;
        std::uint64_t B = 0;
        std::uint32_t Generation = 0;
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

    std::vector<Entry> entries_ = std::vector<Entry>(std::size_t{1} << HashBits);
    std::uint32_t generation_ = 0;
    bool reversible_ = false;
    QRect zone_;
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
};

// The pixels a run has painted so far, one bit per pixel in tiles of
// Tile × Tile. Several threads add to it at once; a bit once set stays set, and
// a thread that reads a bit still clear at worst strokes a line again.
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
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int TilesX() const { return tilesX_; }
    int TilesY() const { return tilesY_; }

    void Add(int tx, int ty, std::uint64_t bits)
    {
        if (bits != 0)
            Word(tx, ty).fetch_or(bits, std::memory_order_relaxed);
    }

    // True when every pixel the segment may paint is covered already.
    bool Covers(const TSegment& s) const
    {
        return VisitFootprint(s.X1, s.Y1, s.X2, s.Y2, width_, height_, [this](int tx, int ty) {
            return Word(tx, ty).load(std::memory_order_relaxed) == AllBits;
        });
    }

    // Sets every covered pixel of the image (of the area's size) to colour.
    void Fill(QImage& image, QRgb colour) const
    {
        for (int ty = 0; ty < tilesY_; ++ty)
            for (int tx = 0; tx < tilesX_; ++tx) {
                const std::uint64_t bits = Word(tx, ty).load(std::memory_order_relaxed) & ~Outside(tx, ty);
                if (bits == 0)
                    continue;
                for (int row = 0; row < Tile; ++row) {
                    const std::uint64_t rowBits = (bits >> (row * Tile)) & 0xFF;
                    if (rowBits == 0)
                        continue;
                    auto* line = reinterpret_cast<QRgb*>(image.scanLine(ty * Tile + row)) + tx * Tile;
                    for (int column = 0; column < Tile; ++column)
                        if (rowBits & (std::uint64_t{1} << column))
                            line[column] = colour;
                }
            }
    }

private:
    std::atomic<std::uint64_t>& Word(int tx, int ty) const
    {
        return bits_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX_) +
                     static_cast<std::size_t>(tx)];
    }

    // The bits of a tile that lie beyond the area's right or bottom edge.
    std::uint64_t Outside(int tx, int ty) const
    {
        return (tx == tilesX_ - 1 ? rightOutside_ : 0) | (ty == tilesY_ - 1 ? bottomOutside_ : 0);
    }

    int width_ = 0;
    int height_ = 0;
    int tilesX_ = 0;
    int tilesY_ = 0;
    std::uint64_t rightOutside_ = 0;
    std::uint64_t bottomOutside_ = 0;
    std::unique_ptr<std::atomic<std::uint64_t>[]> bits_;
    std::size_t capacity_ = 0;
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
    // Pixels of line length after which a batch is handed over, so that the
    // coverage keeps up with the lines drawn.
    static constexpr std::int64_t MaxBatchLength = 4096;

    void DrawRun(QPainter& painter, const TRun& run, std::size_t begin, std::size_t end, QPoint origin,
                 const QRect& zone)
    {
        painter.setPen(*run.Pen);
        filter_.Start(true, zone);
        const std::vector<TPixel>& pixels = *run.Pixels;
        const auto count = static_cast<std::int64_t>(pixels.size());
        for (std::size_t e = begin; e < end; ++e) {
            const TEdge& edge = Edges[e];
            if (edge.A < 1 || edge.A > count || edge.B < 1 || edge.B > count)
                continue;
            const TPixel& a = pixels[static_cast<std::size_t>(edge.A) - 1];
            const TPixel& b = pixels[static_cast<std::size_t>(edge.B) - 1];
            const TSegment segment{a.X, a.Y, b.X, b.Y};
            if (!filter_.IsNew(segment))
                continue;
            const TSegment local{a.X - origin.x(), a.Y - origin.y(), b.X - origin.x(), b.Y - origin.y()};
            if (run.Coverage->Covers(local))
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
        for (const std::uint32_t tile : dirtyTiles_) {
            const int tx = static_cast<int>(tile % static_cast<std::uint32_t>(tilesX));
            const int ty = static_cast<int>(tile / static_cast<std::uint32_t>(tilesX));
            coverage.Add(tx, ty, TakeTile(tx, ty));
        }
        batch_.clear();
        segments_.clear();
        batchLength_ = 0;
    }

    // The painted pixels of a tile as bits, and the tile wiped clean.
    std::uint64_t TakeTile(int tx, int ty)
    {
        const int columns = std::min(Tile, layer_.width() - tx * Tile);
        const int rows = std::min(Tile, layer_.height() - ty * Tile);
        std::uint64_t bits = 0;
        for (int row = 0; row < rows; ++row) {
            auto* line = reinterpret_cast<QRgb*>(layer_.scanLine(ty * Tile + row)) + tx * Tile;
            std::uint64_t rowBits = 0;
            for (int column = 0; column < columns; ++column)
                if (line[column] != 0)
                    rowBits |= std::uint64_t{1} << column;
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

void TFigurePainter::Paint(QPainter& painter, QSize size, int currentVertex, int currentEdge)
{
    PaintWith(painter, size, currentVertex, currentEdge, false);
}

void TFigurePainter::PaintEdgeByEdge(QPainter& painter, QSize size, int currentVertex, int currentEdge)
{
    PaintWith(painter, size, currentVertex, currentEdge, true);
}

void TFigurePainter::PaintWith(QPainter& target, QSize size, int currentVertex, int currentEdge,
                               bool edgeByEdge)
{
    const int width = size.width();
    const int height = size.height();
    const TViewFit fit = edgeByEdge ? FitView(CurrentVertices, SourceVertices, VertexCount, width, height)
                                    : Fit(width, height);

    // Never read past any vertex table, whatever the count says.
    const std::size_t vertexCount = UsedEntries(VertexCount, SourceVertices, CurrentVertices, ScreenVertices);
    const std::size_t edgeCount = UsedEntries(EdgeCount, Edges);

    TPicture picture(target, picture_, PlainReach(target));
    const std::optional<QRect>& reach = picture.Reach();
    if (!edgeByEdge && reach && !reach->isEmpty() && QRect(0, 0, width, height).contains(*reach) &&
        edgeCount >= tuning_.LayeredFromEdges)
        picture.UseImage();
    QPainter& painter = picture.Painter();

    PainterStateGuard guard(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, height), White);

    // The axes are the row and the column of the origin, across the whole
    // surface, even when the origin lies far outside it.
    painter.setPen(axisPen_);
    const std::int64_t row = RoundHalfEven(fit.PixelY(0.0));
    DrawLine(painter, 0, row, width, row, size);
    const std::int64_t column = RoundHalfEven(fit.PixelX(0.0));
    DrawLine(painter, column, 0, column, height, size);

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
    // loaded one, each side moved only by a value strictly beyond it.
    struct TBox {
        double X0 = std::numeric_limits<double>::infinity();
        double X1 = -std::numeric_limits<double>::infinity();
        double Y0 = std::numeric_limits<double>::infinity();
        double Y1 = -std::numeric_limits<double>::infinity();

        void Take(double x0, double x1, double y0, double y1)
        {
            if (x0 < X0)
                X0 = x0;
            if (x1 > X1)
                X1 = x1;
            if (y0 < Y0)
                Y0 = y0;
            if (y1 > Y1)
                Y1 = y1;
        }
    };
    std::vector<TBox> boxes(ranges);
    RunInRanges(count, tuning_.VerticesPerTask, [&](std::size_t range, std::size_t begin, std::size_t end) {
        TBox box;
        for (std::size_t i = begin; i < end; ++i) {
            const TVertex& c = CurrentVertices[i];
            box.Take(c.X, c.X, c.Y, c.Y);
            const TVertex& s = SourceVertices[i];
            box.Take(s.X, s.X, s.Y, s.Y);
        }
        boxes[range] = box;
    });
    // Joined in order from the first current entry, the ranges give the box of
    // one pass over the tables, and FitView over its two corners fits exactly
    // as over the whole figure.
    const TVertex& first = CurrentVertices.front();
    TBox whole;
    whole.Take(first.X, first.X, first.Y, first.Y);
    for (const TBox& box : boxes)
        whole.Take(box.X0, box.X1, box.Y0, box.Y1);
    boxCorners_.assign({{whole.X0, whole.Y0, 1.0}, {whole.X1, whole.Y1, 1.0}});
    return FitView(boxCorners_, boxCorners_, 2, width, height);
}

void TFigurePainter::DrawEdgesOneByOne(QPainter& painter, const TViewFit& fit, std::size_t vertexCount,
                                       std::size_t edgeCount, int currentEdge, QSize size)
{
    const auto inFigure = [vertexCount](std::int32_t number) {
        return number >= 1 && static_cast<std::size_t>(number) <= vertexCount;
    };
    const auto drawEdge = [&](std::size_t e) {
        const TEdge& edge = Edges[e];
        if (!inFigure(edge.A) || !inFigure(edge.B))
            return;
        const TVertex& a = ScreenVertices[static_cast<std::size_t>(edge.A) - 1];
        const TVertex& b = ScreenVertices[static_cast<std::size_t>(edge.B) - 1];
        const std::int64_t ax = RoundHalfEven(a.X);
        const std::int64_t ay = RoundHalfEven(a.Y);
        const std::int64_t bx = RoundHalfEven(b.X);
        const std::int64_t by = RoundHalfEven(b.Y);
        TPixelLine line;
        if (LineToDraw(ax, ay, bx, by, size.width(), size.height(), line))
            painter.drawLine(QLineF(line.X1, line.Y1, line.X2, line.Y2));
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
    // all the edges that meet there, and are always small integers.
    loadedPixels_.resize(vertexCount);
    transformedPixels_.resize(vertexCount);
    constexpr double Far = 1 << 30;
    std::atomic<std::size_t> loadedFailure{vertexCount};
    std::atomic<std::size_t> transformedFailure{vertexCount};
    std::atomic<bool> far{false};
    const auto noteFailure = [](std::atomic<std::size_t>& failure, std::size_t i) {
        std::size_t lowest = failure.load(std::memory_order_relaxed);
        while (i < lowest && !failure.compare_exchange_weak(lowest, i, std::memory_order_relaxed)) {
        }
    };
    const auto round = [&far](double x, double y) {
        if (!(std::abs(x) < Far && std::abs(y) < Far)) {
            far.store(true, std::memory_order_relaxed);
            return TPixel{};
        }
        return TPixel{static_cast<std::int32_t>(std::nearbyint(x)),
                      static_cast<std::int32_t>(std::nearbyint(y))};
    };
    // Ranges of vertices on several threads; an error is the lowest vertex's,
    // raised again below in the order of the plain painter.
    RunInRanges(vertexCount, tuning_.VerticesPerTask, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            try {
                loadedPixels_[i] = round(fit.PixelX(SourceVertices[i].X), fit.PixelY(SourceVertices[i].Y));
            } catch (const FloatingPointError&) {
                noteFailure(loadedFailure, i);
                break;
            }
        }
        for (std::size_t i = begin; i < end; ++i) {
            try {
                TVertex& screen = ScreenVertices[i];
                screen.X = fit.PixelX(CurrentVertices[i].X);
                screen.Y = fit.PixelY(CurrentVertices[i].Y);
                transformedPixels_[i] = round(screen.X, screen.Y);
            } catch (const FloatingPointError&) {
                noteFailure(transformedFailure, i);
                break;
            }
        }
    });
    if (far.load()) {
        // Not reached while the box holds every vertex; the plain painter
        // knows how to draw positions far off the surface.
        DrawEdgesOneByOne(painter, fit, vertexCount, edgeCount, currentEdge, size);
        return;
    }
    const auto raiseFailure = [&](const std::vector<TVertex>& world, std::size_t i) {
        fit.PixelX(world[i].X);
        fit.PixelY(world[i].Y);
    };
    if (const std::size_t i = loadedFailure.load(); i < vertexCount)
        raiseFailure(SourceVertices, i);

    const TRun loaded{&loadedPen_, &loadedPixels_, 0, edgeCount, Black.rgb(), coverage_[0].get()};
    const bool hasCurrent = currentEdge >= 1 && static_cast<std::size_t>(currentEdge) <= edgeCount;
    const std::size_t current = hasCurrent ? static_cast<std::size_t>(currentEdge) - 1 : edgeCount;
    // The current edge is drawn in its place in the sequence, so the edges
    // after it may cross it.
    const TRun before{&transformedPen_, &transformedPixels_, 0, current, Red.rgb(), coverage_[1].get()};
    const TRun after{&transformedPen_, &transformedPixels_, std::min(current + 1, edgeCount),
                     edgeCount,        Red.rgb(),           coverage_[2].get()};
    const std::size_t transformedFailed = transformedFailure.load();
    const auto drawCurrentEdge = [&] {
        if (!hasCurrent)
            return;
        const TEdge& edge = Edges[current];
        if (edge.A < 1 || static_cast<std::size_t>(edge.A) > vertexCount || edge.B < 1 ||
            static_cast<std::size_t>(edge.B) > vertexCount)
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
        straightFilter_->Start(reversible, ReversibleZone(reach));
        const auto count = static_cast<std::int64_t>(run.Pixels->size());
        for (std::size_t e = run.Begin; e < run.End; ++e) {
            const TEdge& edge = Edges[e];
            if (edge.A < 1 || edge.A > count || edge.B < 1 || edge.B > count)
                continue;
            const TPixel& a = (*run.Pixels)[static_cast<std::size_t>(edge.A) - 1];
            const TPixel& b = (*run.Pixels)[static_cast<std::size_t>(edge.B) - 1];
            if (straightFilter_->IsNew({a.X, a.Y, b.X, b.Y}))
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
    const std::size_t tasks = std::max<std::size_t>(RangeCount(total, tuning_.EdgesPerTask), 1);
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
    const QRect zone = ReversibleZone(reach);
    RunInRanges(total, tuning_.EdgesPerTask, [&](std::size_t task, std::size_t begin, std::size_t end) {
        tasks_[task]->Draw(runs, begin, end, reach.topLeft(), zone);
    });
}
