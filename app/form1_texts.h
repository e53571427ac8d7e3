#pragma once

// The window's own texts, exactly as the learner sees them: captions, then the
// names and tooltips that assistive technology reads. Several mix
// Cyrillic and Latin letters that look alike (the О of "Вдоль ОY" is Cyrillic,
// its Y Latin); they are kept here byte for byte.
namespace Texts {

inline constexpr char FormCaption[] = "Лабор. работа 4. Автор - Зенобар";
inline constexpr char Label1Caption[] = "Координаты вершин";
inline constexpr char BitBtn1Caption[] = "Открыть";
inline constexpr char BitBtn2Caption[] = "Начальная";
inline constexpr char BitBtn3Caption[] = "Применить матрицу";
inline constexpr char RadioGroup1Caption[] = "Перенос фигуры";
inline constexpr char RadioGroup2Caption[] = "Изменение масштаба";
inline constexpr char RadioGroup3Caption[] = "Сдвиг фигуры";
inline constexpr char RadioGroup4Caption[] = "Отображение";
inline constexpr char RadioGroup5Caption[] = "Поворот";
inline constexpr char AlongX[] = "Вдоль ОХ";
inline constexpr char AlongY[] = "Вдоль ОY";
inline constexpr char AlongOP[] = "Вдоль ОP";
inline constexpr char AlongEdge[] = "Вдоль ребра";
inline constexpr char MirrorX[] = "Относ-но ОХ";
inline constexpr char MirrorVertex[] = "Относ-но вершины";
inline constexpr char MirrorOP[] = "Относ-но  ОP";
inline constexpr char MirrorEdge[] = "Относ-но ребра";
inline constexpr char AroundOrigin[] = "Вокруг (0,0)";
inline constexpr char AroundP[] = "Вокруг т. P";
inline constexpr char AroundVertex[] = "Вокруг вершины";
inline constexpr char GroupBox1Caption[] = "Координаты точки Р";
inline constexpr char Label2Caption[] = "X=";
inline constexpr char Label4Caption[] = "Y=";
inline constexpr char Label3Caption[] = "Вершина";
inline constexpr char Label5Caption[] = "Ребро";
inline constexpr char Label6Caption[] = "Угол пов.";
inline constexpr char OpenDialogFilter[] = "Текстовые файлы|*.txt|Все файлы|*.*";
inline constexpr char HeaderNumber[] = " №";
inline constexpr char HeaderXSource[] = " Xст";
inline constexpr char HeaderYSource[] = " Yст";
inline constexpr char HeaderXCurrent[] = " Xнов";
inline constexpr char HeaderYCurrent[] = " Yнов";

// Accessible names, for the keyboard and screen readers; the arrow buttons,
// which have no caption, show theirs as tooltips too.
inline constexpr char PaintBox1Name[] = "Рисунок фигуры";
inline constexpr char Panel1Name[] = "Матрица и координаты";
inline constexpr char VName[] = "Преобразования";
inline constexpr char MatrixFieldName[] = "Матрица, строка %1, столбец %2";  // row, column
inline constexpr char Edit1Name[] = "Точка P, X";
inline constexpr char Edit2Name[] = "Точка P, Y";
inline constexpr char BitBtn4Name[] = "Перенос: шаг −0.2";
inline constexpr char BitBtn5Name[] = "Перенос: шаг +0.2";
inline constexpr char BitBtn6Name[] = "Масштаб: множитель 0.8";
inline constexpr char BitBtn7Name[] = "Масштаб: множитель 1.25";
inline constexpr char BitBtn8Name[] = "Сдвиг: шаг −0.1";
inline constexpr char BitBtn9Name[] = "Сдвиг: шаг +0.1";
// The two reflection buttons do the same, which their descriptions say.
inline constexpr char BitBtn10Name[] = "Отображение, левая кнопка";
inline constexpr char BitBtn11Name[] = "Отображение, правая кнопка";
inline constexpr char BitBtn10Description[] = "Делает то же, что и правая кнопка";
inline constexpr char BitBtn11Description[] = "Делает то же, что и левая кнопка";
inline constexpr char BitBtn12Name[] = "Поворот: на угол против часовой стрелки";
inline constexpr char BitBtn13Name[] = "Поворот: на угол по часовой стрелке";
inline constexpr char SE1UpName[] = "Следующая вершина";
inline constexpr char SE1DownName[] = "Предыдущая вершина";
inline constexpr char SE2UpName[] = "Следующее ребро";
inline constexpr char SE2DownName[] = "Предыдущее ребро";
inline constexpr char SE3UpName[] = "Угол больше на 5";
inline constexpr char SE3DownName[] = "Угол меньше на 5";
// Said with a spin field's value when a step ends at a limit or stays there.
inline constexpr char FirstValue[] = "первая";
inline constexpr char LastValue[] = "последняя";
// A number's exact value, as a matrix field's or a cell's description.
inline constexpr char ExactValue[] = "точное значение %1";
// A table cell as a screen reader names it: Orca says the column's header
// itself as the column changes, so the name does not repeat it.
inline constexpr char CellName[] = "Вершина %1: %2";  // vertex number, text shown
// The cell as Shift+F1 explains it, where nothing says the column.
inline constexpr char CellExplained[] = "Вершина %1, %2: %3";  // vertex number, column header, text shown

// The accessible description of a matrix field that "Применить матрицу"
// could not read, shown with a red frame until the field is edited.
inline constexpr char NotANumber[] = "не число";

// The context menus of the picture and the matrix fields, and the save dialog.
inline constexpr char SavePictureCaption[] = "Сохранить рисунок…";
inline constexpr char CopyPictureCaption[] = "Копировать рисунок";
inline constexpr char CopyMatrixCaption[] = "Копировать матрицу";
inline constexpr char CopyMatrixLatexCaption[] = "Копировать матрицу для LaTeX";
inline constexpr char SavePictureTitle[] = "Сохранить рисунок";
inline constexpr char PngFilter[] = "Рисунок PNG (*.png)";
inline constexpr char SvgFilter[] = "Рисунок SVG (*.svg)";
inline constexpr char SavePictureFailed[] = "Не удалось сохранить рисунок в файл «%1»: %2";  // file, reason
// Why a picture was not saved: the name's extension names no format, or the
// name is already taken by something that is not a plain file.
inline constexpr char PictureFormatUnknown[] =
    "рисунок сохраняется только в формате PNG (.png) или SVG (.svg).";
inline constexpr char TargetIsFolder[] = "это папка, а не файл";
inline constexpr char TargetIsDevice[] = "это устройство, а не обычный файл";
inline constexpr char TargetIsPipe[] = "это именованный канал, а не обычный файл";
inline constexpr char TargetIsSocket[] = "это сокет, а не обычный файл";
inline constexpr char TargetIsSpecial[] = "это не обычный файл";

// Undo, redo and the protocol of steps.
inline constexpr char UndoCaption[] = "Отменить";
inline constexpr char RedoCaption[] = "Повторить";
inline constexpr char ProtocolCaption[] = "Протокол…";
inline constexpr char ProtocolTitle[] = "Протокол";
inline constexpr char ProtocolListName[] = "Шаги";
inline constexpr char CopyProtocolLatexCaption[] = "Копировать протокол для LaTeX";
inline constexpr char SaveProtocolCaption[] = "Сохранить протокол…";
inline constexpr char SaveProtocolTitle[] = "Сохранить протокол";
inline constexpr char LatexFilter[] = "Протокол LaTeX (*.tex)";
inline constexpr char MarkdownFilter[] = "Протокол Markdown (*.md)";
inline constexpr char SaveProtocolFailed[] = "Не удалось сохранить протокол в файл «%1»: %2";  // file, reason
inline constexpr char ProtocolExtensionRefused[] = "имя файла должно кончаться на .tex или .md";

// The motion of a step, and the protocol played back.
inline constexpr char MotionCaption[] = "Показывать движение";
inline constexpr char PlayProtocolCaption[] = "Воспроизвести";
inline constexpr char StopProtocolCaption[] = "Стоп";

// What the picture draws on request, each item checkable in its menu (the О
// of "ОP" is Cyrillic, its P Latin).
inline constexpr char InvariantsCaption[] = "Неподвижные точки и инвариантные прямые";
inline constexpr char UnitSquareCaption[] = "Единичный квадрат и базис";
inline constexpr char HorizonCaption[] = "Горизонт";
inline constexpr char LabelsCaption[] = "Подписи: P, ОP, номера вершин";

// The keyboard's way to a control's tooltip and context menu.
inline constexpr char ExplainCaption[] = "Пояснение";
inline constexpr char ContextMenuCaption[] = "Контекстное меню";

// What Shift+F1 explains of a control that has no tooltip of its own, or
// whose tooltip is only its name.
inline constexpr char ButtonFactorsExplained[] = "Множители: %1";        // the chain of factors
inline constexpr char ButtonPlanUnread[] = "Нажатие не выполнится: %1";  // the error's message
inline constexpr char GroupExplained[] =
    "%1: выбран пункт «%2» (%3 из %4); стрелки выбирают другой пункт.";  // caption, item, number, count
inline constexpr char GroupLeftButton[] = "Левая кнопка: %1";
inline constexpr char GroupRightButton[] = "Правая кнопка: %1";
inline constexpr char GroupBothButtons[] = "Обе кнопки: %1";
inline constexpr char VertexFieldExplained[] =
    "Вершина %1 из %2, сейчас в %3: зелёное кольцо на рисунке. Её берут отражение «Относ-но вершины» "
    "и поворот «Вокруг вершины». Стрелки вверх и вниз меняют номер.";  // number, count, point
inline constexpr char EdgeFieldExplained[] =
    "Ребро %1 из %2, из вершины %3 в вершину %4: фиолетовое на рисунке. По нему идут перенос, масштаб и "
    "сдвиг «Вдоль ребра» и отражение «Относ-но ребра». Стрелки вверх и вниз меняют номер.";
inline constexpr char NoFigureField[] = "%1: фигура не загружена, номер 0.";  // the field's name
inline constexpr char AngleFieldExplained[] =
    "Угол поворота %1° (от %2° до %3°, шаг %4°). Левая кнопка поворота поворачивает на него, правая — "
    "на противоположный.";
inline constexpr char PointFieldExplained[] =
    "%1: %2. Точка P = %3: центр поворота «Вокруг т. P»; прямая ОP из (0, 0) через P — направление "
    "переноса, масштаба и сдвига «Вдоль ОP» и ось отражения «Относ-но  ОP».";  // name, text, P
inline constexpr char PointFieldUnread[] =
    "%1: «%2» — не число; команды, которым нужна точка P, не выполнятся.";  // name, text
inline constexpr char BitBtn1Explained[] =
    "Открыть (Ctrl+O): загрузить фигуру из текстового файла. Матрица станет единичной, протокол шагов "
    "начнётся заново.";
inline constexpr char BitBtn2Explained[] =
    "Начальная: заменить матрицу единичной, красная фигура совпадёт с чёрной. Шаг можно отменить (Ctrl+Z).";
inline constexpr char BitBtn3Explained[] =
    "Применить матрицу: заменить матрицу девятью числами полей. Если поле — не число, матрица не "
    "меняется, а поле обводится красной рамкой.";
inline constexpr char TableExplained[] =
    "Координаты вершин: номер, X и Y загруженной фигуры (Xст, Yст) и преобразованной (Xнов, Yнов). "
    "Стрелки переходят по ячейкам.";

// Said to screen readers only, where the window shows no change or a change
// that the picture alone shows.
inline constexpr char NothingToUndo[] = "Нечего отменять";
inline constexpr char NothingToRedo[] = "Нечего повторять";
inline constexpr char MotionOn[] = "Движение включено";
inline constexpr char MotionOff[] = "Движение выключено";
inline constexpr char InvariantsOn[] = "Неподвижные точки показаны";
inline constexpr char InvariantsOff[] = "Неподвижные точки скрыты";
inline constexpr char UnitSquareOn[] = "Единичный квадрат показан";
inline constexpr char UnitSquareOff[] = "Единичный квадрат скрыт";
inline constexpr char HorizonOn[] = "Горизонт показан";
inline constexpr char HorizonOff[] = "Горизонт скрыт";
inline constexpr char LabelsOn[] = "Подписи показаны";
inline constexpr char LabelsOff[] = "Подписи скрыты";
inline constexpr char MatrixCopied[] = "Матрица скопирована";
inline constexpr char MatrixLatexCopied[] = "Матрица для LaTeX скопирована";
inline constexpr char PictureCopied[] = "Рисунок скопирован";
inline constexpr char ProtocolLatexCopied[] = "Протокол для LaTeX скопирован";

}  // namespace Texts
