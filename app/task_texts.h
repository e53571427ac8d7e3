/*
 * Holds the Russian source texts for working on a task: what TTaskWindow shows on its lines and
 * buttons, the messages about a task's limits, and a section of the help. The literals are only
 * marked for translation here, under the context "Texts"; TTaskWindow looks them up through Tr
 * each time it sets its texts, so they can follow a change of language. Equal literals in one
 * context share one translation, even across headers. Markers such as %1 are filled after
 * translation and must survive it.
 */
#pragma once

// The texts of "Задание": the window, its controls' names and explanations,
// and what the main window says of a task's limits.
#include <QtGlobal>

namespace TaskTexts {

// The dots belong to the command that opens the window; Title, without them, is the window's own
// caption.
inline constexpr char Caption[] = QT_TRANSLATE_NOOP("Texts", "Задание…");
inline constexpr char Title[] = QT_TRANSLATE_NOOP("Texts", "Задание");
// TTaskWindow uses this and the next four button texts as accessible names as well, unaltered, so
// an ampersand added for a mnemonic would end up in the name too.
inline constexpr char Check[] = QT_TRANSLATE_NOOP("Texts", "Проверить");
inline constexpr char Hint[] = QT_TRANSLATE_NOOP("Texts", "Подсказка");
inline constexpr char Restart[] = QT_TRANSLATE_NOOP("Texts", "Сначала");
inline constexpr char Next[] = QT_TRANSLATE_NOOP("Texts", "Следующее задание");
inline constexpr char Open[] = QT_TRANSLATE_NOOP("Texts", "Открыть задание…");
inline constexpr char OpenTitle[] = QT_TRANSLATE_NOOP("Texts", "Открыть задание");
// Captions and patterns alternate between the bars, here two pairs. This is not Qt's own filter
// form, which separates entries by ";;" and puts patterns in parentheses. A translation may change
// the captions only.
inline constexpr char OpenFilter[] = QT_TRANSLATE_NOOP("Texts", "Задания|*.affinelab|Все файлы|*.*");
inline constexpr char NotReached[] = QT_TRANSLATE_NOOP("Texts", "Цель не достигнута");
// ShowNoTask puts this on the title line, the one text line left visible while no task is open.
inline constexpr char NoTask[] =
    QT_TRANSLATE_NOOP("Texts", "Задание не открыто: выберите его в списке или откройте файл задания");
inline constexpr char StepsUsed[] = QT_TRANSLATE_NOOP("Texts", "Шагов сделано: %1");
// %1 is the steps done and %2 the most allowed: 3 steps of 5 read "Шагов сделано: 3 из 5". The
// form above serves where there is no limit to name.
inline constexpr char StepsUsedOfLimit[] = QT_TRANSLATE_NOOP("Texts", "Шагов сделано: %1 из %2");
inline constexpr char HintsUsed[] = QT_TRANSLATE_NOOP("Texts", "Подсказок: %1");
inline constexpr char Solution[] = QT_TRANSLATE_NOOP("Texts", "Решение:");
// A number and a text, such as "2. " followed by the step. BuiltInRow has the same source text, so
// the two cannot be translated differently.
inline constexpr char SolutionStep[] = QT_TRANSLATE_NOOP("Texts", "%1. %2");
inline constexpr char BuiltInRow[] = QT_TRANSLATE_NOOP("Texts", "%1. %2");
inline constexpr char NoTaskInLesson[] =
    QT_TRANSLATE_NOOP("Texts", "Не удалось открыть задание «%1»: в уроке нет задания");

// Accessible names.
inline constexpr char TitleName[] = QT_TRANSLATE_NOOP("Texts", "Название задания");
// In TTaskWindow the names of the text lines, from the title to the solution, are set as
// accessible descriptions: the accessible name of such a line is the text it shows.
inline constexpr char StatementName[] = QT_TRANSLATE_NOOP("Texts", "Условие задания");
inline constexpr char StateName[] = QT_TRANSLATE_NOOP("Texts", "Состояние задания");
inline constexpr char CountsName[] = QT_TRANSLATE_NOOP("Texts", "Шаги и подсказки");
inline constexpr char LinesName[] = QT_TRANSLATE_NOOP("Texts", "Подсказки и итог проверки");
inline constexpr char SolutionName[] = QT_TRANSLATE_NOOP("Texts", "Решение задания");
// Unlike the names above, this one is set as the accessible name itself, since the list has no
// single text to be named by.
inline constexpr char ListName[] = QT_TRANSLATE_NOOP("Texts", "Встроенные задания");

// Tooltips, which Shift+F1 shows.
inline constexpr char CheckHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Проверить: совпадает ли фигура (или матрица) с целью, а если нет — что не так");
// The two presses match TTaskProgress::HintPresses, which counts from the last step: 1 gives the
// kind, 2 the whole map.
inline constexpr char HintHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Подсказка: первое нажатие называет вид того, что осталось сделать, второе — его целиком");
inline constexpr char RestartHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Сначала: вернуть матрицу начала задания; это шаг, который отменяется, как любой другой");
// The button is disabled without a task, for a task that is not from the list and on the last row,
// as MarkBuiltIn decides.
inline constexpr char NextHelp[] =
    QT_TRANSLATE_NOOP("Texts", "Следующее задание: открыть следующее из встроенных заданий");
inline constexpr char OpenHelp[] = QT_TRANSLATE_NOOP("Texts", "Открыть задание: файл урока с заданием");
// Both ways of opening a row reach TTaskWindow as the list's activated signal.
inline constexpr char ListHelp[] = QT_TRANSLATE_NOOP(
    "Texts", "Встроенные задания: номер и название; Enter или двойной щелчок открывает задание");
inline constexpr char TitleHelp[] = QT_TRANSLATE_NOOP("Texts", "Название открытого задания");
inline constexpr char StatementHelp[] = QT_TRANSLATE_NOOP("Texts", "Условие: что нужно сделать с фигурой");
inline constexpr char StateHelp[] =
    QT_TRANSLATE_NOOP("Texts", "Достигнута ли цель; проверяется после каждого шага");
inline constexpr char CountsHelp[] =
    QT_TRANSLATE_NOOP("Texts", "Сколько шагов сделано от начала задания и сколько подсказок взято");
inline constexpr char LinesHelp[] =
    QT_TRANSLATE_NOOP("Texts", "Подсказки и итог проверки; они стоят до следующего шага");
inline constexpr char SolutionHelp[] = QT_TRANSLATE_NOOP("Texts", "Шаги решения, которые дал автор задания");

// The main window while a task limits it.
inline constexpr char CommandRefused[] =
    QT_TRANSLATE_NOOP("Texts", "Недоступно: задание не разрешает эту команду");
// %1 is the task's step limit, not the number of steps done.
inline constexpr char StepsLimitReached[] =
    QT_TRANSLATE_NOOP("Texts", "Шаг не сделан: в этом задании шагов не больше %1");
// Same source text as Title, so both share its translation.
inline constexpr char StepsLimitTitle[] = QT_TRANSLATE_NOOP("Texts", "Задание");

// The section of "Справка".
inline constexpr char HelpTasks[] = QT_TRANSLATE_NOOP(
    "Texts",
    "ЗАДАНИЯ\n"
    "«Задание…» (Ctrl+T, меню рисунка) открывает окно «Задание»: название и условие, достигнута ли цель, "
    "сколько сделано шагов и взято подсказок, и список встроенных заданий (Enter или двойной щелчок "
    "открывает задание, «Следующее задание» — следующее по списку). Урок с заданием, открытый кнопкой "
    "«Открыть», перетаскиванием или из командной строки, открывает окно на нём; «Открыть задание…» открывает "
    "только такой урок. Цель проверяется после каждого шага. «Проверить» называет, что не так, «Подсказка» "
    "говорит, что осталось сделать: сначала вид, при втором нажатии целиком; эти строки стоят до следующего "
    "шага. «Сначала» возвращает матрицу начала задания одним шагом, который отменяется. Команды, которых "
    "задание не разрешает, пока оно открыто, недоступны. Escape или закрытие окна закрывает задание, шаги "
    "остаются.");

}  // namespace TaskTexts
