// The task's words through the window's translation: the hints of a table
// of matrices, every mistake "Проверить" names, and the reached line with its
// plural forms, in Russian as the core says them and in English as
// translations/affinelab_en.ts says them.
#include <QCoreApplication>
#include <QtTest>

#include <numbers>
#include <string>
#include <vector>

#include "app/language.h"
#include "geometry/matrix.h"
#include "tasks/task_feedback.h"
#include "transforms/elementary_matrices.h"

namespace {

// Takes a callable rather than a finished string, because the text is formed when the words are
// asked for: the language has to be set first and words() called after it. The language stays
// switched on return, so a later call without InLanguage speaks the last one chosen until
// cleanup() runs.
QString InLanguage(TLanguage language, const std::function<std::string()>& words)
{
    SetLanguage(*QCoreApplication::instance(), language);
    return QString::fromStdString(words());
}

// Puts the lines into one string with a newline between neighbours and none at the end, so a
// single comparison checks their number, order and wording together.
QString Joined(const std::vector<std::string>& lines)
{
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    return joined.join(u'\n');
}

// Returns the product that MultMatrix writes into its third argument. Points are rows here, p' = p
// × M, so the left factor acts first: Product(move, turn) moves a point and then turns it.
TMatrix Product(const TMatrix& a, const TMatrix& b)
{
    TMatrix c;
    MultMatrix(a, b, c);
    return c;
}

}  // namespace

// QTest::addColumn and QFETCH carry a TMatrix through Qt's metatype system, which needs the type
// declared. The macro specialises a Qt template, so it must stand outside the unnamed namespace
// above.
Q_DECLARE_METATYPE(TMatrix)

