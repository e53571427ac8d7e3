/*
 * Computes what the picture draws on request for a matrix, then builds the legend lines that name
 * it. OverlayGeometry copies the chosen items into its result, and OverlayLegend goes by that
 * copy, so the legend cannot name an item whose geometry was left out. What depends on the drawing
 * itself arrives separately in TLegendFacts, so the geometry comes first and the legend last.
 */
#include "transforms/overlay_legend.h"
#include "geometry/words.h"

#include <utility>

TOverlayGeometry OverlayGeometry(const TMatrix& M, const TOverlayItems& items, std::optional<TPoint> P)
{
    TOverlayGeometry geometry;
    geometry.Items = items;
    if (items.Invariants)
        geometry.Invariants = MatrixInvariants(M);
    if (items.UnitSquare)
        geometry.Square = UnitSquareImage(M);
    if (items.Horizon)
        geometry.Horizon = MatrixHorizon(M);
    // P stays empty both when the labels are off and when there is no point to show; OverlayLegend
    // tells the two apart by Items.Labels.
    if (items.Labels && P)
        geometry.P = PointPOverlay(*P);
    return geometry;
}

namespace {

// The role is read from the first line alone, so all words marked as a line get the same sample.
TLegendSample SampleOf(TWordsMark mark, const TMatrixInvariants& inv)
{
    if (mark == TWordsMark::Point)
        return TLegendSample::Point;
    if (mark == TWordsMark::None || inv.Lines.empty())
        return TLegendSample::None;
    switch (inv.Lines.front().Role) {
    case TLineRole::FixedPoints:
        return TLegendSample::FixedPointsLine;
    case TLineRole::Image:
        return TLegendSample::ImageLine;
    case TLineRole::Invariant:
        break;
    }
    return TLegendSample::InvariantLine;
}

}  // namespace

std::vector<TLegendLine> OverlayLegend(const TOverlayGeometry& geometry, const TLegendFacts& facts)
{
    std::vector<TLegendLine> lines;
    // Drops empty texts, so the calls below can pass an item's words unchecked.
    const auto add = [&lines](TLegendItem item, std::string text,
                              TLegendSample sample = TLegendSample::None) {
        if (!text.empty())
            lines.push_back({item, std::move(text), sample});
    };
    const TOverlayItems& items = geometry.Items;
    if (items.Invariants) {
        const TMatrixInvariants& inv = geometry.Invariants;
        // This check cannot be left to add: the sentence wrapped round the words of a point
        // outside the picture would not be empty even if they were.
        if (!inv.PointWords.empty())
            add(TLegendItem::Invariants,
                facts.FixedPointInside
                    ? inv.PointWords
                    : Say(Word("Words", "%1 вне рисунка: стрелка у края указывает на неё"), {inv.PointWords}),
                TLegendSample::Point);
        for (const TWords& words : inv.Words)
            add(TLegendItem::Invariants, words.Text, SampleOf(words.Mark, inv));
    }
    if (items.UnitSquare)
        add(TLegendItem::UnitSquare, geometry.Square.Words, TLegendSample::Square);
    // There can be words without a line to draw; they then get no sample.
    if (items.Horizon)
        add(TLegendItem::Horizon, geometry.Horizon.Words,
            geometry.Horizon.Line ? TLegendSample::Horizon : TLegendSample::None);
    if (items.Labels) {
        if (geometry.P)
            add(TLegendItem::Labels, geometry.P->Words, TLegendSample::LineOP);
        else
            add(TLegendItem::Labels, Say(Word("Words", "Точка P не показана: её координаты не число")));
        switch (facts.Numbers) {
        case TVertexNumbers::Shown:
            // Tests whether there is a number, not its value: an edge 0 would still appear as [0].
            add(TLegendItem::Labels, facts.CurrentEdge
                                         ? Say(Word("Words", "Номера вершин красной фигуры; номер текущего "
                                                             "ребра в скобках: [%1]"),
                                               {std::to_string(*facts.CurrentEdge)})
                                         : Say(Word("Words", "Номера вершин красной фигуры")));
            break;
        case TVertexNumbers::TooMany:
            add(TLegendItem::Labels,
                Say(Word("Words", "Номера вершин не показаны: в рисунке больше %1 вершин"),
                    {std::to_string(MostNumberedVertices)}));
            break;
        case TVertexNumbers::Overlapping:
            add(TLegendItem::Labels,
                Say(Word("Words", "Номера вершин не показаны: подписи налегают друг на друга")));
            break;
        }
    }
    return lines;
}

// OverlayLegend does not add this line itself; the caller places it.
TLegendLine TargetLegendLine()
{
    return {TLegendItem::Target, Say(Word("Words", "Цель")), TLegendSample::Target};
}
