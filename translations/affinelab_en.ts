<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Texts</name>
    <message>
        <source>Лабор. работа 4. Автор - Зенобар</source>
        <translation>Lab. work 4. Author - Zenobar</translation>
    </message>
    <message>
        <source>Координаты вершин</source>
        <translation>Vertex coordinates</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Начальная</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Применить матрицу</source>
        <translation>Apply matrix</translation>
    </message>
    <message>
        <source>Перенос фигуры</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Изменение масштаба</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Сдвиг фигуры</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Отображение</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Поворот</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Вдоль ОХ</source>
        <translation>Along OX</translation>
    </message>
    <message>
        <source>Вдоль ОY</source>
        <translation>Along OY</translation>
    </message>
    <message>
        <source>Вдоль ОP</source>
        <translation>Along OP</translation>
    </message>
    <message>
        <source>Вдоль ребра</source>
        <translation>Along the edge</translation>
    </message>
    <message>
        <source>Относ-но ОХ</source>
        <translation>In OX</translation>
    </message>
    <message>
        <source>Относ-но вершины</source>
        <translation>In the vertex</translation>
    </message>
    <message>
        <source>Относ-но  ОP</source>
        <translation>In OP</translation>
    </message>
    <message>
        <source>Относ-но ребра</source>
        <translation>In the edge</translation>
    </message>
    <message>
        <source>Вокруг (0,0)</source>
        <translation>About (0,0)</translation>
    </message>
    <message>
        <source>Вокруг т. P</source>
        <translation>About P</translation>
    </message>
    <message>
        <source>Вокруг вершины</source>
        <translation>About the vertex</translation>
    </message>
    <message>
        <source>Координаты точки Р</source>
        <translation>Coordinates of P</translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>Y=</source>
        <translation>Y=</translation>
    </message>
    <message>
        <source>Вершина</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>Ребро</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Угол пов.</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Текстовые файлы|*.txt|Все файлы|*.*</source>
        <translation>Text files|*.txt|All files|*.*</translation>
    </message>
    <message>
        <source> №</source>
        <translation> No</translation>
    </message>
    <message>
        <source> Xст</source>
        <translation> X old</translation>
    </message>
    <message>
        <source> Yст</source>
        <translation> Y old</translation>
    </message>
    <message>
        <source> Xнов</source>
        <translation> X new</translation>
    </message>
    <message>
        <source> Yнов</source>
        <translation> Y new</translation>
    </message>
    <message>
        <source>Рисунок фигуры</source>
        <translation>Picture of the figure</translation>
    </message>
    <message>
        <source>Матрица и координаты</source>
        <translation>Matrix and coordinates</translation>
    </message>
    <message>
        <source>Преобразования</source>
        <translation>Transformations</translation>
    </message>
    <message>
        <source>Матрица, строка %1, столбец %2</source>
        <translation>Matrix, row %1, column %2</translation>
    </message>
    <message>
        <source>Точка P, X</source>
        <translation>Point P, X</translation>
    </message>
    <message>
        <source>Точка P, Y</source>
        <translation>Point P, Y</translation>
    </message>
    <message>
        <source>Перенос: шаг −0.2</source>
        <translation>Translation: step −0.2</translation>
    </message>
    <message>
        <source>Перенос: шаг +0.2</source>
        <translation>Translation: step +0.2</translation>
    </message>
    <message>
        <source>Масштаб: множитель 0.8</source>
        <translation>Scaling: factor 0.8</translation>
    </message>
    <message>
        <source>Масштаб: множитель 1.25</source>
        <translation>Scaling: factor 1.25</translation>
    </message>
    <message>
        <source>Сдвиг: шаг −0.1</source>
        <translation>Shear: step −0.1</translation>
    </message>
    <message>
        <source>Сдвиг: шаг +0.1</source>
        <translation>Shear: step +0.1</translation>
    </message>
    <message>
        <source>Отображение, левая кнопка</source>
        <translation>Reflection, left button</translation>
    </message>
    <message>
        <source>Отображение, правая кнопка</source>
        <translation>Reflection, right button</translation>
    </message>
    <message>
        <source>Делает то же, что и правая кнопка</source>
        <translation>Does the same as the right button</translation>
    </message>
    <message>
        <source>Делает то же, что и левая кнопка</source>
        <translation>Does the same as the left button</translation>
    </message>
    <message>
        <source>Поворот: на угол против часовой стрелки</source>
        <translation>Rotation: by the angle anticlockwise</translation>
    </message>
    <message>
        <source>Поворот: на угол по часовой стрелке</source>
        <translation>Rotation: by the angle clockwise</translation>
    </message>
    <message>
        <source>Следующая вершина</source>
        <translation>Next vertex</translation>
    </message>
    <message>
        <source>Предыдущая вершина</source>
        <translation>Previous vertex</translation>
    </message>
    <message>
        <source>Следующее ребро</source>
        <translation>Next edge</translation>
    </message>
    <message>
        <source>Предыдущее ребро</source>
        <translation>Previous edge</translation>
    </message>
    <message>
        <source>Угол больше на 5</source>
        <translation>Angle 5 more</translation>
    </message>
    <message>
        <source>Угол меньше на 5</source>
        <translation>Angle 5 less</translation>
    </message>
    <message>
        <source>точное значение %1</source>
        <translation>exact value %1</translation>
    </message>
    <message>
        <source>Вершина %1, %2: %3</source>
        <translation>Vertex %1, %2: %3</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Копировать матрицу</source>
        <translation>Copy matrix</translation>
    </message>
    <message>
        <source>Копировать матрицу для LaTeX</source>
        <translation>Copy matrix for LaTeX</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл «%1»: %2</source>
        <translation>Could not save the picture to the file “%1”: %2</translation>
    </message>
    <message>
        <source>рисунок сохраняется только в формате PNG (.png) или SVG (.svg)</source>
        <translation>a picture is saved only as PNG (.png) or SVG (.svg)</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл</source>
        <translation>it is a device, not a plain file</translation>
    </message>
    <message>
        <source>это именованный канал, а не обычный файл</source>
        <translation>it is a named pipe, not a plain file</translation>
    </message>
    <message>
        <source>это сокет, а не обычный файл</source>
        <translation>it is a socket, not a plain file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a plain file</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Протокол…</source>
        <translation>Protocol…</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Шаги</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Копировать протокол для LaTeX</source>
        <translation>Copy protocol for LaTeX</translation>
    </message>
    <message>
        <source>Сохранить протокол…</source>
        <translation>Save protocol…</translation>
    </message>
    <message>
        <source>Сохранить протокол</source>
        <translation>Save protocol</translation>
    </message>
    <message>
        <source>Протокол LaTeX (*.tex)</source>
        <translation>LaTeX protocol (*.tex)</translation>
    </message>
    <message>
        <source>Протокол Markdown (*.md)</source>
        <translation>Markdown protocol (*.md)</translation>
    </message>
    <message>
        <source>Не удалось сохранить протокол в файл «%1»: %2</source>
        <translation>Could not save the protocol to the file “%1”: %2</translation>
    </message>
    <message>
        <source>имя файла должно кончаться на .tex или .md</source>
        <translation>the file name must end in .tex or .md</translation>
    </message>
    <message>
        <source>Показывать движение</source>
        <translation>Show motion</translation>
    </message>
    <message>
        <source>Воспроизвести</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Неподвижные точки и инвариантные прямые</source>
        <translation>Fixed points and invariant lines</translation>
    </message>
    <message>
        <source>Единичный квадрат и базис</source>
        <translation>Unit square and basis</translation>
    </message>
    <message>
        <source>Горизонт</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Подписи: P, ОP, номера вершин</source>
        <translation>Labels: P, OP, vertex numbers</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Пояснение</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Контекстное меню</source>
        <translation>Context menu</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Окно показывает загруженную фигуру (чёрным) и преобразованную (красным), текущее ребро (фиолетовым), текущую вершину (зелёным кольцом) и оси координат (синим). Справа — таблица вершин: « Xст», « Yст» — координаты, как загружены, « Xнов», « Yнов» — после преобразования; под ней — накопленная матрица.</source>
        <translation>The window shows the loaded figure (in black) and the transformed one (in red), the current edge (in purple), the current vertex (a green ring) and the coordinate axes (in blue). On the right is the table of vertices: “ X old”, “ Y old” are the coordinates as loaded, “ X new”, “ Y new” after the transformation; below it is the accumulated matrix.</translation>
    </message>
    <message>
        <source>КОМАНДЫ
