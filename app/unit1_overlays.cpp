// What the picture draws on request: the four checkable items of its menu,
// and the overlays they make from CurrentMatrix and P.
#include <QAction>
#include <QLineEdit>

#include <optional>
#include <span>

#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/unit1.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "view/view_fit.h"

void TForm1::CreateOverlayActions()
{
    const auto item = [this](const char* caption, QKeyCombination key) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        action->setCheckable(true);
        action->setShortcut(QKeySequence(key));
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::toggled, this, [this] { DrawFigure(); });
        addAction(action);
        return action;
    };
    InvariantsAction = item(Texts::InvariantsCaption, Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    UnitSquareAction = item(Texts::UnitSquareCaption, Qt::CTRL | Qt::SHIFT | Qt::Key_B);
    HorizonAction = item(Texts::HorizonCaption, Qt::CTRL | Qt::SHIFT | Qt::Key_G);
    LabelsAction = item(Texts::LabelsCaption, Qt::CTRL | Qt::SHIFT | Qt::Key_N);
    // With P on the picture, its fields redraw it as they are edited.
    for (QLineEdit* field : {Edit1, Edit2})
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (LabelsAction->isChecked())
                DrawFigure();
        });
}

TOverlayItems TForm1::OverlayItems() const
{
    return {InvariantsAction->isChecked(), UnitSquareAction->isChecked(), HorizonAction->isChecked(),
            LabelsAction->isChecked()};
}

TOverlayDescription TForm1::Overlays(const TOverlayScene& scene) const
{
    const TOverlayItems items = OverlayItems();
    if (!items.Any())
        return {};
    std::optional<TPoint> P;
    if (items.Labels) {
        try {
            P = PointP();
        } catch (...) {
            // Not drawn, and the legend says so; the commands report it when pressed.
        }
    }
    return DescribeOverlays(scene, OverlayGeometry(CurrentMatrix, items, P));
}

TOverlayDescription TForm1::PictureOverlays(QSize size) const
{
    if (!OverlayItems().Any())
        return {};
    TOverlayScene scene;
    try {
        scene.Fit = FitView(CurrentVertices, SourceVertices, VertexCount, size.width(), size.height());
    } catch (...) {
        return {};  // the picture itself reports it
    }
    const std::size_t count = UsedEntries(VertexCount, SourceVertices, CurrentVertices);
    scene.Size = size;
    scene.Loaded = std::span<const TVertex>(SourceVertices).first(count);
    scene.Transformed = std::span<const TVertex>(CurrentVertices).first(count);
    scene.Edges = std::span<const TEdge>(Edges).first(UsedEntries(EdgeCount, Edges));
    scene.AxisRow = AxisRow(scene.Fit);
    scene.AxisColumn = AxisColumn(scene.Fit, size.width());
    const int edge = SE2->Value();
    if (edge >= 1 && static_cast<std::size_t>(edge) <= scene.Edges.size())
        scene.CurrentEdge = static_cast<std::size_t>(edge) - 1;
    const int vertex = SE1->Value();
    if (vertex >= 1 && static_cast<std::size_t>(vertex) <= count) {
        const TVertex& v = scene.Transformed[static_cast<std::size_t>(vertex) - 1];
        const double x = scene.Fit.UncheckedPixelX(v.X);
        const double y = scene.Fit.UncheckedPixelY(v.Y);
        if (WithinReach(x, y, size.width(), size.height()))
            scene.CurrentVertex = QPoint(static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y)));
    }
    return Overlays(scene);
}
