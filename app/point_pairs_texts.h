#pragma once

// The texts of "Матрица по точкам" and of the protocol's two notations.
namespace PairsTexts {

inline constexpr char Caption[] = "Матрица по точкам…";
inline constexpr char Title[] = "Матрица по точкам";
inline constexpr char ColumnX[] = "x";
inline constexpr char ColumnY[] = "y";
inline constexpr char ColumnTargetX[] = "x′";
inline constexpr char ColumnTargetY[] = "y′";
inline constexpr char Affine[] = "3 пары: аффинное";
inline constexpr char Projective[] = "4 пары: проективное";
inline constexpr char Vertices3[] = "Вершины 1–3";
inline constexpr char Vertices4[] = "Вершины 1–4";
inline constexpr char Apply[] = "Применить";
inline constexpr char CopySystem[] = "Копировать систему";

inline constexpr char TableName[] = "Пары точек";
inline constexpr char TableHelp[] =
    "Пары точек: в строке точка (x, y) и куда она должна перейти (x′, y′). Ячейка правится двойным щелчком "
    "или F2, Enter её принимает; числа пишутся с точкой. Пока окно открыто, щелчок по рисунку рядом с "
    "вершиной чёрной фигуры (не дальше 6 пикселей) ставит её точные координаты в первую пустую точку x, y, "
    "щелчок в другом месте — точку рисунка, округлённую до сотых, в первый пустой образ x′, y′.";
inline constexpr char KindName[] = "Вид отображения";
inline constexpr char AffineHelp[] =
    "Три пары точек задают аффинное отображение: третий столбец матрицы (0, 0, 1).";
inline constexpr char ProjectiveHelp[] =
    "Четыре пары точек задают проективное отображение, M33 = 1, где это возможно.";
inline constexpr char VerticesHelp[] =
    "Точки x, y — вершины 1–%1 чёрной фигуры, точно; нужна фигура из %1 вершин.";
inline constexpr char ApplyHelp[] =
    "Решает [x y 1] × M = w·[x′ y′ 1] для каждой пары и делает решение матрицей, одним шагом, "
    "как «Применить матрицу».";
inline constexpr char CopySystemHelp[] =
    "Копирует решаемые уравнения (6 для трёх пар, 8 для четырёх) с подставленными числами, как блок "
    "LaTeX aligned.";
// Said when the system is copied, as every copy says it.
inline constexpr char SystemCopied[] = "Система для LaTeX скопирована";
inline constexpr char MessageName[] = "Сообщение";
inline constexpr char MessageHelp[] = "Что не так с парами точек, или что матрица вырождена.";
// pair number, column caption
inline constexpr char CellNotANumber[] = "Пара %1, %2: не число";
inline constexpr char NotANumber[] = "не число";
// row, column caption, text
inline constexpr char CellName[] = "Пара %1, %2: %3";

// The protocol's notations.
inline constexpr char RowsNotation[] = "Запись: p × M (строки)";
inline constexpr char ColumnsNotation[] = "Запись: M · p (столбцы)";
inline constexpr char NotationName[] = "Запись произведения";
inline constexpr char RowsNotationHelp[] =
    "Точки — строки, как в окне: p' = p × M, читается слева направо, перенос в нижней строке.";
inline constexpr char ColumnsNotationHelp[] =
    "Точки — столбцы, как в учебниках: p' = M · p, каждая матрица транспонирована, новый множитель слева.";
inline constexpr char ColumnsReading[] = "Mₖ = Fₙ · … · F₁ · Mₖ₋₁: читается справа налево";

// The matrix panel's tooltip ends with the same matrix in column notation.
inline constexpr char ColumnMatrixLine[] = "Столбцами, M · p: %1";

// "Справка": the matrix from point pairs and the two notations.
inline constexpr char HelpPointPairs[] =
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
    "протокола следует выбору.";

}  // namespace PairsTexts
