/*
 * Keeps the Russian source strings of the point pairs window, of the notation choice and of their
 * help, as constants that a header can define once for the whole program. QT_TRANSLATE_NOOP only
 * marks a literal for the translators under the context "Texts" and leaves it as it is, so the
 * translation happens where the string is used. The places %1, %2 and %3 are filled after that, so
 * a translation has to keep them.
 */
#pragma once

// The texts of "Матрица по точкам" and of the protocol's two notations.
#include <QtGlobal>

namespace PairsTexts {

inline constexpr char Caption[] = QT_TRANSLATE_NOOP("Texts", "Матрица по точкам…");
inline constexpr char Title[] = QT_TRANSLATE_NOOP("Texts", "Матрица по точкам");
// The four column letters carry no translation mark, so they are not collected for the
// translators, although ColumnCaption passes them through Tr like the rest.
inline constexpr char ColumnX[] = "x";
inline constexpr char ColumnY[] = "y";
inline constexpr char ColumnTargetX[] = "x′";
inline constexpr char ColumnTargetY[] = "y′";
inline constexpr char Affine[] = QT_TRANSLATE_NOOP("Texts", "3 пары: аффинное");
inline constexpr char Projective[] = QT_TRANSLATE_NOOP("Texts", "4 пары: проективное");
// Two whole strings, one for each pair count; NameVerticesButton picks between them when the
// choice or the language changes.
inline constexpr char Vertices3[] = QT_TRANSLATE_NOOP("Texts", "Вершины 1–3");
inline constexpr char Vertices4[] = QT_TRANSLATE_NOOP("Texts", "Вершины 1–4");
inline constexpr char Apply[] = QT_TRANSLATE_NOOP("Texts", "Применить");
inline constexpr char CopySystem[] = QT_TRANSLATE_NOOP("Texts", "Копировать систему");

inline constexpr char TableName[] = QT_TRANSLATE_NOOP("Texts", "Пары точек");
// Repeats rules that live in the window's code: the double click and F2 are the table's edit
// triggers, and the hundredths are the rounding in FillTarget. A change there needs a change here.
inline constexpr char TableHelp[] = QT_TRANSLATE_NOOP(
    "Texts",
    "Пары точек: в строке точка (x, y) и куда она должна перейти (x′, y′). Ячейка правится двойным щелчком "
    "или F2, Enter её принимает; числа пишутся с точкой. Пока окно открыто, щелчок по рисунку рядом с "
    "вершиной чёрной фигуры (не дальше 6 пикселей) ставит её точные координаты в первую пустую точку x, y, "
    "щелчок в другом месте — точку рисунка, округлённую до сотых, в первый пустой образ x′, y′.");
inline constexpr char KindName[] = QT_TRANSLATE_NOOP("Texts", "Вид отображения");
// With the third column fixed, six entries stay unknown, and three pairs give two equations each,
// six in all.
inline constexpr char AffineHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Три пары точек задают аффинное отображение: третий столбец матрицы (0, 0, 1).");
// Fixing M33 at 1 leaves eight unknown entries, matched by the two equations from each of four
// pairs.
inline constexpr char ProjectiveHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Четыре пары точек задают проективное отображение, M33 = 1, где это возможно.");
// %1 stands twice and one arg call fills both: for three pairs it reads 1–3 and asks for 3
// vertices.
inline constexpr char VerticesHelp[] =
    QT_TRANSLATE_NOOP("Texts", "Точки x, y — вершины 1–%1 чёрной фигуры, точно; нужна фигура из %1 вершин.");
// The factor w is what the row's third number comes to: a product (4, 6, 2) means w = 2 and the
// image (2, 3).
inline constexpr char ApplyHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Решает [x y 1] × M = w·[x′ y′ 1] для каждой пары и делает решение матрицей, одним шагом, "
             "как «Применить матрицу».");
inline constexpr char CopySystemHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Копирует решаемые уравнения (6 для трёх пар, 8 для четырёх) с подставленными числами, как блок "
             "LaTeX aligned.");
