// The core's words through the window's translation: the matrix in words, a
// press and its factors, the counts with their plural forms, in Russian as
// the core says them and in English as translations/affinelab_en.ts says
// them, numbers unchanged.
#include <QCoreApplication>
#include <QtTest>

#include <numbers>
#include <string>

#include "app/language.h"
#include "geometry/figure_reader.h"
#include "geometry/matrix.h"
#include "transforms/command_description.h"
#include "transforms/commands.h"
#include "transforms/elementary_matrices.h"
#include "transforms/matrix_description.h"
#include "transforms/matrix_invariants.h"
#include "transforms/picture_words.h"

namespace {

// Builds a matrix for row vectors, p' = p × M, so x' = a·x + c·y + tx and y' = b·x + d·y + ty,
// with the shift in the bottom row. The third column gives W = w0·x + w1·y + 1; with the default
// zeros W is 1 at every point and the map is affine.
TMatrix Typed(double a, double b, double c, double d, double tx, double ty, double w0 = 0.0, double w1 = 0.0)
{
    return TMatrix{{{a, b, w0}, {c, d, w1}, {tx, ty, 1.0}}};
}

// The matrix's words in a language.
QString WordsOf(const TMatrix& m, TLanguage language)
{
    // The language has to be set before the text is built. It stays set after the return, for the
    // whole application, until cleanup puts Russian back.
    SetLanguage(*QCoreApplication::instance(), language);
    return QString::fromStdString(MatrixDescriptionText(m));
}

}  // namespace

// Lets a QVariant carry a TMatrix, which addColumn and QFETCH need for the "matrix" column. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TMatrix)

