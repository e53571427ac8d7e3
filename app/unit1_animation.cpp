// The motion saved for slides: "Сохранить анимацию…" writes the last step, or
// the whole protocol from its first state, as an animated GIF or WebP with
// each step's words beneath the picture.
#include <QAction>

#include "app/animation_export.h"
#include "app/animation_frames.h"
#include "app/animation_plan.h"
#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/save_dialog.h"
#include "app/translated_text.h"
#include "app/unit1.h"

void TForm1::CreateAnimationActions()
{
    SaveAnimationAction =
        WindowAction(Texts::SaveAnimationCaption, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
                     &TForm1::SaveAnimationClick);
}

TFrameLook TForm1::AnimationLook() const
{
    TFrameLook look;
    look.PixelRatio = PaintBox1->devicePixelRatioF();
    look.PictureSize = (QSizeF(PaintBox1->size()) * look.PixelRatio).toSize();
    look.CurrentVertex = SE1->Value();
    look.CurrentEdge = SE2->Value();
    look.Items = OverlayItems();
    look.P = OverlayPoint();
    look.CaptionFont = font();
    return look;
}

void TForm1::SaveAnimationClick()
{
    // The file type chosen says what is saved; its order is the dialog's.
    const TSaveChoice choice = AskSaveFile(this, Tr(Texts::SaveAnimationTitle),
                                           {{Tr(Texts::GifLastStepFilter), QStringLiteral("gif")},
                                            {Tr(Texts::GifProtocolFilter), QStringLiteral("gif")},
                                            {Tr(Texts::WebpLastStepFilter), QStringLiteral("webp")},
                                            {Tr(Texts::WebpProtocolFilter), QStringLiteral("webp")}});
    if (choice.FileName.isEmpty())
        return;
    SaveAnimationTo(choice.FileName,
                    choice.Format % 2 == 0 ? TAnimationSpan::LastStep : TAnimationSpan::WholeProtocol);
}

void TForm1::SaveAnimationTo(const QString& fileName, TAnimationSpan span)
{
    const std::size_t last = History.Cursor();
    const std::size_t first = span == TAnimationSpan::WholeProtocol || last == 0 ? 0 : last - 1;
    SaveAnimation(
        this, fileName, last - first + 1, [&] { return PlanAnimation(History, first, last); },
        AnimationLook());
}
