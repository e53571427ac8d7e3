#pragma once

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/coverage.h"
#include "raster/line_filter.h"
#include "raster/segment.h"

class QPainter;
struct TLineRun;

// A run as the layers draw it: its lines, the coverage that collects its
// pixels, and how far from a line its pen may paint a pixel's centre. With
// an order, only the lines it names (numbers of Run's lines) are drawn, in
// that order; Primed says that the coverage already holds most of what the
// run paints, so the distances are worth building at once.
struct TLayerRun {
    const TLineRun* Run = nullptr;
    TCoverage* Coverage = nullptr;
    double Reach = 0.0;
    std::span<const std::uint32_t> Order;
    bool Primed = false;

    std::size_t Length() const;
};

// A line a layer stroked: its run (counted in the runs drawn) and its number there.
struct TStrokedLine {
    std::uint32_t Run = 0;
    std::uint32_t Line = 0;
};

// One thread's share of the layered drawing: a layer as large as the area, on
// which it strokes its lines, and which it hands over to the run's coverage
// and wipes clean after every batch of lines.
class TLayer {
public:
    // A clean layer of the given size; false when there is no memory for it.
    bool Prepare(QSize size);

    // Draws the lines [first, last) of the runs' concatenation. origin is the
    // area's top-left corner in surface coordinates; zone is ReversibleZone of
    // the area, in the area's coordinates.
    void Draw(const std::vector<TLayerRun>& runs, std::size_t first, std::size_t last, QPoint origin,
              const QRect& zone);

    // The lines stroked since Prepare, and which of them were long enough to
    // be asked about first.
    std::size_t LinesStroked() const { return linesStroked_; }
    const std::vector<TStrokedLine>& Stroked() const { return stroked_; }

    // The distances are built again from the coverage at the next line.
    void Refresh() { distancesOf_ = nullptr; }

private:
    void DrawRun(QPainter& painter, const TLayerRun& run, std::uint32_t runNumber, std::size_t begin,
                 std::size_t end, QPoint origin, const QRect& zone);
    void HandOver(QPainter& painter, TCoverage& coverage);
    std::uint64_t TakeTile(uchar* pixels, int tx, int ty);

    QImage layer_;
    TLineFilter filter_;
    // The distances of the coverage last drawn into, rebuilt after every
    // few lines looked at, more seldom as the run goes on.
    TTileDistances distances_;
    TPixelDistances pixelDistances_;
    std::size_t pixelBuildAfter_ = 0;
    std::size_t linesLookedAt_ = 0;
    const TCoverage* distancesOf_ = nullptr;
    std::size_t linesSinceBuild_ = 0;
    std::size_t buildAfter_ = 0;
    std::vector<QLineF> batch_;
    std::vector<TSegment> segments_;
    std::int64_t batchLength_ = 0;
    std::vector<std::uint32_t> tileMarks_;
    std::uint32_t mark_ = 0;
    std::vector<std::uint32_t> dirtyTiles_;
    std::size_t linesStroked_ = 0;
    std::vector<TStrokedLine> stroked_;
};
