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
    std::vector<TLayerRun> layerRuns;
    std::size_t total = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        coverage_[i]->Reset(area.width(), area.height());
        layerRuns.push_back({&runs[i], coverage_[i].get(), PenReach(*runs[i].Pen)});
        total += runs[i].Lines.size();
    }
    const std::size_t tasks = std::max<std::size_t>(RangeWorkers(RangeCount(total, tuning_.LinesPerTask)), 1);
    while (layers_.size() < tasks)
        layers_.push_back(std::make_unique<TLayer>());
    bool ready = true;
    for (std::size_t t = 0; t < tasks; ++t)
        ready = layers_[t]->Prepare(area.size()) && ready;
    if (!ready)
        return false;
    const QRect zone = ReversibleZone(QRect(QPoint(0, 0), area.size()));
    RunInRanges(total, tuning_.LinesPerTask,
                [&](std::size_t worker, std::size_t, std::size_t begin, std::size_t end) {
                    layers_[worker]->Draw(layerRuns, begin, end, area.topLeft(), zone);
                });
    for (std::size_t t = 0; t < tasks; ++t)
        linesStroked_ += layers_[t]->LinesStroked();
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
