// Start-up, loading, the picture and the matrix panel of the main window.
#include <QLineEdit>

#include "app/controls/error_report.h"
#include "app/controls/open_dialog.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/unit1.h"
#include "geometry/figure_loader.h"
#include "geometry/format_number.h"
#include "geometry/model.h"
#include "geometry/number_text.h"

void TForm1::FormCreate()
{
    // 1. Every number text of the program uses "." whatever the locale: the
    //    conversions in geometry/ never consult the C library's locale.

    // 2. The nine matrix fields, row by row; their first texts are "11" to "33".
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            auto* field = new QLineEdit(Panel1);
            field->setGeometry(8 + 55 * (c - 1), 346 + 24 * r, 52, 21);
            field->setText(QString::number(10 * r + c));
            field->setAccessibleName(QStringLiteral("Матрица, строка %1, столбец %2").arg(r).arg(c));
            field->show();
            MatrixEdits[3 * (r - 1) + (c - 1)] = field;
        }
    }
    SetTabOrder();

    // 3, 4. The coordinate table's columns and header row.
    SG->SetDefaultColWidth(33);
    SG->SetColWidth(0, 20);
    SG->SetCell(0, 0, QString::fromUtf8(Texts::HeaderNumber));
    SG->SetCell(1, 0, QString::fromUtf8(Texts::HeaderXSource));
    SG->SetCell(2, 0, QString::fromUtf8(Texts::HeaderYSource));
    SG->SetCell(3, 0, QString::fromUtf8(Texts::HeaderXCurrent));
    SG->SetCell(4, 0, QString::fromUtf8(Texts::HeaderYCurrent));
    SG->SetCellProvider([this](int column, int row) { return CoordinateCell(column, row); });

    // 5. Point P starts at (1, 2).
    Edit1->setText(QStringLiteral("1.0"));
    Edit2->setText(QStringLiteral("2.0"));

    SetDisplaySteps([this] { DrawFigure(); }, [this] { ShowMatrixAndTable(); });

    // 6 to 8. The default figure, then the vertex and edge fields fitted to it.
    LoadFigureAndFitFields(startFigure_);

    // 9.
    SE3->SetValue(15);
}

void TForm1::LoadFigureAndFitFields(const std::string& fileName)
{
    LoadFigure(fileName);
    ++figureLoads_;
    // The vertex and edge numbers always name parts of the figure shown.
    SE1->SetMinValue(1);
    SE1->SetMaxValue(VertexCount);
    SE1->SetValue(1);
    SE2->SetMinValue(1);
    SE2->SetMaxValue(EdgeCount);
    SE2->SetValue(1);
}

void TForm1::BitBtn1Click(QObject*)
{
    if (OpenDialog1->Execute())
        LoadFigureAndFitFields(OpenDialog1->FileName().toStdString());
}

void TForm1::PaintBox1Paint()
{
    try {
        UpdateAll();
    } catch (...) {
        ReportPaintError(CurrentExceptionMessage());
    }
}

void TForm1::PaintPicture()
{
    try {
        DrawFigure();
    } catch (...) {
        ReportPaintError(CurrentExceptionMessage());
    }
}

void TForm1::DrawFigure()
{
    if (PaintBox1->IsPainting())
        painter_.Paint(PaintBox1->Painter(), PaintBox1->size(), SE1->Value(), SE2->Value());
    else
        PaintBox1->RequestPicture();
}

void TForm1::ReportPaintError(const QString& message)
{
    // A dialog must not open inside a paint event, and a figure that cannot be
    // drawn would fail at every repaint: report each failure once per model.
    const PaintFailure failure{message, CurrentMatrix, figureLoads_};
    if (lastPaintFailure_ && lastPaintFailure_->message == failure.message &&
        lastPaintFailure_->matrix == failure.matrix && lastPaintFailure_->figure == failure.figure)
        return;
    lastPaintFailure_ = failure;
    ReportErrorLater(message);
}

QString TForm1::CoordinateCell(int column, int row) const
{
    const std::size_t i = static_cast<std::size_t>(row - 1);
    if (row < 1 || row > UsedCount(VertexCount) || i >= SourceVertices.size() || i >= CurrentVertices.size())
        return {};
    switch (column) {
    case 0:
        return QString::number(row);
    case 1:
        return QString::fromStdString(FormatNumber(SourceVertices[i].X));
    case 2:
        return QString::fromStdString(FormatNumber(SourceVertices[i].Y));
    case 3:
        return QString::fromStdString(FormatNumber(CurrentVertices[i].X));
    case 4:
        return QString::fromStdString(FormatNumber(CurrentVertices[i].Y));
    default:
        return {};
    }
}

void TForm1::ShowMatrixAndTable()
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            MatrixEdits[3 * r + c]->setText(QString::fromStdString(FormatNumber(CurrentMatrix(r, c))));
    SG->SetRowCount(UsedCount(VertexCount) + 1);
    SG->Refresh();
}

void TForm1::BitBtn3Click(QObject*)
{
    // A field that is not a number makes the button do nothing at all, silently,
    // and keeps the typed texts.
    TMatrix typed;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!TryTextToFloat(MatrixEdits[3 * r + c]->text().toStdString(), typed(r, c)))
                return;
    CurrentMatrix = typed;
    UpdateAll();
}

void TForm1::BitBtn2Click(QObject*)
{
    CurrentMatrix = IdentityMatrix;
    UpdateAll();
}

void TForm1::SE1Change(QObject*)
{
    DrawFigure();
    SG->SetRow(SE1->Value());
}
