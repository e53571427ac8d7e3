// The matrix panel and the coordinate table: the nine fields, the cells,
// "Начальная" and "Применить матрицу".
#include <QLineEdit>

#include "app/controls/string_grid.h"
#include "app/unit1.h"
#include "geometry/format_number.h"
#include "geometry/model.h"
#include "geometry/number_text.h"

QString TForm1::CoordinateCell(int column, int row) const
{
    if (row < 1 || static_cast<std::size_t>(row) > UsedEntries(VertexCount, SourceVertices, CurrentVertices))
        return {};
    const std::size_t i = static_cast<std::size_t>(row) - 1;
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
    // All or nothing, like the commands: if the figure cannot be transformed by
    // the typed matrix, the previous matrix comes back. ApplyMatrix writes the
    // transformed figure only when every vertex succeeded, and the fields,
    // rewritten after it, keep what was typed.
    const TMatrix previous = CurrentMatrix;
    CurrentMatrix = typed;
    try {
        UpdateAll();
    } catch (...) {
        CurrentMatrix = previous;
        throw;
    }
}

void TForm1::BitBtn2Click(QObject*)
{
    CurrentMatrix = IdentityMatrix;
    UpdateAll();
}
