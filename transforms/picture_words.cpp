/*
 * Describes the loaded figure and its transformed copy in words. PictureFactsOf takes a snapshot
 * of the shared tables and CurrentMatrix, and PictureWordsText works from that snapshot alone, so
 * later changes to the figure do not affect a text built from it.
 */
#include "transforms/picture_words.h"

#include "geometry/format_number.h"
#include "geometry/words.h"
#include "transforms/matrix_description.h"

// Picks the Russian noun form by the count's ending: 21 takes one, 3 and 22 take few, 5 and 112
// take many. The remainder is taken before the sign is dropped, because the lowest 64-bit value
// has no positive counterpart.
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

std::string VertexCountText(std::int64_t count)
{
    return SayCount(CountWord("Words", "%n вершин"), count, CountText(count, "вершина", "вершины", "вершин"));
}

std::string EdgeCountText(std::int64_t count)
{
    return SayCount(CountWord("Words", "%n рёбер"), count, CountText(count, "ребро", "ребра", "рёбер"));
}

TPictureFacts PictureFactsOf(std::int64_t currentVertex, std::int64_t currentEdge)
{
    TPictureFacts facts;
    // These counts, rather than the raw VertexCount and EdgeCount, limit the lookups below.
    const std::size_t vertices = UsedEntries(VertexCount, SourceVertices, CurrentVertices);
    const std::size_t edges = UsedEntries(EdgeCount, Edges);
    facts.VertexCount = static_cast<std::int64_t>(vertices);
    facts.EdgeCount = static_cast<std::int64_t>(edges);
    facts.CurrentVertex = currentVertex;
    facts.CurrentEdge = currentEdge;
    facts.Matrix = CurrentMatrix;
    // Numbers start at 1: with 5 vertices, 1 to 5 read entries 0 to 4, and 6 leaves the position
    // empty. Without the first test, 0 would pass the second and wrap round to a huge index.
    if (currentVertex >= 1 && static_cast<std::uint64_t>(currentVertex) <= vertices)
        facts.CurrentVertexAt = CurrentVertices[static_cast<std::size_t>(currentVertex) - 1];
    if (currentEdge >= 1 && static_cast<std::uint64_t>(currentEdge) <= edges)
        facts.CurrentEdgeEnds = Edges[static_cast<std::size_t>(currentEdge) - 1];
    return facts;
}

std::string PictureWordsText(const TPictureFacts& facts)
{
    // Built once, since the pattern below uses it for both figures.
    const std::string counts =
        Say(Word("Words", "%1, %2"), {VertexCountText(facts.VertexCount), EdgeCountText(facts.EdgeCount)});
    std::string text =
        Say(Word("Words", "Загруженная фигура (чёрная): %1; преобразованная (красная): %1.\n"), {counts});

    const std::string edge = std::to_string(facts.CurrentEdge);
    // Empty ends mean that the number is out of range; the number itself is kept in the facts so
    // that the text can still name it.
    if (facts.CurrentEdgeEnds)
        text +=
            Say(Word("Words", "Текущее ребро %1 (фиолетовое): из вершины %2 в вершину %3.\n"),
                {edge, std::to_string(facts.CurrentEdgeEnds->A), std::to_string(facts.CurrentEdgeEnds->B)});
    else
        text += Say(Word("Words", "Текущее ребро %1: такого ребра в фигуре нет.\n"), {edge});

    const std::string vertex = std::to_string(facts.CurrentVertex);
    if (facts.CurrentVertexAt)
        text += Say(Word("Words", "Текущая вершина %1 (зелёное кольцо): (%2, %3).\n"),
                    {vertex, FormatNumber(facts.CurrentVertexAt->X), FormatNumber(facts.CurrentVertexAt->Y)});
    else
        text += Say(Word("Words", "Текущая вершина %1: такой вершины в фигуре нет.\n"), {vertex});

    // The description goes last and on a new line because it can run to several lines of its own.
    return text + Say(Word("Words", "Матрица:\n%1"), {MatrixDescriptionText(facts.Matrix)});
}