Выберите в группе, относительно чего преобразовать фигуру, и нажмите левую или правую стрелку под группой. Каждое нажатие умножает накопленную матрицу справа на матрицы команды.
• «Перенос фигуры» на 0.2: левая стрелка −0.2, правая +0.2. «Вдоль ОХ», «Вдоль ОY» — вдоль оси; «Вдоль ОP» — вдоль прямой от начала координат к точке P (правая стрелка — в сторону P); «Вдоль ребра» — вдоль текущего ребра (правая стрелка — от его первой вершины ко второй).
• «Изменение масштаба»: множитель 0.8 (левая стрелка) или 1.25 (правая). «Вдоль ОХ» умножает x (ось OY на месте), «Вдоль ОY» — y (ось OX на месте), «Вдоль ОP» — составляющую вдоль OP (на месте прямая через начало координат поперёк OP), «Вдоль ребра» — составляющую вдоль ребра (на месте первая вершина ребра и прямая через неё поперёк ребра).
• «Сдвиг фигуры» с шагом −0.1 (левая стрелка) или +0.1 (правая) = s. «Вдоль ОХ»: x&apos; = x + s·y; «Вдоль ОY»: y&apos; = y + s·x; «Вдоль ОP» и «Вдоль ребра» — вдоль прямой OP или прямой ребра, точки которой остаются на месте.
• «Отображение»: обе стрелки делают одно и то же. «Относ-но ОХ» меняет знак x (зеркало в оси OY); «Относ-но вершины» — поворот на 180° вокруг текущей вершины; «Относ-но  ОP» — зеркало в прямой OP (при P = (0, 0) ничего не делает); «Относ-но ребра» — зеркало в прямой ребра.
• «Поворот» на угол из поля «Угол пов.», в градусах: левая стрелка — против часовой стрелки, правая — по часовой (при отрицательном угле наоборот); «Вокруг (0,0)», «Вокруг т. P» или «Вокруг вершины» — текущей.
«Координаты точки Р»: X и Y точки P. «Вершина» и «Ребро» — номера текущей вершины и текущего ребра; «Угол пов.» — от −95 до 120 с шагом 5.</source>
        <translation>COMMANDS
