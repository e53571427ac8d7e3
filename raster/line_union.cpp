#include "raster/line_union.h"

#include <QImage>
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "geometry/task_runner.h"
#include "raster/coverage.h"
#include "raster/layer.h"
#include "raster/line_filter.h"
#include "raster/segment.h"

namespace {

// How far from the line between a line's rounded ends the pen may paint a
// pixel's centre: √2 for the 2-pixel pen (half its width, and its square cap,
// at a corner), about 1.12 for the 1-pixel one (half a pixel across, and its
// cap), each with room for the painter's rounding to 1/64 pixel.
double PenReach(const QPen& pen)
{
    constexpr double ThinReach = 1.25;
    constexpr double WideReach = 1.45;
    return pen.widthF() <= 1.0 ? ThinReach : WideReach;
}

// The fewest of the lines stroked first that are handed to a thread at once.
constexpr std::size_t FewestFirstLinesPerTask = 512;

// The most lines remembered as stroked: where more add pixels, the order
// spares little.
constexpr std::size_t MostLinesKept = 1 << 16;

}  // namespace

TLineUnion::TLineUnion(TRasterTuning tuning) : tuning_(tuning), filter_(std::make_unique<TLineFilter>()) {}

TLineUnion::~TLineUnion() = default;

void TLineUnion::Stroke(QPainter& painter, const TLineRun& run)
{
    // Lines are the same in both directions only on a raster device.
    const std::optional<QRect> reach = RasterReach(painter);
    const bool reversible = reach.has_value();
    const QRect zone = ReversibleZone(reach.value_or(QRect()));
    painter.setPen(*run.Pen);
    filter_->Start();
    for (const TEdge& line : run.Lines) {
        const auto ends = LineEnds(line, run.Points);
        if (!ends)
            continue;
        const TRasterPoint& a = *ends.A;
        const TRasterPoint& b = *ends.B;
        const TSegment s = Canonical({a.X, a.Y, b.X, b.Y}, reversible, zone);
        if (!filter_->Repeats(s) && filter_->IsNew(s))
            lines_.emplace_back(a.X, a.Y, b.X, b.Y);
    }
    if (!lines_.empty())
        painter.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    linesStroked_ = lines_.size();
    lines_.clear();
}

bool TLineUnion::Rasterize(std::span<const TLineRun> runs, const QRect& area)
{
    linesStroked_ = 0;
    while (coverage_.size() < runs.size())
        coverage_.push_back(std::make_unique<TCoverage>());
    firstLines_.resize(runs.size());
    std::vector<TLayerRun> layerRuns;
    std::vector<TLayerRun> firstRuns;
    std::size_t total = 0;
    std::size_t firstTotal = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        coverage_[i]->Reset(area.width(), area.height());
        // The lines stroked last time that are lines of this run, in its numbering.
        std::vector<std::uint32_t>& first = firstLines_[i];
        first.clear();
        const std::size_t from = runs[i].FirstNumber;
        const std::size_t to = from + runs[i].Lines.size();
        for (auto n = std::lower_bound(strokedBefore_.begin(), strokedBefore_.end(), from);
             n != strokedBefore_.end() && *n < to; ++n)
            first.push_back(static_cast<std::uint32_t>(*n - from));
        const double reach = PenReach(*runs[i].Pen);
        firstRuns.push_back({&runs[i], coverage_[i].get(), reach, first, false});
        layerRuns.push_back({&runs[i], coverage_[i].get(), reach, {}, !first.empty()});
        total += runs[i].Lines.size();
        firstTotal += first.size();
    }
    const std::size_t fewestFirst = std::min(tuning_.LinesPerTask, FewestFirstLinesPerTask);
    const std::size_t tasks = std::max({RangeWorkers(RangeCount(total, tuning_.LinesPerTask)),
                                        RangeWorkers(RangeCount(firstTotal, fewestFirst)), std::size_t{1}});
    while (layers_.size() < tasks)
        layers_.push_back(std::make_unique<TLayer>());
    bool ready = true;
    for (std::size_t t = 0; t < tasks; ++t)
        ready = layers_[t]->Prepare(area.size()) && ready;
    if (!ready)
        return false;
    const QRect zone = ReversibleZone(QRect(QPoint(0, 0), area.size()));
    if (firstTotal > 0) {
        // Few lines, most of them long: shared out in smaller ranges.
        RunInRanges(firstTotal, fewestFirst,
                    [&](std::size_t worker, std::size_t, std::size_t begin, std::size_t end) {
                        layers_[worker]->Draw(firstRuns, begin, end, area.topLeft(), zone);
                    });
        for (std::size_t t = 0; t < tasks; ++t)
            layers_[t]->Refresh();
    }
    RunInRanges(total, tuning_.LinesPerTask,
                [&](std::size_t worker, std::size_t, std::size_t begin, std::size_t end) {
                    layers_[worker]->Draw(layerRuns, begin, end, area.topLeft(), zone);
                });
    strokedBefore_.clear();
    for (std::size_t t = 0; t < tasks; ++t) {
        linesStroked_ += layers_[t]->LinesStroked();
        for (const TStrokedLine& line : layers_[t]->Stroked())
            if (strokedBefore_.size() < MostLinesKept)
                strokedBefore_.push_back(runs[line.Run].FirstNumber + line.Line);
    }
    // A line stroked first may be stroked again where its pen's reach is not
    // all covered: it is kept once.
    std::sort(strokedBefore_.begin(), strokedBefore_.end());
    strokedBefore_.erase(std::unique(strokedBefore_.begin(), strokedBefore_.end()), strokedBefore_.end());
    return true;
}

void TLineUnion::Fill(std::size_t run, QImage& image, QRgb colour) const
{
    coverage_[run]->Fill(image, colour);
}

std::optional<QRect> RasterReach(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy()) || std::abs(transform.dx()) > 1e6 ||
        std::abs(transform.dy()) > 1e6)
        return std::nullopt;
    // Only Qt's raster engine paints pixels as the layers do; an SVG
    // generator, a printer or a picture records lines instead.
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.hasClipping() || !painter.paintEngine() || !painter.device() ||
        painter.paintEngine()->type() != QPaintEngine::Raster)
        return std::nullopt;
    const QPoint shift(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    const QRegion systemClip = painter.paintEngine()->systemClip();
    const QRect device =
        systemClip.isEmpty()
            ? QRect(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height()))
            : systemClip.boundingRect();
    return device.translated(-shift);
}
