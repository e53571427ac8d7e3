#include "render/picture_description.h"

#include <cmath>
#include <utility>

#include "geometry/fp_checks.h"
#include "geometry/task_runner.h"
#include "render/target_look.h"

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

// FitView's fit, with the box of a large figure taken over the threads; a
// target's vertices, when given, widen the box before it is fitted.
TViewFit FitFigures(const std::vector<TVertex>& current, const std::vector<TVertex>& source, int width,
                    int height, std::size_t verticesPerTask, std::span<const TVertex> target = {})
{
    const std::size_t count = UsedEntries(VertexCount, current, source);
    const std::size_t ranges = RangeCount(count, verticesPerTask);
    if (ranges <= 1 && target.empty())
        return FitView(current, source, VertexCount, width, height);

    // Each range's box, as FitView builds it: the current entry, then the
    // loaded one. Joined in order after the first current entry, the ranges
    // give the box of one pass over the tables, so the fit is FitView's.
    std::vector<TBox> boxes(ranges, TBox::Empty());
    RunInRanges(count, verticesPerTask,
                [&](std::size_t, std::size_t range, std::size_t begin, std::size_t end) {
                    TBox box = TBox::Empty();
                    for (std::size_t i = begin; i < end; ++i) {
                        box.Take(current[i]);
                        box.Take(source[i]);
                    }
                    boxes[range] = box;
                });
    TBox whole = TBox::Around(current.front());
    for (const TBox& box : boxes)
        whole.Take(box);
    for (const TVertex& v : target)
        whole.Take(v);
    return FitBox(whole, width, height);
}

// The loaded figure under the target matrix, as the model transforms it;
// nothing without a target.
std::vector<TVertex> TargetVertices(const std::optional<TMatrix>& target)
{
    std::vector<TVertex> vertices;
    if (!target)
        return vertices;
    const std::span<const TVertex> source(SourceVertices.data(), UsedEntries(VertexCount, SourceVertices));
    if (!TransformVertices(source, *target, vertices))
        RaiseFloatingPointError(FpErrorKind::Overflow);
    return vertices;
}

// The target's stroke, over the vertices the description keeps.
void SetTarget(TPictureDescription& picture, std::vector<TVertex> vertices)
{
    if (vertices.empty())
        return;
    picture.OwnTarget = std::move(vertices);
    picture.Target = {picture.OwnTarget, std::span<const TEdge>(Edges.data(), UsedEntries(EdgeCount, Edges)),
                      TargetLook::Pen()};
}

// The picture's background, fit and axes.
TPictureDescription Frame(QSize size, const TViewFit& fit)
{
    TPictureDescription picture;
    picture.Size = size;
    picture.Background = White;
    picture.Fit = fit;
    picture.AxisPen = MakePen(Blue, 1);
    picture.AxisRow = AxisRow(fit);
    picture.AxisColumn = AxisColumn(fit, size.width());
    return picture;
}

// Both figures, the first count loaded vertices with the given transformed
// ones, and the current edge.
void SetFigures(TPictureDescription& picture, std::span<const TVertex> transformed, int currentEdge)
{
    const std::span<const TEdge> edges(Edges.data(), UsedEntries(EdgeCount, Edges));
    picture.Loaded = {std::span<const TVertex>(SourceVertices).first(transformed.size()), edges,
                      MakePen(Black, 1)};
    picture.Transformed = {transformed, edges, MakePen(Red, 2)};
    if (currentEdge >= 1 && static_cast<std::size_t>(currentEdge) <= edges.size())
        picture.CurrentEdge = TEdgeMark{static_cast<std::size_t>(currentEdge) - 1, MakePen(Purple, 2)};
}