Choose in a group what to transform the figure relative to, and press the left or the right arrow below the group. Each press multiplies the accumulated matrix on the right by the command&apos;s matrices.
• “Translation” by 0.2: the left arrow −0.2, the right one +0.2. “Along OX”, “Along OY”: along the axis; “Along OP”: along the line from the origin to the point P (the right arrow towards P); “Along the edge”: along the current edge (the right arrow from its first vertex to its second).
• “Scaling”: the factor 0.8 (left arrow) or 1.25 (right arrow). “Along OX” multiplies x (the axis OY stays in place), “Along OY” multiplies y (the axis OX stays in place), “Along OP” the component along OP (the line through the origin across OP stays in place), “Along the edge” the component along the edge (the edge&apos;s first vertex and the line through it across the edge stay in place).
• “Shear” with the step −0.1 (left arrow) or +0.1 (right arrow) = s. “Along OX”: x&apos; = x + s·y; “Along OY”: y&apos; = y + s·x; “Along OP” and “Along the edge”: along the line OP or the edge&apos;s line, whose points stay in place.
• “Reflection”: both arrows do the same. “In OX” changes the sign of x (the mirror is the axis OY); “In the vertex” is the rotation by 180° about the current vertex; “In OP” mirrors in the line OP (it does nothing when P = (0, 0)); “In the edge” mirrors in the edge&apos;s line.
• “Rotation” by the angle of the field “Angle”, in degrees: the left arrow anticlockwise, the right one clockwise (the other way round for a negative angle); “About (0,0)”, “About P” or “About the vertex”, the current one.
“Coordinates of P”: X and Y of the point P. “Vertex” and “Edge” are the numbers of the current vertex and the current edge; “Angle” goes from −95 to 120 in steps of 5.</translation>
    </message>
    <message>
        <source>МАТРИЦА