// Said when the system is copied, as every copy says it.
inline constexpr char SystemCopied[] = QT_TRANSLATE_NOOP("Texts", "Система для LaTeX скопирована");
inline constexpr char MessageName[] = QT_TRANSLATE_NOOP("Texts", "Сообщение");
inline constexpr char MessageHelp[] =
    QT_TRANSLATE_NOOP("Texts", "Что не так с парами точек, или что матрица вырождена.");
// pair number, column caption
inline constexpr char CellNotANumber[] = QT_TRANSLATE_NOOP("Texts", "Пара %1, %2: не число");
// The accessible description of a marked cell. It leaves out the pair and the column, since the
// cell's accessible name already gives them.
inline constexpr char NotANumber[] = QT_TRANSLATE_NOOP("Texts", "не число");
// row, column caption, text
inline constexpr char CellName[] = QT_TRANSLATE_NOOP("Texts", "Пара %1, %2: %3");

// The protocol's notations.
inline constexpr char RowsNotation[] = QT_TRANSLATE_NOOP("Texts", "Запись: p × M (строки)");
// Transposing a product reverses its order, so the same map that multiplies a row from the right
// multiplies a column from the left.
inline constexpr char ColumnsNotation[] = QT_TRANSLATE_NOOP("Texts", "Запись: M · p (столбцы)");
inline constexpr char NotationName[] = QT_TRANSLATE_NOOP("Texts", "Запись произведения");
inline constexpr char RowsNotationHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Точки — строки, как в окне: p' = p × M, читается слева направо, перенос в нижней строке.");
inline constexpr char ColumnsNotationHelp[] = QT_TRANSLATE_NOOP(
    "Texts",
    "Точки — столбцы, как в учебниках: p' = M · p, каждая матрица транспонирована, новый множитель слева.");
// With two factors in a step this is F₂ · F₁ · Mₖ₋₁: F₁ stands nearer to the old matrix and acts
// first.
inline constexpr char ColumnsReading[] =
    QT_TRANSLATE_NOOP("Texts", "Mₖ = Fₙ · … · F₁ · Mₖ₋₁: читается справа налево");

// The matrix panel's tooltip ends with the same matrix in column notation.
inline constexpr char ColumnMatrixLine[] = QT_TRANSLATE_NOOP("Texts", "Столбцами, M · p: %1");

// "Справка": the matrix from point pairs and the two notations.
inline constexpr char HelpPointPairs[] = QT_TRANSLATE_NOOP(
    "Texts",
    "МАТРИЦА ПО ТОЧКАМ И ЗАПИСЬ СТОЛБЦАМИ\n"
    "«Матрица по точкам…» (Ctrl+Shift+P, меню рисунка) открывает окно с таблицей пар: точка x, y и "
    "куда она должна перейти, x′, y′. Три пары задают аффинное отображение, четыре — проективное. "
    "Ячейка правится двойным щелчком или F2, Enter её принимает. Пока окно открыто, щелчок по рисунку "
    "рядом с вершиной чёрной фигуры ставит её точные координаты в первую пустую точку, щелчок в другом "
    "месте — точку рисунка, округлённую до сотых, в первый пустой образ; «Вершины 1–3» («Вершины 1–4») "
    "берёт точки из фигуры. «Применить» решает [x y 1] × M = w·[x′ y′ 1] и делает решение матрицей, "
    "одним шагом, как «Применить матрицу»; если точки лежат на одной прямой, под таблицей сказано, "
    "какие, и ничего не меняется. «Копировать систему» копирует решённые уравнения для LaTeX. "
    "Escape закрывает окно.\n"
    "В учебниках точки — столбцы: p' = M · p, и матрица там — транспонированная матрица окна, а "
    "произведение читается справа налево. Подсказка поля матрицы кончается этой матрицей в записи "
    "столбцами; в окне «Протокол» выбор «Запись: M · p (столбцы)» пишет так все шаги, и экспорт "
    "протокола следует выбору.");

}  // namespace PairsTexts
