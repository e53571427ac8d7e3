// What the picture draws on request: the four checkable items of its menu,
// and the overlays they make from CurrentMatrix and P.
#include <QAction>
#include <QLineEdit>

#include <optional>

#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "render/picture_description.h"

void TForm1::CreateOverlayActions()
{
    const auto item = [this](const char* caption, QKeyCombination key) {
        auto* action = new QAction(this);
        Retranslated(this, [action, caption] { action->setText(Tr(caption)); });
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

TOverlayDescription TForm1::Overlays(const TOverlayScene& scene, const TMatrix& matrix) const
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
    return DescribeOverlays(scene, OverlayGeometry(matrix, items, P));
}

TPictureDescription TForm1::Describe(QSize size) const
{
    return WithOverlays(DescribePicture(size, SE1->Value(), SE2->Value()), CurrentMatrix);
}

TPictureDescription TForm1::WithOverlays(TPictureDescription picture, const TMatrix& matrix) const
{
    if (!OverlayItems().Any())
        return picture;
    TOverlayScene scene;
    scene.Size = picture.Size;
    scene.Fit = picture.Fit;
    scene.Loaded = picture.Loaded.Vertices;
    scene.Transformed = picture.Transformed.Vertices;
    scene.Edges = picture.Transformed.Edges;
    scene.AxisRow = picture.AxisRow;
    scene.AxisColumn = picture.AxisColumn;
    if (picture.CurrentEdge)
        scene.CurrentEdge = picture.CurrentEdge->Index;
    if (picture.CurrentVertex)
        scene.CurrentVertex =
            QPoint(static_cast<int>(picture.CurrentVertex->X), static_cast<int>(picture.CurrentVertex->Y));
    picture.Overlays = Overlays(scene, matrix);
    return picture;
}
