// The picture in words: the counts with their Russian forms, the current edge
// and vertex as the model holds them, the matrix as its words say it.
#include <gtest/gtest.h>

#include <string>

#include "geometry/model.h"
#include "transforms/elementary_matrices.h"
#include "transforms/matrix_description.h"
#include "transforms/picture_words.h"
#include "transforms_support.h"

namespace {

// The model is given a figure and a matrix, PictureFactsOf reads the facts for a vertex number and
// an edge number, and PictureWordsText turns them into text. Both numbers count from 1, and one
// that names nothing must still yield a sentence. CountText, which picks the noun's form, is
// checked by itself against a table of counts.
struct TCountCase {
    std::int64_t Count;
    const char* Text;
};

using PictureWordsTest = TransformsTest;

TEST(CountTextTest, TheNounTakesTheFormTheNumberAsks)
{
    // The last digit decides: 1 takes the first form, 2 to 4 the second, the rest the third. Last
    // two digits of 11 to 14 override this, so 101 takes the first form but 111 the third. The
    // sign plays no part in the choice: −1 goes like 1, −12 like 12.
    const TCountCase cases[] = {
        {0, "0 вершин"},
        {1, "1 вершина"},
        {2, "2 вершины"},
        {4, "4 вершины"},
        {5, "5 вершин"},
        {11, "11 вершин"},
        {12, "12 вершин"},
        {14, "14 вершин"},
        {21, "21 вершина"},
        {22, "22 вершины"},
        {25, "25 вершин"},
        {101, "101 вершина"},
        {111, "111 вершин"},
        {112, "112 вершин"},
        {1000000, "1000000 вершин"},
        {1000001, "1000001 вершина"},
        {-1, "-1 вершина"},
        {-12, "-12 вершин"},
    };
    for (const TCountCase& c : cases)
        EXPECT_EQ(CountText(c.Count, "вершина", "вершины", "вершин"), c.Text) << c.Count;
    EXPECT_EQ(CountText(3, "ребро", "ребра", "рёбер"), "3 ребра");
    EXPECT_EQ(CountText(13, "ребро", "ребра", "рёбер"), "13 рёбер");
}

TEST_F(PictureWordsTest, SaysBothFiguresTheCurrentEdgeAndVertexAndTheMatrix)
{
    // Edges name vertices from 1, so the fifth edge {3, 5} runs from (1, 1) to (0.5, 1.5).
    SetFigure({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 1.5}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {3, 5}, {5, 4}});
    CurrentMatrix = TranslationMatrix(2, -0.25);
    UpdateAll();
    // The vertex number comes first, then the edge number. Vertex 3 is reported where the matrix
    // puts it: (1 + 2, 1 − 0.25) = (3.00, 0.75).
    const std::string text = PictureWordsText(PictureFactsOf(3, 5));
    EXPECT_EQ(text, "Загруженная фигура (чёрная): 5 вершин, 6 рёбер; преобразованная (красная): 5 вершин, "
                    "6 рёбер.\n"
                    "Текущее ребро 5 (фиолетовое): из вершины 3 в вершину 5.\n"
                    "Текущая вершина 3 (зелёное кольцо): (3.00, 0.75).\n"
                    "Матрица:\n" +
                        MatrixDescriptionText(CurrentMatrix));
    // The expected text above takes the description from the same function, so this pins down that
    // it really names the translation.
    EXPECT_NE(MatrixDescriptionText(CurrentMatrix).find("Перенос на (2, −0.25)"), std::string::npos)
        << MatrixDescriptionText(CurrentMatrix);
}

TEST_F(PictureWordsTest, ANumberThatNamesNothingIsSaidSo)
{
    SetFigure({{0, 0}, {2, 0}}, {{1, 2}});
    // Below 1 and beyond the counts, as a field holds while a number is typed.
    for (const std::int64_t number : {0, -1, 2, 3}) {
        // The vertex is one ahead of the edge: for 0 the vertex is 1, which exists, while edge 0
        // does not, so a missing edge is reported whether or not the vertex is there.
        const TPictureFacts facts = PictureFactsOf(number + 1, number);
        EXPECT_EQ(facts.VertexCount, 2);
        EXPECT_EQ(facts.EdgeCount, 1);
        EXPECT_FALSE(facts.CurrentEdgeEnds.has_value()) << number;
        const std::string text = PictureWordsText(facts);
        EXPECT_NE(text.find("Текущее ребро " + std::to_string(number) + ": такого ребра в фигуре нет.\n"),
                  std::string::npos)
            << text;
    }
    // The opposite case: the vertex is missing and the edge exists, and neither spoils the other's
    // sentence.
    const std::string none = PictureWordsText(PictureFactsOf(3, 1));
    EXPECT_NE(none.find("Текущая вершина 3: такой вершины в фигуре нет.\n"), std::string::npos) << none;
    EXPECT_NE(none.find("Текущее ребро 1 (фиолетовое): из вершины 1 в вершину 2.\n"), std::string::npos)
        << none;
    EXPECT_NE(none.find("1 ребро;"), std::string::npos) << none;
}

TEST_F(PictureWordsTest, AnEmptyFigureHasNoCurrentVertexOrEdge)
{
    SetFigure({}, {});
    const TPictureFacts facts = PictureFactsOf(0, 0);
    EXPECT_EQ(facts.VertexCount, 0);
    EXPECT_EQ(facts.EdgeCount, 0);
    EXPECT_FALSE(facts.CurrentVertexAt.has_value());
    const std::string text = PictureWordsText(facts);
    // Only the first line is compared, the one with the counts of both figures.
    EXPECT_EQ(
        text.substr(0, text.find('\n')),
        "Загруженная фигура (чёрная): 0 вершин, 0 рёбер; преобразованная (красная): 0 вершин, 0 рёбер.");
}

}  // namespace