Точки — строки: p&apos; = p × M, где p = [x y 1]; поэтому перенос стоит в нижней строке матрицы, а команда X умножает матрицу справа: M := M × X. Числа в полях и в таблице показаны с двумя знаками после точки и не более чем двумя значащими цифрами (1.25 — как 1.30, 1234.5 — как 1.2E3); точное значение — в подсказке поля или ячейки. Введите девять чисел в поля и нажмите «Применить матрицу»: она заменит накопленную. Если в поле не число, ничего не меняется, а такое поле обводится красным, пока его не исправят. «Начальная» возвращает единичную матрицу. Десятичный разделитель — всегда точка.</source>
        <translation>MATRIX
Points are rows: p&apos; = p × M, where p = [x y 1]; so the translation stands in the matrix&apos;s bottom row, and a command X multiplies the matrix on the right: M := M × X. The numbers in the fields and in the table are shown with two digits after the point and at most two significant digits (1.25 as 1.30, 1234.5 as 1.2E3); the exact value is in the field&apos;s or the cell&apos;s tooltip. Type nine numbers into the fields and press “Apply matrix”: it replaces the accumulated one. If a field holds no number, nothing changes, and that field is framed in red until it is corrected. “Identity” brings back the identity matrix. The decimal separator is always the point.</translation>
    </message>
    <message>
        <source>ФАЙЛ ФИГУРЫ
Простой текст: число вершин, затем по строке на вершину — её X и Y, затем число рёбер и по строке на ребро — номера двух его вершин, считая с 1. Всё, что в строке после чисел, не читается, поэтому к числу можно приписать слово. Квадрат:

    4  вершины
    0 0
    2 0
    2 2
    0 2
    4  ребра
    1 2
    2 3
    3 4
    4 1

Десятичный разделитель — точка; строки кончаются LF или CR LF. Сохраняйте файл как простой текст без метки порядка байтов (BOM) в начале: файл с ней не читается. При запуске читается House.txt из текущей папки или файл, названный в командной строке; «Открыть» или файл, перетащенный на окно, загружает другую фигуру.</source>
        <translation>FIGURE FILE
Plain text: the vertex count, then a line per vertex with its X and Y, then the edge count and a line per edge with the numbers of its two vertices, counted from 1. Whatever follows the numbers on a line is not read, so a word may follow a number. A square:

    4  vertices
    0 0
    2 0
    2 2
    0 2
    4  edges
    1 2
    2 3
    3 4
    4 1

The decimal separator is the point; lines end in LF or CR LF. Save the file as plain text without a byte order mark (BOM) at its start: a file with one is not read. At start-up House.txt of the current folder is read, or the file named on the command line; “Open” or a file dropped onto the window loads another figure.</translation>
    </message>
    <message>
        <source>КЛАВИШИ И МЕНЮ</source>
        <translation>KEYS AND MENUS</translation>
    </message>
    <message>
        <source>Tab и Shift+Tab — к следующему и предыдущему элементу окна, последним — к рисунку; Enter или пробел нажимают кнопку; клавиши со стрелками выбирают пункт в группе; стрелки вверх и вниз меняют число в полях «Вершина», «Ребро» и «Угол пов.»; F1 открывает эту справку, Escape закрывает её.
