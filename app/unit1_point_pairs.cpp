// "Матрица по точкам": the window of point pairs, the points picked on the
// picture, and the solution made the matrix as one step.
#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>

#include <functional>
#include <utility>

#include "app/paint_box.h"
#include "app/point_pairs_texts.h"
#include "app/point_pairs_window.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "transforms/point_pairs.h"
#include "view/point_picking.h"

namespace {

// A vertex of the loaded figure is picked this near its pixel.
constexpr double PickReach = 6.0;

// Tells the window of each left click on the picture, and lets it through.
class TClickWatch : public QObject {
public:
    TClickWatch(QObject* parent, std::function<void(QPointF)> clicked)
        : QObject(parent),
          clicked_(std::move(clicked))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                clicked_(mouse->position());
        }
        return false;
    }

private:
    std::function<void(QPointF)> clicked_;
};

QRect GlobalRect(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

}  // namespace

void TForm1::CreatePointPairsAction()
{
    PointPairsAction = WindowAction(PairsTexts::Caption, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
                                    &TForm1::PointPairsClick);
}

void TForm1::PointPairsClick()
{
    if (PointPairsWindow == nullptr) {
        PointPairsWindow = new TPointPairsWindow(this);
        // Shift+F1 and Shift+F10 work there as here.
        PointPairsWindow->addActions({ExplainAction, ContextMenuAction});
        connect(PointPairsWindow, &TPointPairsWindow::ApplyWanted, this,
                [this] { Handle([this] { ApplyPointPairsClick(); }); });
        connect(PointPairsWindow, &TPointPairsWindow::VerticesWanted, this,
                [this] { Handle([this] { PairVerticesClick(); }); });
        PaintBox1->installEventFilter(new TClickWatch(
            PointPairsWindow, [this](QPointF at) { Handle([this, at] { PickPicturePoint(at); }); }));
    }
    FollowFigureInPointPairs();
    PointPairsWindow->ShowAvoiding({GlobalRect(*Panel1Scroll), GlobalRect(*VScroll)});
}

void TForm1::FollowFigureInPointPairs()
{
    if (PointPairsWindow != nullptr)
        PointPairsWindow->SetVertexCount(static_cast<int>(UsedEntries(VertexCount, SourceVertices)));
}

void TForm1::PairVerticesClick()
{
    std::vector<TPoint> points;
    const std::size_t count = UsedEntries(VertexCount, SourceVertices);
    for (std::size_t i = 0; i < count && i < static_cast<std::size_t>(PointPairsWindow->PairCount()); ++i)
        points.push_back({SourceVertices[i].X, SourceVertices[i].Y});
    PointPairsWindow->FillSources(points);
}

void TForm1::PickPicturePoint(QPointF pixel)
{
    if (PointPairsWindow == nullptr || !PointPairsWindow->isVisible())
        return;
    // The fit of the picture as it is painted now.
    const TViewFit fit = Describe(PaintBox1->size()).Fit;
    const std::size_t count = UsedEntries(VertexCount, SourceVertices);
    if (const auto vertex = VertexNear(fit, SourceVertices, count, pixel.x(), pixel.y(), PickReach)) {
        PointPairsWindow->FillSource({SourceVertices[*vertex].X, SourceVertices[*vertex].Y});
        return;
    }
    const TWorldPoint world = WorldPointAt(fit, pixel.x(), pixel.y());
    PointPairsWindow->FillTarget({world.X, world.Y});
}

void TForm1::ApplyPointPairsClick()
{
    const auto pairs = PointPairsWindow->ReadPairs();
    if (!pairs)
        return;
    const TPairsSolution solution = SolvePointPairs(*pairs);
    // The message in the language chosen, solved again at a change of it.
    const auto message = [pairs = *pairs] { return QString::fromStdString(SolvePointPairs(pairs).Message); };
    if (!solution.Solved) {
        PointPairsWindow->Say(message);
        return;
    }
    // As "Применить матрицу" with these nine numbers, the pairs in the step's words.
    MakeStep(TPointPairsStep{solution.Matrix, PairsText(*pairs)});
    // A singular map is applied, and said so.
    PointPairsWindow->Say(message);
}