class TestCoreWords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row as well, and also when a comparison has failed, so a
    // row that stops while English is set doesn't pass its language on to the next one.
    void cleanup() { SetLanguage(*QCoreApplication::instance(), TLanguage::Russian); }

    // The rows hold whole texts, line breaks included, and the comparison is exact: a changed
    // space fails it. The minus in the words is the sign "−", not the ASCII hyphen of the C++
    // numbers.
    void theMatrixInBothLanguages_data()
    {
        QTest::addColumn<TMatrix>("matrix");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        // The last line, the linear part, of a matrix with none but a scale.
        const auto parts = [](const char* x, const char* y, const char* angle) {
            // Element 0 is the Russian line and element 1 the English one. The shear is fixed at
            // 0·y, so a row with a shear writes its last line out in full. The arguments go
            // through fromUtf8 because "−1" and "90°" are not ASCII.
            return QStringList{
                QStringLiteral("Линейная часть = сдвиг вдоль X на 0·y · масштаб ×%1 вдоль X и ×%2 "
                               "вдоль Y · поворот на %3 (слева направо: p' = p × M)")
                    .arg(QString::fromUtf8(x), QString::fromUtf8(y), QString::fromUtf8(angle)),
                QStringLiteral("Linear part = shear along X by 0·y · scaling ×%1 along X and ×%2 "
                               "along Y · rotation by %3 (from left to right: p' = p × M)")
                    .arg(QString::fromUtf8(x), QString::fromUtf8(y), QString::fromUtf8(angle))};
        };
        const QString keptRu = QStringLiteral("ориентация сохраняется");
        const QString keptEn = QStringLiteral("the orientation is kept");
        QTest::newRow("identity")
            << IdentityMatrix
            << QStringLiteral(
                   "Тождественное преобразование\nПеренос: (0, 0)\nОпределитель 1: площади умножаются на "
                   "1, ориентация сохраняется\n") +
                   parts("1", "1", "0°")[0]
            << QStringLiteral(
                   "Identity transformation\nTranslation: (0, 0)\nDeterminant 1: areas are multiplied "
                   "by 1, the orientation is kept\n") +
                   parts("1", "1", "0°")[1];
        // The shift appears twice, once in the name of the map and once in the translation line.
        // The linear part is untouched, hence the factors 1, 1 and 0°.
        QTest::newRow("translation")
            << TranslationMatrix(2, -3)
            << QStringLiteral(
                   "Перенос на (2, −3)\nПеренос: (2, −3)\nОпределитель 1: площади умножаются на 1, ") +
                   keptRu + u'\n' + parts("1", "1", "0°")[0]
            << QStringLiteral(
                   "Translation by (2, −3)\nTranslation: (2, −3)\nDeterminant 1: areas are multiplied "
                   "by 1, ") +
                   keptEn + u'\n' + parts("1", "1", "0°")[1];
        // π/2 is inexact as a double, yet the words must come out round: 90°, a zero translation
        // and a determinant of 1.
        QTest::newRow("rotation")
            << RotationMatrix(std::numbers::pi / 2)
            << QStringLiteral(
                   "Поворот на 90° вокруг (0, 0)\nПеренос: (0, 0)\nОпределитель 1: площади умножаются "
                   "на 1, ") +
                   keptRu + u'\n' + parts("1", "1", "90°")[0]
            << QStringLiteral("Rotation by 90° about (0, 0)\nTranslation: (0, 0)\nDeterminant 1: areas are "
                              "multiplied by 1, ") +
                   keptEn + u'\n' + parts("1", "1", "90°")[1];
        // The centre isn't given, it follows from the shift: the fixed point solves x = 2x − 1, so
        // x = 1, and the same holds for y. The determinant is 2·2 = 4.
        QTest::newRow("scaling about a point")
            << Typed(2, 0, 0, 2, -1, -1)
            << QStringLiteral("Масштаб ×2 относительно (1, 1)\nПеренос: (−1, −1)\nОпределитель 4: площади "
                              "умножаются на 4, ") +
                   keptRu + u'\n' + parts("2", "2", "0°")[0]
            << QStringLiteral("Scaling ×2 about (1, 1)\nTranslation: (−1, −1)\nDeterminant 4: areas are "
                              "multiplied by 4, ") +
                   keptEn + u'\n' + parts("2", "2", "0°")[1];
        // Only x changes, so the points with x = 0 stay where they are and the words name a fixed
        // line instead of a centre. The determinant equals the one factor, 0.8·1.
        QTest::newRow("scaling along X")
            << ScaleXMatrix(0.8)
            << QStringLiteral(
                   "Масштаб ×0.8 вдоль X, неподвижна прямая x = 0\nПеренос: (0, 0)\nОпределитель 0.8: "
                   "площади умножаются на 0.8, ") +
                   keptRu + u'\n' + parts("0.8", "1", "0°")[0]
            << QStringLiteral("Scaling ×0.8 along X, fixed line x = 0\nTranslation: (0, 0)\nDeterminant 0.8: "
                              "areas are multiplied by 0.8, ") +
                   keptEn + u'\n' + parts("0.8", "1", "0°")[1];
        // The last line is written out here because its shear is 0.1·y, not the zero that parts
        // puts in. A shear keeps areas, so the determinant stays 1.
        QTest::newRow("shear")
            << ShearXMatrix(0.1)
            << QStringLiteral(
                   "Сдвиг вдоль X: x' = x + 0.1·y\nПеренос: (0, 0)\nОпределитель 1: площади умножаются "
                   "на 1, ориентация сохраняется\nЛинейная часть = сдвиг вдоль X на 0.1·y · масштаб ×1 "
                   "вдоль X и ×1 вдоль Y · поворот на 0° (слева направо: p' = p × M)")
            << QStringLiteral(
                   "Shear along X: x' = x + 0.1·y\nTranslation: (0, 0)\nDeterminant 1: areas are "
                   "multiplied by 1, the orientation is kept\nLinear part = shear along X by 0.1·y · "
                   "scaling ×1 along X and ×1 along Y · rotation by 0° (from left to right: p' = p × M)");
        // The mirroring sits in the Y factor, and the rotation makes up for it: (x, y) goes to (x,
        // −y) by the scaling, then to (−x, y) by 180°. Areas are multiplied by the determinant's
        // absolute value, so the words say 1 although the determinant is −1.
        QTest::newRow("mirror")
            << NegateXMatrix()
            << QStringLiteral(
                   "Отражение относительно оси Y\nПеренос: (0, 0)\nОпределитель −1: площади умножаются "
                   "на 1, ориентация меняется на зеркальную\n") +
                   parts("1", "−1", "180°")[0]
            << QStringLiteral(
                   "Reflection in the Y axis\nTranslation: (0, 0)\nDeterminant −1: areas are multiplied "
                   "by 1, the orientation is mirrored\n") +
                   parts("1", "−1", "180°")[1];
        // Both x' and y' equal x + y, so each image point lies on y = x. The factors agree: the
        // shear gives x + y, the scaling √2·(x + y) and 0, and the turn by 45° brings back (x + y,
        // x + y). This text has no opening line naming the map; it starts with the translation.
        QTest::newRow("collapse to a line")
            << Typed(1, 1, 1, 1, 0, 0)
            << QStringLiteral(
                   "Перенос: (0, 0)\nОпределитель 0: плоскость сжимается в прямую y = x\nЛинейная часть "
                   "= сдвиг вдоль X на 1·y · масштаб ×1.41421 вдоль X и ×0 вдоль Y · поворот на 45° "
                   "(слева направо: p' = p × M)")
            << QStringLiteral(
                   "Translation: (0, 0)\nDeterminant 0: the plane collapses to the line y = x\nLinear "
                   "part = shear along X by 1·y · scaling ×1.41421 along X and ×0 along Y · rotation by "
                   "45° (from left to right: p' = p × M)");
        // With w0 = 0.5, W = 0.5·x + 1, which is 0 at x = −2: that is the horizon. The text stops
        // there, with no translation, determinant or linear part.
        QTest::newRow("projective")
            << Typed(1, 0, 0, 1, 0, 0, 0.5, 0)
            << QStringLiteral(
                   "Проективное преобразование: третий столбец (0.5, 0, 1), а не (0, 0, 1)\nГоризонт "
                   "(точки, у которых W становится 0): x = −2")
            << QStringLiteral(
                   "Projective transformation: the third column is (0.5, 0, 1), not (0, 0, 1)\nHorizon "
                   "(the points whose W becomes 0): x = −2");
    }

    void theMatrixInBothLanguages()
    {
        QFETCH(TMatrix, matrix);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // English goes first, so the Russian comparison also covers the way back from English
        // within one row.
        QCOMPARE(WordsOf(matrix, TLanguage::English), english);
        QCOMPARE(WordsOf(matrix, TLanguage::Russian), russian);
    }

    void aPressAndItsFactorsInBothLanguages()
    {
        // A rotation about P: the press, then its three factors.
        TCommandInputs inputs;
        // The inputs are functions, not values; this plan takes its P = (1, 2) from the first of
        // them.
        inputs.PointP = [] { return TPoint{1, 2}; };
        inputs.CurrentVertexNumber = [] { return 1; };
        inputs.CurrentEdgeNumber = [] { return 1; };
        // One plan serves both comparisons, so its words must be chosen when CommandText is
        // called: a plan that kept words in one language would fail one of the two. The factors
        // read from left to right, as p' = p × M applies them: T(−1, −2) brings P to the origin,
        // the rotation turns about it, T(1, 2) moves P back.
        const TCommandPlan plan = RotationPlan(1, 30.0, inputs);
        SetLanguage(*QCoreApplication::instance(), TLanguage::English);
        QCOMPARE(
            QString::fromStdString(CommandText(plan)),
            QStringLiteral("rotation about P by +30° = T(−1, −2) · rotation by 30° · T(1, 2), P = (1, 2)"));
        SetLanguage(*QCoreApplication::instance(), TLanguage::Russian);
        QCOMPARE(
            QString::fromStdString(CommandText(plan)),
            QStringLiteral("поворот вокруг т. P на +30° = T(−1, −2) · поворот на 30° · T(1, 2), P = (1, 2)"));
    }

    // The streamed literals become QStrings, decoded as UTF-8, so the column "bytes" is a QString
    // too and is turned back into a std::string for the reader.
    void aFiguresRefusalInBothLanguages_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        // One more than the limit of 1000000, and no coordinates follow: the refusal has to come
        // from the count alone, before the reader asks for the vertices.
        QTest::newRow("too many vertices")
            << "1000001 vertices\n"
            << "Число вершин в фигуре — 1000001; загрузить можно не более 1000000"
            << "The figure has 1000001 vertices; at most 1000000 can be loaded";
        // Two vertices with their coordinates, then one edge that joins 1 and 3. The message must
        // name both the edge and the vertex number that the figure lacks.
        QTest::newRow("a vertex that is not there")
            << "2\n0 0\n1 1\n1\n1 3\n"
            << "Ребро 1 ссылается на вершину 3, которой нет в фигуре"
            << "Edge 1 names vertex 3, which the figure does not have";
        // The file system's own messages are as they were, in English.
        QTest::newRow("a number") << "4.0 vertices\n"
                                  << "Invalid numeric input"
                                  << "Invalid numeric input";
    }

    void aFiguresRefusalInBothLanguages()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // Reads the figure afresh for each language, with the language set first, so the message
        // is in that language whether it is worded at the throw or in what(). An exception of
        // another type isn't caught here and fails the test.
        const auto refusal = [&bytes](TLanguage language) {
            SetLanguage(*QCoreApplication::instance(), language);
            try {
                ReadFigure(bytes.toStdString());
            } catch (const InOutError& error) {
                return QString::fromUtf8(error.what());
            }
            // Reached when the figure is read without a refusal. No row expects an empty text, so
            // the comparison then fails.
            return QString();
        };
        QCOMPARE(refusal(TLanguage::English), english);
        QCOMPARE(refusal(TLanguage::Russian), russian);
    }

    // Russian has three forms, picked by the last digits, and English two, so the counts cover
    // each Russian form and the numbers where the two languages part.
    void theCountsTakeTheirPluralForms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("russianVertices");
        QTest::addColumn<QString>("russianEdges");
        QTest::addColumn<QString>("englishVertices");
        QTest::addColumn<QString>("englishEdges");
        QTest::newRow("1") << 1 << "1 вершина"
                           << "1 ребро"
                           << "1 vertex"
                           << "1 edge";
        QTest::newRow("2") << 2 << "2 вершины"
                           << "2 ребра"
                           << "2 vertices"
                           << "2 edges";
        QTest::newRow("5") << 5 << "5 вершин"
                           << "5 рёбер"
                           << "5 vertices"
                           << "5 edges";
        // 11 ends in 1 but takes the form of 5, not that of 1: the last two digits count here, not
        // just the last.
        QTest::newRow("11") << 11 << "11 вершин"
                            << "11 рёбер"
                            << "11 vertices"
                            << "11 edges";
        // 21 takes the singular form in Russian, as 1 does, while English keeps the plural.
        QTest::newRow("21") << 21 << "21 вершина"
                            << "21 ребро"
                            << "21 vertices"
                            << "21 edges";
    }

    void theCountsTakeTheirPluralForms()
    {
        QFETCH(int, count);
        QFETCH(QString, russianVertices);
        QFETCH(QString, russianEdges);
        QFETCH(QString, englishVertices);
        QFETCH(QString, englishEdges);
        // The same count is worded in both languages, so the form must be chosen by the rules of
        // the language set at the time of the call.
        SetLanguage(*QCoreApplication::instance(), TLanguage::English);
        QCOMPARE(QString::fromStdString(VertexCountText(count)), englishVertices);
        QCOMPARE(QString::fromStdString(EdgeCountText(count)), englishEdges);
        SetLanguage(*QCoreApplication::instance(), TLanguage::Russian);
        QCOMPARE(QString::fromStdString(VertexCountText(count)), russianVertices);
        QCOMPARE(QString::fromStdString(EdgeCountText(count)), russianEdges);
    }
};

// Creates the application object before any slot runs, which is why the tests may dereference
// instance(). The .moc include below is needed because the class with Q_OBJECT is defined in a
// .cpp file.
QTEST_MAIN(TestCoreWords)
#include "tst_core_words.moc"