Shift+F1 показывает подсказку элемента, на котором фокус (поля матрицы, текущей ячейки таблицы, рисунка, кнопки со стрелкой), в отдельном окне; Escape закрывает его. Shift+F10 или клавиша контекстного меню открывает меню этого элемента, как правая кнопка мыши. После каждого шага, отмены и повтора программа чтения с экрана произносит, что делает новая матрица.</source>
        <translation>Tab and Shift+Tab go to the next and the previous control of the window, the picture last; Enter or Space presses a button; the arrow keys choose an item in a group; the up and down arrows change the number in the fields “Vertex”, “Edge” and “Angle”; F1 opens this help, Escape closes it.
Shift+F1 shows the tooltip of the control with the focus (a matrix field, the table&apos;s current cell, the picture, an arrow button) in a window of its own; Escape closes it. Shift+F10 or the context menu key opens that control&apos;s menu, as the right mouse button does. After every step, undo and redo a screen reader says what the new matrix does.</translation>
    </message>
    <message>
        <source>«%1» — %2, %3</source>
        <translation>“%1”: %2, %3</translation>
    </message>
    <message>
        <source>«%1» — %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Меню поля ввода (правая кнопка мыши) содержит также обычные пункты правки: отменить, повторить, вырезать, копировать, вставить, удалить, выделить всё.</source>
        <translation>The menu of an input field (right mouse button) also holds the usual editing items: undo, redo, cut, copy, paste, delete, select all.</translation>
    </message>
    <message>
        <source>как кнопка «Открыть»</source>
        <translation>as the button “Open”</translation>
    </message>
    <message>
        <source>в меню рисунка (правая кнопка мыши на рисунке)</source>
        <translation>in the picture&apos;s menu (right mouse button on the picture)</translation>
    </message>
    <message>
        <source>в меню поля матрицы (правая кнопка мыши на поле)</source>
        <translation>in a matrix field&apos;s menu (right mouse button on the field)</translation>
    </message>
    <message>
        <source>в любом месте окна и в меню рисунка</source>
        <translation>anywhere in the window and in the picture&apos;s menu</translation>
    </message>
    <message>
        <source>кнопка в этом окне и пункт меню рисунка</source>
        <translation>a button in this window and an item of the picture&apos;s menu</translation>
    </message>
    <message>
        <source>для элемента окна, на котором фокус</source>
        <translation>for the control with the focus</translation>
    </message>
    <message>
        <source>кнопка в окне «Протокол»</source>
        <translation>a button in the window “Protocol”</translation>
    </message>
    <message>
        <source>ФАЙЛЫ
Программа ничего не запоминает между запусками и пишет на диск только то, что вы сохраните: рисунок командой «Сохранить рисунок…» — в формате PNG или SVG, и протокол командой «Сохранить протокол…» — в формате LaTeX или Markdown, в файл, выбранный в окне сохранения. Это окно открывается в папке, куда сохранялось в последний раз за этот запуск, иначе в папке «Изображения», иначе в домашней папке, и никогда в папке, куда писать нельзя. Фигуры только читаются.</source>
        <translation>FILES
The program remembers nothing between runs and writes to disk only what you save: the picture with “Save picture…”, as PNG or SVG, and the protocol with “Save protocol…”, as LaTeX or Markdown, into the file chosen in the save dialog. That dialog opens in the folder saved to last in this run, otherwise in the folder “Pictures”, otherwise in the home folder, and never in a folder that cannot be written to. Figures are only read.</translation>
    </message>
    <message>
        <source>affinelab %1
Учебная программа: аффинные преобразования плоской фигуры в однородных координатах.

Распространяется по лицензии MIT:

</source>
        <translation>affinelab %1
A teaching program: affine transformations of a plane figure in homogeneous coordinates.

Distributed under the MIT licence:

</translation>
    </message>
</context>
</TS>
