// Start-up and loading: FormCreate, the figure files, and the one place where
// the window's handlers report their errors.
#include <QLineEdit>

#include "app/controls/error_report.h"
#include "app/controls/open_dialog.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/form1_texts.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "transforms/step_announcement.h"

void TForm1::FormCreate()
{
    // Every number text of the program uses "." whatever the locale: the
    // conversions in geometry/ never consult the C library's locale, so there
    // is nothing to set here.

    // The nine matrix fields, row by row; their first texts are "11" to "33".
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            auto* field = new QLineEdit(Panel1);
            field->setGeometry(8 + 55 * (c - 1), 346 + 24 * r, 52, 21);
            field->setText(QString::number(10 * r + c));
            Retranslated(
                field, [field, r, c] { field->setAccessibleName(Tr(Texts::MatrixFieldName).arg(r).arg(c)); });
            field->installEventFilter(this);
            field->show();
            MatrixEdits[3 * (r - 1) + (c - 1)] = field;
        }
    }
    SetTabOrder();

    // The coordinate table: its column widths and header row; the cells are
    // asked for when shown.
    SG->SetDefaultColWidth(33);
    SG->SetColWidth(0, 20);
    Retranslated(SG, [this] {
        SG->SetCell(0, 0, Tr(Texts::HeaderNumber));
        SG->SetCell(1, 0, Tr(Texts::HeaderXSource));
        SG->SetCell(2, 0, Tr(Texts::HeaderYSource));
        SG->SetCell(3, 0, Tr(Texts::HeaderXCurrent));
        SG->SetCell(4, 0, Tr(Texts::HeaderYCurrent));
    });
    SG->SetCellProvider([this](int column, int row) { return CoordinateCell(column, row); });
    SG->SetCellHintProvider([this](int column, int row) { return CoordinateHint(column, row); });
    SG->SetCellAccessibleProviders(
        [this](int column, int row) { return CoordinateName(column, row); },
        [this](int column, int row) { return CoordinateDescription(column, row); });

    // Point P starts at (1, 2).
    Edit1->setText(QStringLiteral("1.0"));
    Edit2->setText(QStringLiteral("2.0"));

    // The start-up figure. If it cannot be read, the error ends start-up here
    // and the vertex and edge fields keep their designed 0.
    OpenFile(startFigure_);

    // The angle field already shows 15, so this raises no change.
    SE3->SetValue(15);
}

namespace {

// The vertex or edge field steps between 1 and the count; an empty table gives
// it the limits 0 and 0 and the value 0, as before any figure was loaded.
void FitNumberField(SpinField* field, std::int32_t count)
{
    const int first = UsedCount(count) > 0 ? 1 : 0;
    field->SetMinValue(first);
    field->SetMaxValue(UsedCount(count));
    field->SetValue(first);
}

}  // namespace

void TForm1::LoadFigureAndFitFields(const std::string& fileName)
{
    const TStepResult loaded = Steps.Make(TLoadStep{fileName});
    // A figure opened closes the task; the figure is the new one.
    CloseTask();
    ++figureLoads_;
    FollowHistory(loaded.Change, loaded.Road);
    FitNumberFields();
    // Said once the window is up; at start-up a screen reader reads the window.
    if (isVisible())
        Say(StepAnnouncementText(TStepSense::Done, LastAction.Words(), CurrentMatrix));
}

void TForm1::FitNumberFields()
{
    // The vertex and edge numbers always name parts of the figure shown.
    FitNumberField(SE1, VertexCount);
    FitNumberField(SE2, EdgeCount);
}

void TForm1::BitBtn1Click(QObject*)
{
    if (OpenDialog1->Execute())
        OpenFile(OpenDialog1->FileName().toStdString());
}

TModelState TForm1::ModelState() const
{
    return {CurrentMatrix, figureLoads_};
}

void TForm1::Handle(const std::function<void()>& handler) noexcept
{
    RunHandler([&] {
        try {
            handler();
        } catch (...) {
            // The paint that may follow meets the same failure in the same
            // model state; it has been shown once now.
            failures_.Remember(CurrentExceptionMessage(), ModelState());
            throw;
        }
    });
}