class TestTaskWords : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every test function and every data row. A failed QCOMPARE leaves its
    // function early, so restoring the language here rather than at the end of a test keeps a
    // failure in English from reaching the next one.
    void cleanup() { SetLanguage(*QCoreApplication::instance(), TLanguage::Russian); }

    // Each row gives the state reached, the target, the number of the press on the hint, and both
    // texts. In the pairs of rows for a turn's, a move's and a mirror's matrices, press 1 names
    // only the kind of what is left and press 2 adds its parameters.
    void theHintsInBothLanguages_data()
    {
        QTest::addColumn<TMatrix>("now");
        QTest::addColumn<TMatrix>("target");
        QTest::addColumn<int>("press");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        const TMatrix quarter = RotationMatrix(std::numbers::pi / 2);
        QTest::newRow("the kind of a turn")
            << IdentityMatrix << quarter << 1 << QStringLiteral("осталось: поворот")
            << QStringLiteral("left: rotation");
        // What is left undoes the move by 0.2 and then turns, sending (x, y) to (−y, x − 0.2). The
        // centre is the point this keeps in place: x = −y and y = x − 0.2 give (0.1, −0.1), so the
        // hint must not name the origin although the target turns about it.
        QTest::newRow("a turn about a point") << TranslationMatrix(0.2, 0) << quarter << 2
                                              << QStringLiteral("осталось: поворот на 90° вокруг (0.1, −0.1)")
                                              << QStringLiteral("left: rotation by 90° about (0.1, −0.1)");
        QTest::newRow("the kind of a move")
            << IdentityMatrix << TranslationMatrix(1, 2) << 1 << QStringLiteral("осталось: перенос")
            << QStringLiteral("left: translation");
        QTest::newRow("a move") << IdentityMatrix << TranslationMatrix(1, 2) << 2
                                << QStringLiteral("осталось: перенос на (1, 2)")
                                << QStringLiteral("left: translation by (1, 2)");
        QTest::newRow("a mirror") << IdentityMatrix << TMatrix{{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}} << 1
                                  << QStringLiteral("осталось: отражение")
                                  << QStringLiteral("left: reflection");
        QTest::newRow("a mirror in full") << IdentityMatrix << TMatrix{{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}
                                          << 2 << QStringLiteral("осталось: отражение относительно оси Y")
                                          << QStringLiteral("left: reflection in the Y axis");
        // With points as rows, the 0.5 in the second row adds half of y to x: (0, 1) goes to (0.5,
        // 1).
        QTest::newRow("a shear") << IdentityMatrix << TMatrix{{{1, 0, 0}, {0.5, 1, 0}, {0, 0, 1}}} << 1
                                 << QStringLiteral("осталось: сдвиг") << QStringLiteral("left: shear");
        // The state and the target share the move by (1, 0) as their left factor, so it cancels
        // and only the scaling by 2 remains to be named.
        QTest::newRow("a scaling") << TranslationMatrix(1, 0)
                                   << Product(TranslationMatrix(1, 0),
                                              TMatrix{{{2, 0, 0}, {0, 2, 0}, {0, 0, 1}}})
                                   << 1 << QStringLiteral("осталось: масштаб")
                                   << QStringLiteral("left: scaling");
        QTest::newRow("nothing") << quarter << quarter << 1 << QStringLiteral("осталось: ничего")
                                 << QStringLiteral("left: nothing");
        // The 0.5 in the third column makes the last coordinate 1 + 0.5x instead of 1, so the map
        // is not affine and gets a name of its own.
        QTest::newRow("a projective map") << IdentityMatrix << TMatrix{{{1, 0, 0.5}, {0, 1, 0}, {0, 0, 1}}}
                                          << 1 << QStringLiteral("осталось: проективное преобразование")
                                          << QStringLiteral("left: projective transformation");
        // The zero second row sends every y to 0. The state has no inverse, and no further matrix
        // can bring the lost coordinate back, so the hint advises starting over instead of naming
        // a step.
        QTest::newRow("from a singular state")
            << TMatrix{{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}} << quarter << 1
            << QStringLiteral("из вырожденного положения цель не достичь: нажмите «Сначала»")
            << QStringLiteral("the target cannot be reached from a degenerate state: press “Start over”");
    }

    void theHintsInBothLanguages()
    {
        QFETCH(TMatrix, now);
        QFETCH(TMatrix, target);
        QFETCH(int, press);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // Kept as a callable so that HintText runs anew under each language.
        const auto hint = [&] { return HintText(now, target, press); };
        QCOMPARE(InLanguage(TLanguage::Russian, hint), russian);
        QCOMPARE(InLanguage(TLanguage::English, hint), english);
    }

    void everyMistakeInBothLanguages()
    {
        // The house's square, the target a move then a turn; the learner turned
        // first, then moved, and wrote the matrix for columns besides.
        const std::vector<TVertex> square = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        // Edges name their vertices by numbers counted from 1, so {4, 1} closes the square.
        const std::vector<TEdge> edges = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
        const TMatrix move = TranslationMatrix(2, 0);
        const TMatrix turn = RotationMatrix(std::numbers::pi / 2);
        // The target moves first and then turns: the corner (1, 0) goes to (3, 0) and on to (0,
        // 3).
        const TTaskJudge judge({square, edges}, Product(move, turn), TTargetCheckKind::Figure, 1e-9);
        // The road holds the start, the steps in the order taken, and their product. The same
        // corner goes to (0, 1) and then to (2, 1), which misses (0, 3); swapping the two steps
        // gives exactly the target's product.
        const TTaskRoad road{IdentityMatrix, {turn, move}, Product(turn, move)};
        const auto lines = [&] { return MissLines(DiagnoseMiss(judge, road)); };
        // Only the first line is compared, as the report may hold others after it. Nothing in this
        // test has switched the language yet, so the words are the Russian ones.
        QCOMPARE(Joined(lines()).section(u'\n', 0, 0),
                 QStringLiteral("Порядок умножения: те же шаги в обратном порядке дают цель"));
        QCOMPARE(
            InLanguage(TLanguage::English, [&] { return lines().front(); }),
            QStringLiteral("Order of multiplication: the same steps in the opposite order give the target"));
        // The verdict closes the report, after whatever mistakes were found.
        QCOMPARE(InLanguage(TLanguage::English, [&] { return lines().back(); }),
                 QStringLiteral("Target not reached"));

        // Every line of a report with every mistake, in order.
        const TMissReport all{true, true, true, "rotation by 90° about (0, 0)"};
        QCOMPARE(
            InLanguage(TLanguage::English, [&] { return Joined(MissLines(all)).toStdString(); }),
            QStringLiteral("Order of multiplication: the same steps in the opposite order give the target\n"
                           "The matrix is written for columns: here points are rows, p' = p × M, and the "
                           "transpose gives the target\n"
                           "The figure is a mirror image of the target: a reflection is left\n"
                           "Only this is left: rotation by 90° about (0, 0)\n"
                           "Target not reached"));
        // The flags become words inside MissLines and follow the language, while the remaining
        // step is already text in the report. That is why its English phrase stands unchanged in
        // the Russian line.
        QCOMPARE(
            InLanguage(TLanguage::Russian, [&] { return Joined(MissLines(all)).toStdString(); }),
            QStringLiteral("Порядок умножения: те же шаги в обратном порядке дают цель\n"
                           "Матрица записана для столбцов: здесь точки — строки, p' = p × M, и цель даёт "
                           "транспонированная\n"
                           "Фигура зеркальна цели: осталось отражение\n"
                           "Осталось только: rotation by 90° about (0, 0)\n"
                           "Цель не достигнута"));
        // What is left, said in the language chosen.
        const TTaskRoad moved{IdentityMatrix, {TranslationMatrix(1, 0)}, TranslationMatrix(1, 0)};
        // The learner has moved by 1 of the 3 needed, so a move by (2, 0) is left. DiagnoseMiss
        // itself runs inside the callables below, because it is what puts OnlyLeft into words.
        const TTaskJudge far({square, edges}, TranslationMatrix(3, 0), TTargetCheckKind::Figure, 1e-9);
        QCOMPARE(InLanguage(TLanguage::English, [&] { return DiagnoseMiss(far, moved).OnlyLeft; }),
                 QStringLiteral("translation by (2, 0)"));
        QCOMPARE(InLanguage(TLanguage::Russian, [&] { return DiagnoseMiss(far, moved).OnlyLeft; }),
                 QStringLiteral("перенос на (2, 0)"));
    }

    // The counts cover the forms where the languages part. Russian takes "шаг" for 1 and 21,
    // "шага" for 2 and "шагов" for 5; 11 ends in 1 but still takes "шагов". English has the
    // singular for 1 alone, so 21 is singular in Russian and plural in English.
    void theReachedLineTakesItsPluralForms_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("englishWord");
        QTest::newRow("1") << 1 << QStringLiteral("Цель достигнута за 1 шаг")
                           << QStringLiteral("Target reached in 1 step") << QStringLiteral("step");
        QTest::newRow("2") << 2 << QStringLiteral("Цель достигнута за 2 шага")
                           << QStringLiteral("Target reached in 2 steps") << QStringLiteral("steps");
        QTest::newRow("5") << 5 << QStringLiteral("Цель достигнута за 5 шагов")
                           << QStringLiteral("Target reached in 5 steps") << QStringLiteral("steps");
        QTest::newRow("11") << 11 << QStringLiteral("Цель достигнута за 11 шагов")
                            << QStringLiteral("Target reached in 11 steps") << QStringLiteral("steps");
        QTest::newRow("21") << 21 << QStringLiteral("Цель достигнута за 21 шаг")
                            << QStringLiteral("Target reached in 21 steps") << QStringLiteral("steps");
    }

    void theReachedLineTakesItsPluralForms()
    {
        QFETCH(int, steps);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QFETCH(QString, englishWord);
        const auto count = static_cast<std::uint64_t>(steps);
        QCOMPARE(InLanguage(TLanguage::Russian, [&] { return ReachedText(count); }), russian);
        QCOMPARE(InLanguage(TLanguage::English, [&] { return ReachedText(count); }), english);
        QCOMPARE(InLanguage(TLanguage::English, [&] { return StepsWord(count); }), englishWord);
        // The expected Russian word is the last one of the full line, so "Цель достигнута за 21
        // шаг" gives "шаг" and the word on its own must agree with the sentence.
        QCOMPARE(InLanguage(TLanguage::Russian, [&] { return StepsWord(count); }), russian.section(u' ', -1));
    }
};

// The macro creates the application object before the tests run, which InLanguage and cleanup()
// rely on when they dereference QCoreApplication::instance().
QTEST_MAIN(TestTaskWords)
#include "tst_task_words.moc"
