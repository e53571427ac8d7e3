// The same matrix in column notation, where the window shows it besides its
// own rows: the matrix fields' tooltips, and the protocol's exports as its
// window writes them.
#include "app/point_pairs_texts.h"
#include "app/protocol_window.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "history/matrix_tooltip.h"
#include "history/notation.h"
#include "history/protocol.h"

QString TForm1::MatrixFieldTooltip(int r, int c) const
{
    return QString::fromStdString(MatrixFieldTooltipText(CurrentMatrix, r, c, LastAction)) + u'\n' +
           Tr(PairsTexts::ColumnMatrixLine)
               .arg(QString::fromStdString(ExactMatrixLine(Transposed(CurrentMatrix))));
}

TNotation TForm1::ProtocolNotation() const
{
    return ProtocolWindow != nullptr ? ProtocolWindow->Notation() : TNotation::Rows;
}
