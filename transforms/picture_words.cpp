/*
 * Puts the figure's state into words in two steps. PictureFactsOf copies what is needed from the
 * model into a plain struct, and PictureWordsText builds the text from that struct alone, without
 * going back to the model. CountText picks the noun form for each count.
 */
#include "transforms/picture_words.h"

#include "geometry/format_number.h"
#include "transforms/matrix_description.h"

// The remainder is taken before the sign is dropped, so even the lowest 64-bit count does not
// overflow. 21 ends in 1 and takes one; 112 leaves 12 and stays with many, as does 0.
std::string CountText(std::int64_t count, const char* one, const char* few, const char* many)
{
    // The last two digits decide: 11 to 14 take the form of many.
    const std::int64_t magnitude = count < 0 ? -(count % 100) : count % 100;
    const std::int64_t last = magnitude % 10;
    const char* noun = many;
    if (magnitude < 11 || magnitude > 14) {
        if (last == 1)
            noun = one;
        else if (last >= 2 && last <= 4)
            noun = few;
    }
    return std::to_string(count) + " " + noun;
}

TPictureFacts PictureFactsOf(std::int64_t currentVertex, std::int64_t currentEdge)
{
    TPictureFacts facts;
    // These results, not the raw VertexCount and EdgeCount, are both the counts shown and the
    // upper bounds for the lookups below.
    const std::size_t vertices = UsedEntries(VertexCount, SourceVertices, CurrentVertices);
    const std::size_t edges = UsedEntries(EdgeCount, Edges);
    facts.VertexCount = static_cast<std::int64_t>(vertices);
    facts.EdgeCount = static_cast<std::int64_t>(edges);
    facts.CurrentVertex = currentVertex;
    facts.CurrentEdge = currentEdge;
    facts.Matrix = CurrentMatrix;
    // Numbers start at 1. Zero would pass the unsigned comparison and then wrap to a huge index,
    // so the lower bound has its own test. With 5 vertices, 5 reads entry 4 and 6 leaves the
    // optional empty.
    if (currentVertex >= 1 && static_cast<std::uint64_t>(currentVertex) <= vertices)
        facts.CurrentVertexAt = CurrentVertices[static_cast<std::size_t>(currentVertex) - 1];
    if (currentEdge >= 1 && static_cast<std::uint64_t>(currentEdge) <= edges)
        facts.CurrentEdgeEnds = Edges[static_cast<std::size_t>(currentEdge) - 1];
    return facts;
}

std::string PictureWordsText(const TPictureFacts& facts)
{
    const std::string counts = CountText(facts.VertexCount, "вершина", "вершины", "вершин") + ", " +
                               CountText(facts.EdgeCount, "ребро", "ребра", "рёбер");
    std::string text =
        "Загруженная фигура (чёрная): " + counts + "; преобразованная (красная): " + counts + ".\n";

    // The number is written even when it names no edge; the sentence then ends by saying so.
    text += "Текущее ребро " + std::to_string(facts.CurrentEdge);
    if (facts.CurrentEdgeEnds)
        text += " (фиолетовое): из вершины " + std::to_string(facts.CurrentEdgeEnds->A) + " в вершину " +
                std::to_string(facts.CurrentEdgeEnds->B) + ".\n";
    else
        text += ": такого ребра в фигуре нет.\n";

    text += "Текущая вершина " + std::to_string(facts.CurrentVertex);
    if (facts.CurrentVertexAt)
        text += " (зелёное кольцо): (" + FormatNumber(facts.CurrentVertexAt->X) + ", " +
                FormatNumber(facts.CurrentVertexAt->Y) + ").\n";
    else
        text += ": такой вершины в фигуре нет.\n";

    return text + "Матрица:\n" + MatrixDescriptionText(facts.Matrix);
}
