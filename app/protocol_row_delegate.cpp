/*
 * Draws one protocol row in columns over the style's own item background. sizeHint and paint share
 * the width helpers and the padding, so the size asked of the view has room for what is painted.
 * paint lays the background first, then either the gap's single line or the mark, number, words,
 * factors and matrix, moving from left to right.
 */
#include "app/protocol_row_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "app/protocol_model.h"
#include "geometry/format_number.h"

namespace {

constexpr int Padding = 4;
constexpr int CurrentMarkWidth = 14;
// sizeHint asks for this much; paint lets the column shrink to about half of it when the view is
// narrower.
constexpr int TextColumnMinimum = 240;

// The widest text a matrix cell can show: a sign, two digits and a power
// of ten in FormatNumber's form.
int CellWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(QStringLiteral("-8.8E888")) + Padding;
}

int NumberWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(QStringLiteral("100000")) + Padding;
}

QFont RowFont(const QStyleOptionViewItem& option, bool current)
{
    QFont font = option.font;
    font.setBold(current);
    return font;
}

}  // namespace

QSize TProtocolRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Measured in bold, the font of the current row, so that the hint does not change when the
    // current state moves to another row.
    const QFontMetrics metrics(RowFont(option, true));
    const int width = CurrentMarkWidth + NumberWidth(metrics) + TextColumnMinimum + 3 * CellWidth(metrics);
    // Three lines for the matrix's three rows: with a line height of 16 that is 3 * 16 + 2 * 4 =
    // 56.
    return {width, 3 * metrics.height() + 2 * Padding};
}

void TProtocolRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const auto* model = qobject_cast<const TProtocolModel*>(index.model());
    // Under another model, a proxy included, there is no TProtocolRow to read, so the row is left
    // to the base class.
    if (model == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const TProtocolRow row = model->Row(index.row());

    // The style's background: the selection, the focus and the hover as any
    // list shows them; the current state is tinted besides.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // initStyleOption has filled in the row's text; left there, the style would draw it beneath
    // the columns.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    if (row.Current && !(option.state & QStyle::State_Selected))
        painter->fillRect(option.rect, option.palette.alternateBase());
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    // The view goes on using this painter, so pen and font are put back on both ways out.
    painter->save();
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette::ColorRole textRole = selected ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(option.palette.color(QPalette::Active, textRole));
    painter->setFont(RowFont(option, row.Current));
    const QFontMetrics metrics(painter->font());
    const int lineHeight = metrics.height();
    const QRect area = option.rect.adjusted(Padding, Padding, -Padding, -Padding);

    if (row.Gap) {
        QFont italic = painter->font();
        italic.setItalic(true);
        painter->setFont(italic);
        painter->drawText(area.adjusted(CurrentMarkWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(italic).elidedText(QString::fromStdString(row.Words), Qt::ElideRight,
                                                          area.width() - CurrentMarkWidth));
        painter->restore();
        return;
    }

    int left = area.left();
    if (row.Current)
        painter->drawText(QRect(left, area.top(), CurrentMarkWidth, lineHeight), Qt::AlignLeft,
                          QStringLiteral("▶"));
    left += CurrentMarkWidth;
    const int numberWidth = NumberWidth(metrics);
    painter->drawText(QRect(left, area.top(), numberWidth - Padding, lineHeight), Qt::AlignRight,
                      QString::number(row.Number));
    left += numberWidth + Padding;

    const int cellWidth = CellWidth(metrics);
    // The matrix sits at the right edge until the text would get too narrow. With left 72 and
    // cells of 60, area.right() 595 puts the matrix at 415 and leaves 339 for the text;
    // area.right() 295 would give 115, so the floor of 72 + 120 = 192 holds, the text keeps 116
    // and the matrix runs past the area.
    const int matrixLeft = std::max(left + TextColumnMinimum / 2, area.right() - 3 * cellWidth);
    const int textWidth = matrixLeft - left - Padding;
    painter->drawText(QRect(left, area.top(), textWidth, lineHeight), Qt::AlignLeft,
                      metrics.elidedText(QString::fromStdString(row.Words), Qt::ElideRight, textWidth));
    if (!row.Factors.empty()) {
        QColor muted = painter->pen().color();
        muted.setAlphaF(selected ? 0.85 : 0.65);
        painter->setPen(muted);
        painter->drawText(QRect(left, area.top() + lineHeight, textWidth, lineHeight), Qt::AlignLeft,
                          metrics.elidedText(QString::fromStdString(row.Factors), Qt::ElideRight, textWidth));
        painter->setPen(option.palette.color(QPalette::Active, textRole));
    }

    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            painter->drawText(QRect(matrixLeft + c * cellWidth, area.top() + r * lineHeight,
                                    cellWidth - Padding, lineHeight),
                              Qt::AlignRight, QString::fromStdString(FormatNumber(row.Matrix(r, c))));

    // A thin line between steps.
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
