// The picture: the paint handler, DrawFigure and the spin fields' redraw.
#include <QPainter>

#include "app/controls/error_report.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/paint_box.h"
#include "app/picture_motion.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "render/picture_description.h"

void TForm1::PaintBox1Paint(QPainter& painter, bool fullRefresh)
{
    bool pictureStarted = false;
    try {
        if (fullRefresh)
            UpdateAll();  // its DrawFigure is this very paint
        // While the picture moves, the frame of the motion instead.
        if (PictureMotion->Running() && PaintMotionFrame(painter))
            return;
        const TPictureDescription picture = Describe(PaintBox1->size());
        pictureStarted = true;
        painter_.Paint(painter, picture);
        // What the overlays show, for screen readers, with the legend's numbers.
        if (PaintBox1->accessibleDescription() != picture.Overlays.Spoken)
            PaintBox1->setAccessibleDescription(picture.Overlays.Spoken);
        failures_.Forget();
    } catch (...) {
        // The surface shows its white background (a figure that cannot be
        // fitted has no picture), and whatever the picture drew before it
        // failed, never stale pixels. No dialog may open inside
        // a paint event, and a figure that cannot be drawn fails at every
        // repaint: the report comes after the event, once per model state.
        if (!pictureStarted)
            painter.fillRect(PaintBox1->rect(), Qt::white);
        const QString message = CurrentExceptionMessage();
        if (failures_.ShowOnce(message, ModelState()))
            ReportErrorLater(message);
    }
}

void TForm1::DrawFigure()
{
    PaintBox1->RequestPicture();
}

void TForm1::SE1Change(QObject*)
{
    DrawFigure();
    SG->SetRow(SE1->Value());
}