// The current vertex's mark, at the unrounded pixel position that
// position(index) gives for the vertex of that index.
template <typename Position>
void MarkVertex(TPictureDescription& picture, int currentVertex, Position&& position)
{
    if (currentVertex < 1 || static_cast<std::size_t>(currentVertex) > picture.Transformed.Vertices.size())
        return;
    const auto [x, y] = position(static_cast<std::size_t>(currentVertex) - 1);
    // A position that is not finite is the vertex's error, which the painter
    // raises when it draws the figure, before it comes to the marks.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const std::int64_t cx = RoundHalfEven(x);
    const std::int64_t cy = RoundHalfEven(y);
    if (WithinReach(static_cast<double>(cx), static_cast<double>(cy), picture.Size.width(),
                    picture.Size.height()))
        picture.CurrentVertex = TVertexMark{cx, cy, MakePen(Green, 2), QBrush(White, Qt::SolidPattern)};
}

}  // namespace

TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    std::size_t verticesPerTask)
{
    return DescribePicture(size, currentVertex, currentEdge, std::nullopt, verticesPerTask);
}

TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    std::vector<TVertex> transformed, std::size_t verticesPerTask)
{
    return DescribePicture(size, currentVertex, currentEdge, std::move(transformed), std::nullopt,
                           verticesPerTask);
}

TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    const std::optional<TMatrix>& target, std::size_t verticesPerTask)
{
    std::vector<TVertex> targetVertices = TargetVertices(target);
    TPictureDescription picture = Frame(size, FitFigures(CurrentVertices, SourceVertices, size.width(),
                                                         size.height(), verticesPerTask, targetVertices));
    SetTarget(picture, std::move(targetVertices));

    // The transformed figure's pixel positions, unrounded. A position that
    // fails is left as the unchecked sums give it (an infinity or a NaN); the
    // painter raises its error when it draws the figure.
    const std::size_t count = UsedEntries(VertexCount, SourceVertices, CurrentVertices, ScreenVertices);
    // A pass that only streams through memory: ranges eight times as long
    // as the fit's keep a medium figure on this thread, where waking the
    // others would cost more than the pass.
    RunInRanges(count, 8 * verticesPerTask,
                [&](std::size_t, std::size_t, std::size_t begin, std::size_t end) {
                    // Copies, so that the compiler need not read them again after every
                    // position written: a double written might be one of them.
                    const TViewFit fit = picture.Fit;
                    const TVertex* world = CurrentVertices.data();
                    TVertex* screen = ScreenVertices.data();
                    for (std::size_t i = begin; i < end; ++i) {
                        screen[i].X = fit.UncheckedPixelX(world[i].X);
                        screen[i].Y = fit.UncheckedPixelY(world[i].Y);
                    }
                });

    SetFigures(picture, std::span<const TVertex>(CurrentVertices).first(count), currentEdge);
    MarkVertex(picture, currentVertex, [](std::size_t v) {
        return std::pair{ScreenVertices[v].X, ScreenVertices[v].Y};
    });
    return picture;
}

TPictureDescription DescribePicture(QSize size, int currentVertex, int currentEdge,
                                    std::vector<TVertex> transformed, const std::optional<TMatrix>& target,
                                    std::size_t verticesPerTask)
{
    // The box starts from the first transformed entry, as it does from the
    // model's, which always has one.
    if (transformed.empty())
        transformed.resize(1);
    std::vector<TVertex> targetVertices = TargetVertices(target);
    TPictureDescription picture = Frame(size, FitFigures(transformed, SourceVertices, size.width(),
                                                         size.height(), verticesPerTask, targetVertices));
    SetTarget(picture, std::move(targetVertices));
    picture.OwnTransformed = std::move(transformed);
    const std::vector<TVertex>& own = picture.OwnTransformed;
    SetFigures(picture, std::span<const TVertex>(own).first(UsedEntries(VertexCount, SourceVertices, own)),
               currentEdge);
    const TViewFit& fit = picture.Fit;
    MarkVertex(picture, currentVertex, [&](std::size_t v) {
        return std::pair{fit.UncheckedPixelX(own[v].X), fit.UncheckedPixelY(own[v].Y)};
    });
    return picture;
}
