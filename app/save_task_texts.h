/*
 * Holds the Russian source texts of saving a session as a task: the dialog's labels, names,
 * explanations and messages, and a section of the help. QT_TRANSLATE_NOOP only marks a literal for
 * translation under the context "Texts" and leaves it unchanged; the dialog passes it to Tr when
 * it sets a text. A translation is found by its source text, so rewording a literal here detaches
 * the translations it had.
 */
#pragma once

// The texts of "Сохранить как задание…", its dialog, and what the picture
// says of an open task's target.
#include <QtGlobal>

namespace SaveTaskTexts {

inline constexpr char Caption[] = QT_TRANSLATE_NOOP("Texts", "Сохранить как задание…");
inline constexpr char DialogTitle[] = QT_TRANSLATE_NOOP("Texts", "Сохранить как задание");
inline constexpr char FileTitle[] = QT_TRANSLATE_NOOP("Texts", "Сохранить задание");
// Takes its arguments in the order FailToSave fills them, the file's name and then the reason, so
// a translation has to keep both markers.
inline constexpr char SaveFailed[] =
    QT_TRANSLATE_NOOP("Texts", "Не удалось сохранить задание в файл «%1»: %2");  // file, reason

// The ampersand marks the key that moves to the label's field, its buddy. The four labels use
// different letters (Н, У, П, Д); a translation needs four different ones too.
inline constexpr char TitleLabel[] = QT_TRANSLATE_NOOP("Texts", "&Название:");
inline constexpr char TitleName[] = QT_TRANSLATE_NOOP("Texts", "Название задания");
inline constexpr char TitleHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Название задания, его первая строка в окне «Задание». Без названия задание не сохранить.");
inline constexpr char StatementLabel[] = QT_TRANSLATE_NOOP("Texts", "&Условие:");
inline constexpr char StatementName[] = QT_TRANSLATE_NOOP("Texts", "Условие задания");
inline constexpr char StatementHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Что ученику сделать, своими словами; можно оставить пустым. Tab переходит к следующему полю.");
inline constexpr char CheckLabel[] = QT_TRANSLATE_NOOP("Texts", "&Проверка:");
inline constexpr char CheckName[] = QT_TRANSLATE_NOOP("Texts", "Проверка");
// Row 0 of the choice, with the matrix in row 1; Task goes by the row, not by this text.
inline constexpr char CheckFigure[] = QT_TRANSLATE_NOOP("Texts", "фигура");
inline constexpr char CheckMatrix[] = QT_TRANSLATE_NOOP("Texts", "матрица");
inline constexpr char CheckHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "«фигура»: цель достигнута, когда красная фигура совпадает с целью как набор рёбер, "
             "как бы ни шли номера вершин; «матрица»: когда матрица равна матрице цели с точностью до "
             "ненулевого множителя.");
inline constexpr char ToleranceLabel[] = QT_TRANSLATE_NOOP("Texts", "&Допуск:");
inline constexpr char ToleranceName[] = QT_TRANSLATE_NOOP("Texts", "Допуск");
// The upper limit 0.1 is also written out in ToleranceWrong and HelpSaveTask, and ToleranceAllowed
// decides: a new limit has to reach all of them.
inline constexpr char ToleranceHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Насколько близко считается равным, в долях размера цели (большей стороны её рамки): "
             "число больше 0 и не больше 0.1, с точкой; 1e-9 — точно, 1e-3 — для перетаскивания "
             "и округлений.");
inline constexpr char CommandsTitle[] = QT_TRANSLATE_NOOP("Texts", "Разрешённые команды");
inline constexpr char CommandsHelp[] =
    QT_TRANSLATE_NOOP("Texts", "Команды, которыми ученик может пользоваться; остальные будут недоступны. "
                               "Нужна хотя бы одна.");
// The only command caption kept here; CommandCaption takes the others from Texts.
inline constexpr char MatrixCommand[] = QT_TRANSLATE_NOOP("Texts", "Введённая матрица и «Матрица по точкам»");
inline constexpr char KeepSolution[] = QT_TRANSLATE_NOOP("Texts", "Сохранить решение");
inline constexpr char KeepSolutionHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Отмечено: шаги, которые привели к этой матрице, сохраняются как решение задания и "
             "показываются, когда цель достигнута. Не отмечено: в файле нет ни одного шага.");
// A fixed name for the message line, whose text changes with what is missing.
inline constexpr char MessageName[] = QT_TRANSLATE_NOOP("Texts", "Чего не хватает");
inline constexpr char TitleMissing[] = QT_TRANSLATE_NOOP("Texts", "Введите название задания.");
inline constexpr char ToleranceWrong[] =
    QT_TRANSLATE_NOOP("Texts", "Допуск — число больше 0 и не больше 0.1.");
inline constexpr char CommandsMissing[] =
    QT_TRANSLATE_NOOP("Texts", "Отметьте хотя бы одну разрешённую команду.");
inline constexpr char OkHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Выбрать файл и сохранить в нём фигуру и задание: текущая матрица — цель, загруженная "
             "фигура — начало.");

// The part of the picture's description while a task is open.
inline constexpr char TargetDescription[] =
    QT_TRANSLATE_NOOP("Texts", "Цель: оранжевая пунктирная фигура, куда нужно перевести фигуру");

// The adjacent literals join into one source text, so each piece carries its own space at the
// break. The default of 1e-9 repeats what the dialog's constructor puts in the tolerance field.
inline constexpr char HelpSaveTask[] = QT_TRANSLATE_NOOP(
    "Texts", "СВОЁ ЗАДАНИЕ\n"
             "«Сохранить как задание…» в меню рисунка делает из сеанса задание для ученика: фигура "
             "и текущая матрица становятся целью нового задания. В небольшом окне задаются название "
             "(обязательно), условие, проверка («фигура» или «матрица»), допуск (больше 0 и не больше "
             "0.1, по умолчанию 1e-9) и разрешённые команды (хотя бы одна); «Сохранить решение» "
             "сохраняет и шаги, которые привели к цели. Затем файл .affinelab выбирается в окне "
             "сохранения.");

}  // namespace SaveTaskTexts
