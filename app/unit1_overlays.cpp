// What the picture draws on request: the four checkable items of its menu,
// and the overlays they make from CurrentMatrix and P.
#include <QAction>
#include <QLineEdit>

#include <optional>

#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/picture_overlays.h"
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

std::optional<TPoint> TForm1::OverlayPoint() const
{
    if (!LabelsAction->isChecked())
        return std::nullopt;
    try {
        return PointP();
    } catch (...) {
        // Not drawn, and the legend says so; the commands report it when pressed.
        return std::nullopt;
    }
}

TPictureDescription TForm1::Describe(QSize size) const
{
    return WithOverlays(DescribePicture(size, SE1->Value(), SE2->Value(), PictureTarget()), CurrentMatrix);
}

std::optional<TMatrix> TForm1::PictureTarget() const
{
    if (const TLessonTask* task = OpenTask())
        return task->Task.Target;
    return std::nullopt;
}

TPictureDescription TForm1::WithOverlays(TPictureDescription picture, const TMatrix& matrix) const
{
    return ::WithOverlays(std::move(picture), matrix, OverlayItems(), OverlayPoint());
}
