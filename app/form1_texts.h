#pragma once

// The window's own texts, exactly as the learner sees them: captions, then the
// names and tooltips that assistive technology reads. Several mix
// Cyrillic and Latin letters that look alike (the О of "Вдоль ОY" is Cyrillic,
// its Y Latin); they are kept here byte for byte.
#include <QtGlobal>

namespace Texts {

inline constexpr char FormCaption[] = QT_TRANSLATE_NOOP("Texts", "Лабор. работа 4. Автор - Зенобар");
inline constexpr char Label1Caption[] = QT_TRANSLATE_NOOP("Texts", "Координаты вершин");
inline constexpr char BitBtn1Caption[] = QT_TRANSLATE_NOOP("Texts", "Открыть");
inline constexpr char BitBtn2Caption[] = QT_TRANSLATE_NOOP("Texts", "Начальная");
inline constexpr char BitBtn3Caption[] = QT_TRANSLATE_NOOP("Texts", "Применить матрицу");
inline constexpr char RadioGroup1Caption[] = QT_TRANSLATE_NOOP("Texts", "Перенос фигуры");
inline constexpr char RadioGroup2Caption[] = QT_TRANSLATE_NOOP("Texts", "Изменение масштаба");
inline constexpr char RadioGroup3Caption[] = QT_TRANSLATE_NOOP("Texts", "Сдвиг фигуры");
inline constexpr char RadioGroup4Caption[] = QT_TRANSLATE_NOOP("Texts", "Отображение");
inline constexpr char RadioGroup5Caption[] = QT_TRANSLATE_NOOP("Texts", "Поворот");
inline constexpr char AlongX[] = QT_TRANSLATE_NOOP("Texts", "Вдоль ОХ");
inline constexpr char AlongY[] = QT_TRANSLATE_NOOP("Texts", "Вдоль ОY");
inline constexpr char AlongOP[] = QT_TRANSLATE_NOOP("Texts", "Вдоль ОP");
inline constexpr char AlongEdge[] = QT_TRANSLATE_NOOP("Texts", "Вдоль ребра");
inline constexpr char MirrorX[] = QT_TRANSLATE_NOOP("Texts", "Относ-но ОХ");
inline constexpr char MirrorVertex[] = QT_TRANSLATE_NOOP("Texts", "Относ-но вершины");
inline constexpr char MirrorOP[] = QT_TRANSLATE_NOOP("Texts", "Относ-но  ОP");
inline constexpr char MirrorEdge[] = QT_TRANSLATE_NOOP("Texts", "Относ-но ребра");
inline constexpr char AroundOrigin[] = QT_TRANSLATE_NOOP("Texts", "Вокруг (0,0)");
inline constexpr char AroundP[] = QT_TRANSLATE_NOOP("Texts", "Вокруг т. P");
inline constexpr char AroundVertex[] = QT_TRANSLATE_NOOP("Texts", "Вокруг вершины");
inline constexpr char GroupBox1Caption[] = QT_TRANSLATE_NOOP("Texts", "Координаты точки Р");
inline constexpr char Label2Caption[] = QT_TRANSLATE_NOOP("Texts", "X=");
inline constexpr char Label4Caption[] = QT_TRANSLATE_NOOP("Texts", "Y=");
inline constexpr char Label3Caption[] = QT_TRANSLATE_NOOP("Texts", "Вершина");
inline constexpr char Label5Caption[] = QT_TRANSLATE_NOOP("Texts", "Ребро");
inline constexpr char Label6Caption[] = QT_TRANSLATE_NOOP("Texts", "Угол пов.");
// Figure files and lessons, both chosen at first; a lesson is told by its
// extension.
inline constexpr char OpenDialogFilter[] = QT_TRANSLATE_NOOP(
    "Texts", "Фигуры и уроки|*.txt;*.affinelab|Текстовые файлы|*.txt|Уроки|*.affinelab|Все файлы|*.*");
inline constexpr char HeaderNumber[] = QT_TRANSLATE_NOOP("Texts", " №");
inline constexpr char HeaderXSource[] = QT_TRANSLATE_NOOP("Texts", " Xст");
inline constexpr char HeaderYSource[] = QT_TRANSLATE_NOOP("Texts", " Yст");
inline constexpr char HeaderXCurrent[] = QT_TRANSLATE_NOOP("Texts", " Xнов");
inline constexpr char HeaderYCurrent[] = QT_TRANSLATE_NOOP("Texts", " Yнов");

// Accessible names, for the keyboard and screen readers; the arrow buttons,
// which have no caption, show theirs as tooltips too.
inline constexpr char PaintBox1Name[] = QT_TRANSLATE_NOOP("Texts", "Рисунок фигуры");
inline constexpr char Panel1Name[] = QT_TRANSLATE_NOOP("Texts", "Матрица и координаты");
inline constexpr char VName[] = QT_TRANSLATE_NOOP("Texts", "Преобразования");
inline constexpr char MatrixFieldName[] =
    QT_TRANSLATE_NOOP("Texts", "Матрица, строка %1, столбец %2");  // row, column
inline constexpr char Edit1Name[] = QT_TRANSLATE_NOOP("Texts", "Точка P, X");
inline constexpr char Edit2Name[] = QT_TRANSLATE_NOOP("Texts", "Точка P, Y");
inline constexpr char BitBtn4Name[] = QT_TRANSLATE_NOOP("Texts", "Перенос: шаг −0.2");
inline constexpr char BitBtn5Name[] = QT_TRANSLATE_NOOP("Texts", "Перенос: шаг +0.2");
inline constexpr char BitBtn6Name[] = QT_TRANSLATE_NOOP("Texts", "Масштаб: множитель 0.8");
inline constexpr char BitBtn7Name[] = QT_TRANSLATE_NOOP("Texts", "Масштаб: множитель 1.25");
inline constexpr char BitBtn8Name[] = QT_TRANSLATE_NOOP("Texts", "Сдвиг: шаг −0.1");
inline constexpr char BitBtn9Name[] = QT_TRANSLATE_NOOP("Texts", "Сдвиг: шаг +0.1");
// The two reflection buttons do the same, which their descriptions say.
inline constexpr char BitBtn10Name[] = QT_TRANSLATE_NOOP("Texts", "Отображение, левая кнопка");
inline constexpr char BitBtn11Name[] = QT_TRANSLATE_NOOP("Texts", "Отображение, правая кнопка");
inline constexpr char BitBtn10Description[] = QT_TRANSLATE_NOOP("Texts", "Делает то же, что и правая кнопка");
inline constexpr char BitBtn11Description[] = QT_TRANSLATE_NOOP("Texts", "Делает то же, что и левая кнопка");
inline constexpr char BitBtn12Name[] = QT_TRANSLATE_NOOP("Texts", "Поворот: на угол против часовой стрелки");
inline constexpr char BitBtn13Name[] = QT_TRANSLATE_NOOP("Texts", "Поворот: на угол по часовой стрелке");
inline constexpr char SE1UpName[] = QT_TRANSLATE_NOOP("Texts", "Следующая вершина");
inline constexpr char SE1DownName[] = QT_TRANSLATE_NOOP("Texts", "Предыдущая вершина");
inline constexpr char SE2UpName[] = QT_TRANSLATE_NOOP("Texts", "Следующее ребро");
inline constexpr char SE2DownName[] = QT_TRANSLATE_NOOP("Texts", "Предыдущее ребро");
inline constexpr char SE3UpName[] = QT_TRANSLATE_NOOP("Texts", "Угол больше на 5");
inline constexpr char SE3DownName[] = QT_TRANSLATE_NOOP("Texts", "Угол меньше на 5");
// Said with a spin field's value when a step ends at a limit or stays there.
inline constexpr char FirstValue[] = QT_TRANSLATE_NOOP("Texts", "первая");
inline constexpr char LastValue[] = QT_TRANSLATE_NOOP("Texts", "последняя");
// A number's exact value, as a matrix field's or a cell's description.
inline constexpr char ExactValue[] = QT_TRANSLATE_NOOP("Texts", "точное значение %1");
// A table cell as a screen reader names it: Orca says the column's header
// itself as the column changes, so the name does not repeat it.
inline constexpr char CellName[] = QT_TRANSLATE_NOOP("Texts", "Вершина %1: %2");  // vertex number, text shown
// The cell as Shift+F1 explains it, where nothing says the column.
inline constexpr char CellExplained[] =
    QT_TRANSLATE_NOOP("Texts", "Вершина %1, %2: %3");  // vertex number, column header, text shown

// The accessible description of a matrix field that "Применить матрицу"
// could not read, shown with a red frame until the field is edited.
inline constexpr char NotANumber[] = QT_TRANSLATE_NOOP("Texts", "не число");

// The context menus of the picture and the matrix fields, and the save dialog.
inline constexpr char SavePictureCaption[] = QT_TRANSLATE_NOOP("Texts", "Сохранить рисунок…");
inline constexpr char CopyPictureCaption[] = QT_TRANSLATE_NOOP("Texts", "Копировать рисунок");
inline constexpr char CopyMatrixCaption[] = QT_TRANSLATE_NOOP("Texts", "Копировать матрицу");
inline constexpr char CopyMatrixLatexCaption[] = QT_TRANSLATE_NOOP("Texts", "Копировать матрицу для LaTeX");
inline constexpr char SavePictureTitle[] = QT_TRANSLATE_NOOP("Texts", "Сохранить рисунок");
inline constexpr char PngFilter[] = QT_TRANSLATE_NOOP("Texts", "Рисунок PNG (*.png)");
inline constexpr char SvgFilter[] = QT_TRANSLATE_NOOP("Texts", "Рисунок SVG (*.svg)");
inline constexpr char SavePictureFailed[] =
    QT_TRANSLATE_NOOP("Texts", "Не удалось сохранить рисунок в файл «%1»: %2");  // file, reason
// Why a picture was not saved: the name's extension names no format, or the
// name is already taken by something that is not a plain file.
inline constexpr char PictureFormatUnknown[] =
    QT_TRANSLATE_NOOP("Texts", "рисунок сохраняется только в формате PNG (.png) или SVG (.svg).");
inline constexpr char TargetIsFolder[] = QT_TRANSLATE_NOOP("Texts", "это папка, а не файл");
inline constexpr char TargetIsDevice[] = QT_TRANSLATE_NOOP("Texts", "это устройство, а не обычный файл");
inline constexpr char TargetIsPipe[] = QT_TRANSLATE_NOOP("Texts", "это именованный канал, а не обычный файл");
inline constexpr char TargetIsSocket[] = QT_TRANSLATE_NOOP("Texts", "это сокет, а не обычный файл");
inline constexpr char TargetIsSpecial[] = QT_TRANSLATE_NOOP("Texts", "это не обычный файл");

// Undo, redo and the protocol of steps.
inline constexpr char UndoCaption[] = QT_TRANSLATE_NOOP("Texts", "Отменить");
inline constexpr char RedoCaption[] = QT_TRANSLATE_NOOP("Texts", "Повторить");
inline constexpr char ProtocolCaption[] = QT_TRANSLATE_NOOP("Texts", "Протокол…");
inline constexpr char ProtocolTitle[] = QT_TRANSLATE_NOOP("Texts", "Протокол");
inline constexpr char ProtocolListName[] = QT_TRANSLATE_NOOP("Texts", "Шаги");
inline constexpr char CopyProtocolLatexCaption[] =
    QT_TRANSLATE_NOOP("Texts", "Копировать протокол для LaTeX");
inline constexpr char SaveProtocolCaption[] = QT_TRANSLATE_NOOP("Texts", "Сохранить протокол…");
inline constexpr char SaveProtocolTitle[] = QT_TRANSLATE_NOOP("Texts", "Сохранить протокол");
inline constexpr char LatexFilter[] = QT_TRANSLATE_NOOP("Texts", "Протокол LaTeX (*.tex)");
inline constexpr char MarkdownFilter[] = QT_TRANSLATE_NOOP("Texts", "Протокол Markdown (*.md)");
inline constexpr char SaveProtocolFailed[] =
    QT_TRANSLATE_NOOP("Texts", "Не удалось сохранить протокол в файл «%1»: %2");  // file, reason
inline constexpr char ProtocolExtensionRefused[] =
    QT_TRANSLATE_NOOP("Texts", "имя файла должно кончаться на .tex или .md");

// A session saved as a lesson.
inline constexpr char SaveLessonCaption[] = QT_TRANSLATE_NOOP("Texts", "Сохранить урок…");
inline constexpr char SaveLessonTitle[] = QT_TRANSLATE_NOOP("Texts", "Сохранить урок");
inline constexpr char LessonFilter[] = QT_TRANSLATE_NOOP("Texts", "Урок (*.affinelab)");
inline constexpr char SaveLessonFailed[] =
    QT_TRANSLATE_NOOP("Texts", "Не удалось сохранить урок в файл «%1»: %2");  // file, reason
inline constexpr char LessonExtensionRefused[] =
    QT_TRANSLATE_NOOP("Texts", "имя файла урока должно кончаться на .affinelab");

// The motion of a step, and the protocol played back.
inline constexpr char MotionCaption[] = QT_TRANSLATE_NOOP("Texts", "Показывать движение");
inline constexpr char PlayProtocolCaption[] = QT_TRANSLATE_NOOP("Texts", "Воспроизвести");
inline constexpr char StopProtocolCaption[] = QT_TRANSLATE_NOOP("Texts", "Стоп");

// The motion saved as an animation: the last step or the whole protocol, by
// the file type chosen; the format by the name's extension.
inline constexpr char SaveAnimationCaption[] = QT_TRANSLATE_NOOP("Texts", "Сохранить анимацию…");
inline constexpr char SaveAnimationTitle[] = QT_TRANSLATE_NOOP("Texts", "Сохранить анимацию");
inline constexpr char GifLastStepFilter[] = QT_TRANSLATE_NOOP("Texts", "Анимация GIF, последний шаг (*.gif)");
inline constexpr char GifProtocolFilter[] = QT_TRANSLATE_NOOP("Texts", "Анимация GIF, весь протокол (*.gif)");
inline constexpr char WebpLastStepFilter[] =
    QT_TRANSLATE_NOOP("Texts", "Анимация WebP, последний шаг (*.webp)");
inline constexpr char WebpProtocolFilter[] =
    QT_TRANSLATE_NOOP("Texts", "Анимация WebP, весь протокол (*.webp)");
inline constexpr char SaveAnimationFailed[] =
    QT_TRANSLATE_NOOP("Texts", "Не удалось сохранить анимацию в файл «%1»: %2");  // file, reason
inline constexpr char AnimationFormatUnknown[] =
    QT_TRANSLATE_NOOP("Texts", "анимация сохраняется только в формате GIF (.gif) или WebP (.webp).");
inline constexpr char AnimationTooLong[] = QT_TRANSLATE_NOOP(
    "Texts",
    "в протоколе больше 300 состояний (%1), а анимация всего протокола держит не больше 300");  // states
inline constexpr char AnimationOutOfMemory[] = QT_TRANSLATE_NOOP("Texts", "не хватает памяти");
inline constexpr char AnimationProgress[] =
    QT_TRANSLATE_NOOP("Texts", "Кадр %1 из %2");  // frames written, frames in all
inline constexpr char AnimationCancel[] = QT_TRANSLATE_NOOP("Texts", "Отмена");

// What the picture draws on request, each item checkable in its menu (the О
// of "ОP" is Cyrillic, its P Latin).
inline constexpr char InvariantsCaption[] =
    QT_TRANSLATE_NOOP("Texts", "Неподвижные точки и инвариантные прямые");
inline constexpr char UnitSquareCaption[] = QT_TRANSLATE_NOOP("Texts", "Единичный квадрат и базис");
inline constexpr char HorizonCaption[] = QT_TRANSLATE_NOOP("Texts", "Горизонт");
inline constexpr char LabelsCaption[] = QT_TRANSLATE_NOOP("Texts", "Подписи: P, ОP, номера вершин");

// The picture menu's choice of the window's language.
inline constexpr char LanguageCaption[] = QT_TRANSLATE_NOOP("Texts", "Язык");

// The keyboard's way to a control's tooltip and context menu.
inline constexpr char ExplainCaption[] = QT_TRANSLATE_NOOP("Texts", "Пояснение");
inline constexpr char ContextMenuCaption[] = QT_TRANSLATE_NOOP("Texts", "Контекстное меню");

// What Shift+F1 explains of a control that has no tooltip of its own, or
// whose tooltip is only its name.
inline constexpr char ButtonFactorsExplained[] =
    QT_TRANSLATE_NOOP("Texts", "Множители: %1");  // the chain of factors
inline constexpr char ButtonPlanUnread[] =
    QT_TRANSLATE_NOOP("Texts", "Нажатие не выполнится: %1");  // the error's message
inline constexpr char GroupExplained[] = QT_TRANSLATE_NOOP(
    "Texts",
    "%1: выбран пункт «%2» (%3 из %4); стрелки выбирают другой пункт.");  // caption, item, number, count
inline constexpr char GroupLeftButton[] = QT_TRANSLATE_NOOP("Texts", "Левая кнопка: %1");
inline constexpr char GroupRightButton[] = QT_TRANSLATE_NOOP("Texts", "Правая кнопка: %1");
inline constexpr char GroupBothButtons[] = QT_TRANSLATE_NOOP("Texts", "Обе кнопки: %1");
inline constexpr char VertexFieldExplained[] = QT_TRANSLATE_NOOP(
    "Texts",
    "Вершина %1 из %2, сейчас в %3: зелёное кольцо на рисунке. Её берут отражение «Относ-но вершины» "
    "и поворот «Вокруг вершины». Стрелки вверх и вниз меняют номер.");  // number, count, point
inline constexpr char EdgeFieldExplained[] = QT_TRANSLATE_NOOP(
    "Texts",
    "Ребро %1 из %2, из вершины %3 в вершину %4: фиолетовое на рисунке. По нему идут перенос, масштаб и "
    "сдвиг «Вдоль ребра» и отражение «Относ-но ребра». Стрелки вверх и вниз меняют номер.");
inline constexpr char NoFigureField[] =
    QT_TRANSLATE_NOOP("Texts", "%1: фигура не загружена, номер 0.");  // the field's name
inline constexpr char AngleFieldExplained[] = QT_TRANSLATE_NOOP(
    "Texts",
    "Угол поворота %1° (от %2° до %3°, шаг %4°). Левая кнопка поворота поворачивает на него, правая — "
    "на противоположный.");
inline constexpr char PointFieldExplained[] = QT_TRANSLATE_NOOP(
    "Texts", "%1: %2. Точка P = %3: центр поворота «Вокруг т. P»; прямая ОP из (0, 0) через P — направление "
             "переноса, масштаба и сдвига «Вдоль ОP» и ось отражения «Относ-но  ОP».");  // name, text, P
inline constexpr char PointFieldUnread[] = QT_TRANSLATE_NOOP(
    "Texts", "%1: «%2» — не число; команды, которым нужна точка P, не выполнятся.");  // name, text
inline constexpr char BitBtn1Explained[] = QT_TRANSLATE_NOOP(
    "Texts",
    "Открыть (Ctrl+O): загрузить фигуру из текстового файла. Матрица станет единичной, протокол шагов "
    "начнётся заново.");
inline constexpr char BitBtn2Explained[] = QT_TRANSLATE_NOOP(
    "Texts",
    "Начальная: заменить матрицу единичной, красная фигура совпадёт с чёрной. Шаг можно отменить (Ctrl+Z).");
inline constexpr char BitBtn3Explained[] = QT_TRANSLATE_NOOP(
    "Texts", "Применить матрицу: заменить матрицу девятью числами полей. Если поле — не число, матрица не "
             "меняется, а поле обводится красной рамкой.");
inline constexpr char TableExplained[] = QT_TRANSLATE_NOOP(
    "Texts", "Координаты вершин: номер, X и Y загруженной фигуры (Xст, Yст) и преобразованной (Xнов, Yнов). "
             "Стрелки переходят по ячейкам.");

// Said to screen readers only, where the window shows no change or a change
// that the picture alone shows.
inline constexpr char NothingToUndo[] = QT_TRANSLATE_NOOP("Texts", "Нечего отменять");
inline constexpr char NothingToRedo[] = QT_TRANSLATE_NOOP("Texts", "Нечего повторять");
inline constexpr char MotionOn[] = QT_TRANSLATE_NOOP("Texts", "Движение включено");
inline constexpr char MotionOff[] = QT_TRANSLATE_NOOP("Texts", "Движение выключено");
inline constexpr char InvariantsOn[] = QT_TRANSLATE_NOOP("Texts", "Неподвижные точки показаны");
inline constexpr char InvariantsOff[] = QT_TRANSLATE_NOOP("Texts", "Неподвижные точки скрыты");
inline constexpr char UnitSquareOn[] = QT_TRANSLATE_NOOP("Texts", "Единичный квадрат показан");
inline constexpr char UnitSquareOff[] = QT_TRANSLATE_NOOP("Texts", "Единичный квадрат скрыт");
inline constexpr char HorizonOn[] = QT_TRANSLATE_NOOP("Texts", "Горизонт показан");
inline constexpr char HorizonOff[] = QT_TRANSLATE_NOOP("Texts", "Горизонт скрыт");
inline constexpr char LabelsOn[] = QT_TRANSLATE_NOOP("Texts", "Подписи показаны");
inline constexpr char LabelsOff[] = QT_TRANSLATE_NOOP("Texts", "Подписи скрыты");
inline constexpr char MatrixCopied[] = QT_TRANSLATE_NOOP("Texts", "Матрица скопирована");
inline constexpr char MatrixLatexCopied[] = QT_TRANSLATE_NOOP("Texts", "Матрица для LaTeX скопирована");
inline constexpr char PictureCopied[] = QT_TRANSLATE_NOOP("Texts", "Рисунок скопирован");
inline constexpr char ProtocolLatexCopied[] = QT_TRANSLATE_NOOP("Texts", "Протокол для LaTeX скопирован");

}  // namespace Texts
