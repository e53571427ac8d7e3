<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Task</name>
    <message>
        <source>ничего</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>перенос</source>
        <translation>translation</translation>
    </message>
    <message>
        <source>поворот</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>отражение</source>
        <translation>reflection</translation>
    </message>
    <message>
        <source>масштаб</source>
        <translation>scaling</translation>
    </message>
    <message>
        <source>сдвиг</source>
        <translation>shear</translation>
    </message>
    <message>
        <source>проективное преобразование</source>
        <translation>projective transformation</translation>
    </message>
    <message>
        <source>аффинное преобразование</source>
        <translation>affine transformation</translation>
    </message>
    <message>
        <source>Порядок умножения: те же шаги в обратном порядке дают цель</source>
        <translation>Order of multiplication: the same steps in the opposite order give the target</translation>
    </message>
    <message>
        <source>Матрица записана для столбцов: здесь точки — строки, p&apos; = p × M, и цель даёт транспонированная</source>
        <translation>The matrix is written for columns: here points are rows, p&apos; = p × M, and the transpose gives the target</translation>
    </message>
    <message>
        <source>Фигура зеркальна цели: осталось отражение</source>
        <translation>The figure is a mirror image of the target: a reflection is left</translation>
    </message>
    <message>
        <source>Осталось только: %1</source>
        <translation>Only this is left: %1</translation>
    </message>
    <message>
        <source>Цель не достигнута</source>
        <translation>Target not reached</translation>
    </message>
    <message numerus="yes">
        <source>%n шагов</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Цель достигнута за %n шагов</source>
        <translation>
            <numerusform>Target reached in %n step</numerusform>
            <numerusform>Target reached in %n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>из вырожденного положения цель не достичь: нажмите «Сначала»</source>
        <translation>the target cannot be reached from a degenerate state: press “Start over”</translation>
    </message>
    <message>
        <source>осталось: %1</source>
        <translation>left: %1</translation>
    </message>
</context>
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
        <source> №</source>
        <translation>No</translation>
    </message>
    <message>
        <source> Xст</source>
        <translation>X&#x200a;old</translation>
    </message>
    <message>
        <source> Yст</source>
        <translation>Y&#x200a;old</translation>
    </message>
    <message>
        <source> Xнов</source>
        <translation>X&#x200a;new</translation>
    </message>
    <message>
        <source> Yнов</source>
        <translation>Y&#x200a;new</translation>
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
        <translation>The window shows the loaded figure (in black) and the transformed one (in red), the current edge (in purple), the current vertex (a green ring) and the coordinate axes (in blue). On the right is the table of vertices: “X&#x200a;old”, “Y&#x200a;old” are the coordinates as loaded, “X&#x200a;new”, “Y&#x200a;new” after the transformation; below it is the accumulated matrix.</translation>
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
        <source>affinelab %1
Учебная программа: аффинные преобразования плоской фигуры в однородных координатах.

Распространяется по лицензии MIT:

</source>
        <translation>affinelab %1
A teaching program: affine transformations of a plane figure in homogeneous coordinates.

Distributed under the MIT licence:

</translation>
    </message>
    <message>
        <source>рисунок сохраняется только в формате PNG (.png) или SVG (.svg).</source>
        <translation>a picture is saved only as PNG (.png) or SVG (.svg).</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>В таблице хранится только строка заголовков</source>
        <translation>The table keeps only its header row</translation>
    </message>
    <message>
        <source>первая</source>
        <translation>first</translation>
    </message>
    <message>
        <source>последняя</source>
        <translation>last</translation>
    </message>
    <message>
        <source>Вершина %1: %2</source>
        <translation>Vertex %1: %2</translation>
    </message>
    <message>
        <source>Множители: %1</source>
        <translation>Factors: %1</translation>
    </message>
    <message>
        <source>Нажатие не выполнится: %1</source>
        <translation>The press will not be carried out: %1</translation>
    </message>
    <message>
        <source>%1: выбран пункт «%2» (%3 из %4); стрелки выбирают другой пункт.</source>
        <translation>%1: the item “%2” is chosen (%3 of %4); the arrows choose another item.</translation>
    </message>
    <message>
        <source>Левая кнопка: %1</source>
        <translation>Left button: %1</translation>
    </message>
    <message>
        <source>Правая кнопка: %1</source>
        <translation>Right button: %1</translation>
    </message>
    <message>
        <source>Обе кнопки: %1</source>
        <translation>Both buttons: %1</translation>
    </message>
    <message>
        <source>Вершина %1 из %2, сейчас в %3: зелёное кольцо на рисунке. Её берут отражение «Относ-но вершины» и поворот «Вокруг вершины». Стрелки вверх и вниз меняют номер.</source>
        <translation>Vertex %1 of %2, now at %3: the green ring in the picture. The reflection “In the vertex” and the rotation “About the vertex” take it. The up and down arrows change the number.</translation>
    </message>
    <message>
        <source>Ребро %1 из %2, из вершины %3 в вершину %4: фиолетовое на рисунке. По нему идут перенос, масштаб и сдвиг «Вдоль ребра» и отражение «Относ-но ребра». Стрелки вверх и вниз меняют номер.</source>
        <translation>Edge %1 of %2, from vertex %3 to vertex %4: purple in the picture. The translation, scaling and shear “Along the edge” and the reflection “In the edge” follow it. The up and down arrows change the number.</translation>
    </message>
    <message>
        <source>%1: фигура не загружена, номер 0.</source>
        <translation>%1: no figure is loaded, the number is 0.</translation>
    </message>
    <message>
        <source>Угол поворота %1° (от %2° до %3°, шаг %4°). Левая кнопка поворота поворачивает на него, правая — на противоположный.</source>
        <translation>Rotation angle %1° (from %2° to %3°, in steps of %4°). The left rotation button turns by it, the right one by its opposite.</translation>
    </message>
    <message>
        <source>%1: %2. Точка P = %3: центр поворота «Вокруг т. P»; прямая ОP из (0, 0) через P — направление переноса, масштаба и сдвига «Вдоль ОP» и ось отражения «Относ-но  ОP».</source>
        <translation>%1: %2. Point P = %3: the centre of the rotation “About P”; the line OP from (0, 0) through P is the direction of the translation, scaling and shear “Along OP” and the mirror of the reflection “In OP”.</translation>
    </message>
    <message>
        <source>%1: «%2» — не число; команды, которым нужна точка P, не выполнятся.</source>
        <translation>%1: “%2” is not a number; the commands that need the point P will not be carried out.</translation>
    </message>
    <message>
        <source>Открыть (Ctrl+O): загрузить фигуру из текстового файла. Матрица станет единичной, протокол шагов начнётся заново.</source>
        <translation>Open (Ctrl+O): load a figure from a text file. The matrix becomes the identity, the protocol of steps starts anew.</translation>
    </message>
    <message>
        <source>Начальная: заменить матрицу единичной, красная фигура совпадёт с чёрной. Шаг можно отменить (Ctrl+Z).</source>
        <translation>Identity: replace the matrix by the identity, the red figure then coincides with the black one. The step can be undone (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Применить матрицу: заменить матрицу девятью числами полей. Если поле — не число, матрица не меняется, а поле обводится красной рамкой.</source>
        <translation>Apply matrix: replace the matrix by the nine numbers of the fields. If a field is not a number, the matrix does not change and the field is framed in red.</translation>
    </message>
    <message>
        <source>Координаты вершин: номер, X и Y загруженной фигуры (Xст, Yст) и преобразованной (Xнов, Yнов). Стрелки переходят по ячейкам.</source>
        <translation>Vertex coordinates: the number, X and Y of the loaded figure (X old, Y old) and of the transformed one (X new, Y new). The arrows move between the cells.</translation>
    </message>
    <message>
        <source>Нечего отменять</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Нечего повторять</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>Движение включено</source>
        <translation>Motion on</translation>
    </message>
    <message>
        <source>Движение выключено</source>
        <translation>Motion off</translation>
    </message>
    <message>
        <source>Неподвижные точки показаны</source>
        <translation>Fixed points shown</translation>
    </message>
    <message>
        <source>Неподвижные точки скрыты</source>
        <translation>Fixed points hidden</translation>
    </message>
    <message>
        <source>Единичный квадрат показан</source>
        <translation>Unit square shown</translation>
    </message>
    <message>
        <source>Единичный квадрат скрыт</source>
        <translation>Unit square hidden</translation>
    </message>
    <message>
        <source>Горизонт показан</source>
        <translation>Horizon shown</translation>
    </message>
    <message>
        <source>Горизонт скрыт</source>
        <translation>Horizon hidden</translation>
    </message>
    <message>
        <source>Подписи показаны</source>
        <translation>Labels shown</translation>
    </message>
    <message>
        <source>Подписи скрыты</source>
        <translation>Labels hidden</translation>
    </message>
    <message>
        <source>Матрица скопирована</source>
        <translation>Matrix copied</translation>
    </message>
    <message>
        <source>Матрица для LaTeX скопирована</source>
        <translation>Matrix for LaTeX copied</translation>
    </message>
    <message>
        <source>Рисунок скопирован</source>
        <translation>Picture copied</translation>
    </message>
    <message>
        <source>Протокол для LaTeX скопирован</source>
        <translation>Protocol for LaTeX copied</translation>
    </message>
    <message>
        <source>Матрица по точкам…</source>
        <translation>Matrix from points…</translation>
    </message>
    <message>
        <source>Матрица по точкам</source>
        <translation>Matrix from points</translation>
    </message>
    <message>
        <source>3 пары: аффинное</source>
        <translation>3 pairs: affine</translation>
    </message>
    <message>
        <source>4 пары: проективное</source>
        <translation>4 pairs: projective</translation>
    </message>
    <message>
        <source>Вершины 1–3</source>
        <translation>Vertices 1–3</translation>
    </message>
    <message>
        <source>Вершины 1–4</source>
        <translation>Vertices 1–4</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Копировать систему</source>
        <translation>Copy system</translation>
    </message>
    <message>
        <source>Пары точек</source>
        <translation>Point pairs</translation>
    </message>
    <message>
        <source>Пары точек: в строке точка (x, y) и куда она должна перейти (x′, y′). Ячейка правится двойным щелчком или F2, Enter её принимает; числа пишутся с точкой. Пока окно открыто, щелчок по рисунку рядом с вершиной чёрной фигуры (не дальше 6 пикселей) ставит её точные координаты в первую пустую точку x, y, щелчок в другом месте — точку рисунка, округлённую до сотых, в первый пустой образ x′, y′.</source>
        <translation>Point pairs: each row holds a point (x, y) and where it must go (x′, y′). Edit a cell with a double click or F2, Enter accepts it; numbers are written with a point. While the window is open, a click on the picture near a vertex of the black figure (within 6 pixels) puts its exact coordinates into the first empty point x, y; a click elsewhere puts the picture&apos;s point, rounded to hundredths, into the first empty image x′, y′.</translation>
    </message>
    <message>
        <source>Вид отображения</source>
        <translation>Kind of mapping</translation>
    </message>
    <message>
        <source>Три пары точек задают аффинное отображение: третий столбец матрицы (0, 0, 1).</source>
        <translation>Three point pairs give an affine mapping: the matrix&apos;s third column is (0, 0, 1).</translation>
    </message>
    <message>
        <source>Четыре пары точек задают проективное отображение, M33 = 1, где это возможно.</source>
        <translation>Four point pairs give a projective mapping, with M33 = 1 where possible.</translation>
    </message>
    <message>
        <source>Точки x, y — вершины 1–%1 чёрной фигуры, точно; нужна фигура из %1 вершин.</source>
        <translation>The points x, y are vertices 1–%1 of the black figure, exactly; a figure of %1 vertices is needed.</translation>
    </message>
    <message>
        <source>Решает [x y 1] × M = w·[x′ y′ 1] для каждой пары и делает решение матрицей, одним шагом, как «Применить матрицу».</source>
        <translation>Solves [x y 1] × M = w·[x′ y′ 1] for each pair and makes the solution the matrix, in one step, as “Apply matrix” does.</translation>
    </message>
    <message>
        <source>Копирует решаемые уравнения (6 для трёх пар, 8 для четырёх) с подставленными числами, как блок LaTeX aligned.</source>
        <translation>Copies the equations solved (6 for three pairs, 8 for four) with the numbers put in, as a LaTeX aligned block.</translation>
    </message>
    <message>
        <source>Система для LaTeX скопирована</source>
        <translation>System for LaTeX copied</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Что не так с парами точек, или что матрица вырождена.</source>
        <translation>What is wrong with the point pairs, or that the matrix is degenerate.</translation>
    </message>
    <message>
        <source>Пара %1, %2: не число</source>
        <translation>Pair %1, %2: not a number</translation>
    </message>
    <message>
        <source>Пара %1, %2: %3</source>
        <translation>Pair %1, %2: %3</translation>
    </message>
    <message>
        <source>Запись: p × M (строки)</source>
        <translation>Notation: p × M (rows)</translation>
    </message>
    <message>
        <source>Запись: M · p (столбцы)</source>
        <translation>Notation: M · p (columns)</translation>
    </message>
    <message>
        <source>Запись произведения</source>
        <translation>Notation of the product</translation>
    </message>
    <message>
        <source>Точки — строки, как в окне: p&apos; = p × M, читается слева направо, перенос в нижней строке.</source>
        <translation>Points are rows, as in the window: p&apos; = p × M, read from left to right, the translation in the bottom row.</translation>
    </message>
    <message>
        <source>Точки — столбцы, как в учебниках: p&apos; = M · p, каждая матрица транспонирована, новый множитель слева.</source>
        <translation>Points are columns, as in textbooks: p&apos; = M · p, every matrix transposed, the new factor on the left.</translation>
    </message>
    <message>
        <source>Mₖ = Fₙ · … · F₁ · Mₖ₋₁: читается справа налево</source>
        <translation>Mₖ = Fₙ · … · F₁ · Mₖ₋₁: read from right to left</translation>
    </message>
    <message>
        <source>Столбцами, M · p: %1</source>
        <translation>In columns, M · p: %1</translation>
    </message>
    <message>
        <source>МАТРИЦА ПО ТОЧКАМ И ЗАПИСЬ СТОЛБЦАМИ
«Матрица по точкам…» (Ctrl+Shift+P, меню рисунка) открывает окно с таблицей пар: точка x, y и куда она должна перейти, x′, y′. Три пары задают аффинное отображение, четыре — проективное. Ячейка правится двойным щелчком или F2, Enter её принимает. Пока окно открыто, щелчок по рисунку рядом с вершиной чёрной фигуры ставит её точные координаты в первую пустую точку, щелчок в другом месте — точку рисунка, округлённую до сотых, в первый пустой образ; «Вершины 1–3» («Вершины 1–4») берёт точки из фигуры. «Применить» решает [x y 1] × M = w·[x′ y′ 1] и делает решение матрицей, одним шагом, как «Применить матрицу»; если точки лежат на одной прямой, под таблицей сказано, какие, и ничего не меняется. «Копировать систему» копирует решённые уравнения для LaTeX. Escape закрывает окно.
В учебниках точки — столбцы: p&apos; = M · p, и матрица там — транспонированная матрица окна, а произведение читается справа налево. Подсказка поля матрицы кончается этой матрицей в записи столбцами; в окне «Протокол» выбор «Запись: M · p (столбцы)» пишет так все шаги, и экспорт протокола следует выбору.</source>
        <translation>MATRIX FROM POINTS AND COLUMN NOTATION
“Matrix from points…” (Ctrl+Shift+P, the picture&apos;s menu) opens a window with a table of pairs: a point x, y and where it must go, x′, y′. Three pairs give an affine mapping, four a projective one. Edit a cell with a double click or F2, Enter accepts it. While the window is open, a click on the picture near a vertex of the black figure puts its exact coordinates into the first empty point, a click elsewhere puts the picture&apos;s point, rounded to hundredths, into the first empty image; “Vertices 1–3” (“Vertices 1–4”) takes the points from the figure. “Apply” solves [x y 1] × M = w·[x′ y′ 1] and makes the solution the matrix, in one step, as “Apply matrix” does; if the points lie on one line, the text below the table says which, and nothing changes. “Copy system” copies the equations solved for LaTeX. Escape closes the window.
In textbooks points are columns: p&apos; = M · p, the matrix there is the transpose of the window&apos;s, and the product is read from right to left. A matrix field&apos;s tooltip ends with that matrix in column notation; in the window “Protocol” the choice “Notation: M · p (columns)” writes every step so, and the protocol&apos;s export follows the choice.</translation>
    </message>
    <message>
        <source>Фигуры и уроки|*.txt;*.affinelab|Текстовые файлы|*.txt|Уроки|*.affinelab|Все файлы|*.*</source>
        <translation>Figures and lessons|*.txt;*.affinelab|Text files|*.txt|Lessons|*.affinelab|All files|*.*</translation>
    </message>
    <message>
        <source>Сохранить урок…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <source>Сохранить урок</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Урок (*.affinelab)</source>
        <translation>Lesson (*.affinelab)</translation>
    </message>
    <message>
        <source>Не удалось сохранить урок в файл «%1»: %2</source>
        <translation>Could not save the lesson to the file “%1”: %2</translation>
    </message>
    <message>
        <source>имя файла урока должно кончаться на .affinelab</source>
        <translation>the lesson file name must end in .affinelab</translation>
    </message>
    <message>
        <source>Сохранить анимацию…</source>
        <translation>Save animation…</translation>
    </message>
    <message>
        <source>Сохранить анимацию</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>Анимация GIF, последний шаг (*.gif)</source>
        <translation>GIF animation, last step (*.gif)</translation>
    </message>
    <message>
        <source>Анимация GIF, весь протокол (*.gif)</source>
        <translation>GIF animation, whole protocol (*.gif)</translation>
    </message>
    <message>
        <source>Анимация WebP, последний шаг (*.webp)</source>
        <translation>WebP animation, last step (*.webp)</translation>
    </message>
    <message>
        <source>Анимация WebP, весь протокол (*.webp)</source>
        <translation>WebP animation, whole protocol (*.webp)</translation>
    </message>
    <message>
        <source>Не удалось сохранить анимацию в файл «%1»: %2</source>
        <translation>Could not save the animation to the file “%1”: %2</translation>
    </message>
    <message>
        <source>анимация сохраняется только в формате GIF (.gif) или WebP (.webp).</source>
        <translation>an animation is saved only as GIF (.gif) or WebP (.webp).</translation>
    </message>
    <message>
        <source>в протоколе больше 300 состояний (%1), а анимация всего протокола держит не больше 300</source>
        <translation>the protocol has more than 300 states (%1), and an animation of the whole protocol holds at most 300</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>Кадр %1 из %2</source>
        <translation>Frame %1 of %2</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ФАЙЛЫ
Программа ничего не запоминает между запусками и пишет на диск только то, что вы сохраните в файл, выбранный в окне сохранения: рисунок командой «Сохранить рисунок…» — в формате PNG или SVG, протокол командой «Сохранить протокол…» — в формате LaTeX или Markdown, и урок командой «Сохранить урок…» — весь сеанс, фигуру и все шаги, в файл .affinelab. Окно сохранения открывается в папке, куда сохранялось в последний раз за этот запуск, иначе в папке «Изображения», иначе в домашней папке, и никогда в папке, куда писать нельзя. Фигуры только читаются. Урок открывается, как фигура, кнопкой «Открыть», перетаскиванием или из командной строки: он показывает то состояние, что было сохранено, а «Отменить», «Повторить» и протокол проходят те же шаги.</source>
        <translation>FILES
The program remembers nothing between runs and writes to disk only what you save into the file chosen in the save dialog: the picture with “Save picture…”, as PNG or SVG, the protocol with “Save protocol…”, as LaTeX or Markdown, and the lesson with “Save lesson…”, the whole session, the figure and every step, into a .affinelab file. The save dialog opens in the folder saved to last in this run, otherwise in the folder “Pictures”, otherwise in the home folder, and never in a folder that cannot be written to. Figures are only read. A lesson is opened as a figure is, with the button “Open”, by dropping it onto the window or from the command line: it shows the state that was saved, and “Undo”, “Redo” and the protocol go through the same steps.</translation>
    </message>
    <message>
        <source>библиотека libwebp не той версии, с которой собрана программа</source>
        <translation>the libwebp library is not the version the program was built with</translation>
    </message>
    <message>
        <source>кодировщик анимации libwebp не запускается</source>
        <translation>the libwebp animation encoder does not start</translation>
    </message>
    <message>
        <source>кодирование не удалось</source>
        <translation>encoding failed</translation>
    </message>
    <message>
        <source>кадр другого размера, чем первый</source>
        <translation>a frame of another size than the first</translation>
    </message>
    <message>
        <source>в анимации нет ни одного кадра</source>
        <translation>the animation has no frames</translation>
    </message>
    <message>
        <source>ошибка GIF </source>
        <translation>GIF error </translation>
    </message>
    <message>
        <source>Не удалось открыть урок «%1»: %2</source>
        <translation>Could not open the lesson “%1”: %2</translation>
    </message>
    <message>
        <source>файл не найден</source>
        <translation>the file is not found</translation>
    </message>
    <message>
        <source>в файле %1 байт, а урок занимает не больше %2</source>
        <translation>the file has %1 bytes, and a lesson takes at most %2</translation>
    </message>
    <message>
        <source>файл длиннее %1 байт</source>
        <translation>the file is longer than %1 bytes</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>there was not enough memory</translation>
    </message>
    <message>
        <source>Сохранить как задание…</source>
        <translation>Save as task…</translation>
    </message>
    <message>
        <source>Сохранить как задание</source>
        <translation>Save as task</translation>
    </message>
    <message>
        <source>Сохранить задание</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>Не удалось сохранить задание в файл «%1»: %2</source>
        <translation>Could not save the task to the file “%1”: %2</translation>
    </message>
    <message>
        <source>&amp;Название:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>Задание…</source>
        <translation>Task…</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Сначала</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Следующее задание</source>
        <translation>Next task</translation>
    </message>
    <message>
        <source>Открыть задание…</source>
        <translation>Open task…</translation>
    </message>
    <message>
        <source>Открыть задание</source>
        <translation>Open task</translation>
    </message>
    <message>
        <source>Задания|*.affinelab|Все файлы|*.*</source>
        <translation>Tasks|*.affinelab|All files|*.*</translation>
    </message>
    <message>
        <source>Цель не достигнута</source>
        <translation>Target not reached</translation>
    </message>
    <message>
        <source>Задание не открыто: выберите его в списке или откройте файл задания</source>
        <translation>No task is open: choose one in the list or open a task file</translation>
    </message>
    <message>
        <source>Шагов сделано: %1</source>
        <translation>Steps taken: %1</translation>
    </message>
    <message>
        <source>Шагов сделано: %1 из %2</source>
        <translation>Steps taken: %1 of %2</translation>
    </message>
    <message>
        <source>Подсказок: %1</source>
        <translation>Hints used: %1</translation>
    </message>
    <message>
        <source>Решение:</source>
        <translation>Solution:</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Не удалось открыть задание «%1»: в уроке нет задания</source>
        <translation>Could not open the task “%1”: the lesson holds no task</translation>
    </message>
    <message>
        <source>Название задания</source>
        <translation>Task title</translation>
    </message>
    <message>
        <source>Название задания, его первая строка в окне «Задание». Без названия задание не сохранить.</source>
        <translation>The task’s title, its first line in the window “Task”. A task without a title cannot be saved.</translation>
    </message>
    <message>
        <source>&amp;Условие:</source>
        <translation>&amp;Statement:</translation>
    </message>
    <message>
        <source>Условие задания</source>
        <translation>Task statement</translation>
    </message>
    <message>
        <source>Что ученику сделать, своими словами; можно оставить пустым. Tab переходит к следующему полю.</source>
        <translation>What the learner is to do, in your own words; it may be left empty. Tab moves to the next field.</translation>
    </message>
    <message>
        <source>&amp;Проверка:</source>
        <translation>&amp;Check:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>фигура</source>
        <translation>figure</translation>
    </message>
    <message>
        <source>матрица</source>
        <translation>matrix</translation>
    </message>
    <message>
        <source>«фигура»: цель достигнута, когда красная фигура совпадает с целью как набор рёбер, как бы ни шли номера вершин; «матрица»: когда матрица равна матрице цели с точностью до ненулевого множителя.</source>
        <translation>“figure”: the target is reached when the red figure coincides with the target as a set of edges, whatever the vertex numbering; “matrix”: when the matrix equals the target matrix up to a non-zero factor.</translation>
    </message>
    <message>
        <source>&amp;Допуск:</source>
        <translation>&amp;Tolerance:</translation>
    </message>
    <message>
        <source>Допуск</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Насколько близко считается равным, в долях размера цели (большей стороны её рамки): число больше 0 и не больше 0.1, с точкой; 1e-9 — точно, 1e-3 — для перетаскивания и округлений.</source>
        <translation>How near counts as equal, as a share of the target’s extent (the larger side of its bounding box): a number above 0 and at most 0.1, with a point; 1e-9 is exact, 1e-3 allows for dragging and rounding.</translation>
    </message>
    <message>
        <source>Разрешённые команды</source>
        <translation>Allowed commands</translation>
    </message>
    <message>
        <source>Команды, которыми ученик может пользоваться; остальные будут недоступны. Нужна хотя бы одна.</source>
        <translation>The commands the learner may use; the others are disabled. At least one is needed.</translation>
    </message>
    <message>
        <source>Введённая матрица и «Матрица по точкам»</source>
        <translation>Typed matrix and “Matrix from points”</translation>
    </message>
    <message>
        <source>Сохранить решение</source>
        <translation>Save the solution</translation>
    </message>
    <message>
        <source>Отмечено: шаги, которые привели к этой матрице, сохраняются как решение задания и показываются, когда цель достигнута. Не отмечено: в файле нет ни одного шага.</source>
        <translation>Ticked: the steps that led to this matrix are saved as the task’s solution and shown once the target is reached. Not ticked: the file holds no step.</translation>
    </message>
    <message>
        <source>Чего не хватает</source>
        <translation>What is missing</translation>
    </message>
    <message>
        <source>Введите название задания.</source>
        <translation>Enter the task’s title.</translation>
    </message>
    <message>
        <source>Допуск — число больше 0 и не больше 0.1.</source>
        <translation>The tolerance is a number above 0 and at most 0.1.</translation>
    </message>
    <message>
        <source>Отметьте хотя бы одну разрешённую команду.</source>
        <translation>Tick at least one allowed command.</translation>
    </message>
    <message>
        <source>Выбрать файл и сохранить в нём фигуру и задание: текущая матрица — цель, загруженная фигура — начало.</source>
        <translation>Choose the file and save the figure and the task in it: the current matrix is the target, the loaded figure the start.</translation>
    </message>
    <message>
        <source>Цель: оранжевая пунктирная фигура, куда нужно перевести фигуру</source>
        <translation>Target: the orange dashed figure, where the figure is to be taken</translation>
    </message>
    <message>
        <source>СВОЁ ЗАДАНИЕ
«Сохранить как задание…» в меню рисунка делает из сеанса задание для ученика: фигура и текущая матрица становятся целью нового задания. В небольшом окне задаются название (обязательно), условие, проверка («фигура» или «матрица»), допуск (больше 0 и не больше 0.1, по умолчанию 1e-9) и разрешённые команды (хотя бы одна); «Сохранить решение» сохраняет и шаги, которые привели к цели. Затем файл .affinelab выбирается в окне сохранения.</source>
        <translation>YOUR OWN TASK
“Save as task…” in the picture’s menu makes the session a task for a learner: the figure and the current matrix become the target of a new task. A small window asks for the title (required), the statement, the check (“figure” or “matrix”), the tolerance (above 0 and at most 0.1, 1e-9 by default) and the allowed commands (at least one); “Save the solution” also saves the steps that led to the target. Then the .affinelab file is chosen in the save dialog.</translation>
    </message>
    <message>
        <source>Состояние задания</source>
        <translation>Task state</translation>
    </message>
    <message>
        <source>Шаги и подсказки</source>
        <translation>Steps and hints</translation>
    </message>
    <message>
        <source>Подсказки и итог проверки</source>
        <translation>Hints and the result of the check</translation>
    </message>
    <message>
        <source>Решение задания</source>
        <translation>Solution of the task</translation>
    </message>
    <message>
        <source>Встроенные задания</source>
        <translation>Built-in tasks</translation>
    </message>
    <message>
        <source>Проверить: совпадает ли фигура (или матрица) с целью, а если нет — что не так</source>
        <translation>Check: whether the figure (or the matrix) matches the target, and if not, what is wrong</translation>
    </message>
    <message>
        <source>Подсказка: первое нажатие называет вид того, что осталось сделать, второе — его целиком</source>
        <translation>Hint: the first press names the kind of what is left to do, the second says it in full</translation>
    </message>
    <message>
        <source>Сначала: вернуть матрицу начала задания; это шаг, который отменяется, как любой другой</source>
        <translation>Start over: back to the matrix the task started from; it is a step that undo takes back like any other</translation>
    </message>
    <message>
        <source>Следующее задание: открыть следующее из встроенных заданий</source>
        <translation>Next task: open the next of the built-in tasks</translation>
    </message>
    <message>
        <source>Открыть задание: файл урока с заданием</source>
        <translation>Open task: a lesson file that holds a task</translation>
    </message>
    <message>
        <source>Встроенные задания: номер и название; Enter или двойной щелчок открывает задание</source>
        <translation>Built-in tasks: number and title; Enter or a double click opens the task</translation>
    </message>
    <message>
        <source>Название открытого задания</source>
        <translation>Title of the open task</translation>
    </message>
    <message>
        <source>Условие: что нужно сделать с фигурой</source>
        <translation>Statement: what to do with the figure</translation>
    </message>
    <message>
        <source>Достигнута ли цель; проверяется после каждого шага</source>
        <translation>Whether the target is reached; checked after every step</translation>
    </message>
    <message>
        <source>Сколько шагов сделано от начала задания и сколько подсказок взято</source>
        <translation>How many steps were taken since the task began, and how many hints were used</translation>
    </message>
    <message>
        <source>Подсказки и итог проверки; они стоят до следующего шага</source>
        <translation>Hints and the result of the check; they stay until the next step</translation>
    </message>
    <message>
        <source>Шаги решения, которые дал автор задания</source>
        <translation>The steps of the solution that the task&apos;s author gave</translation>
    </message>
    <message>
        <source>Недоступно: задание не разрешает эту команду</source>
        <translation>Unavailable: the task does not allow this command</translation>
    </message>
    <message>
        <source>Шаг не сделан: в этом задании шагов не больше %1</source>
        <translation>Step not made: this task allows at most %1 steps</translation>
    </message>
    <message>
        <source>ЗАДАНИЯ
«Задание…» (Ctrl+T, меню рисунка) открывает окно «Задание»: название и условие, достигнута ли цель, сколько сделано шагов и взято подсказок, и список встроенных заданий (Enter или двойной щелчок открывает задание, «Следующее задание» — следующее по списку). Урок с заданием, открытый кнопкой «Открыть», перетаскиванием или из командной строки, открывает окно на нём; «Открыть задание…» открывает только такой урок. Цель проверяется после каждого шага. «Проверить» называет, что не так, «Подсказка» говорит, что осталось сделать: сначала вид, при втором нажатии целиком; эти строки стоят до следующего шага. «Сначала» возвращает матрицу начала задания одним шагом, который отменяется. Команды, которых задание не разрешает, пока оно открыто, недоступны. Escape или закрытие окна закрывает задание, шаги остаются.</source>
        <translation>TASKS
“Task…” (Ctrl+T, the picture&apos;s menu) opens the window “Task”: the title and the statement, whether the target is reached, how many steps were taken and hints used, and the list of built-in tasks (Enter or a double click opens a task, “Next task” the next one in the list). A lesson with a task, opened with the button “Open”, by dropping it onto the window or from the command line, opens the window on it; “Open task…” opens only such a lesson. The target is checked after every step. “Check” names what is wrong, “Hint” says what is left to do: first its kind, at the second press in full; these lines stay until the next step. “Start over” puts the task&apos;s starting matrix back in one step, which undo takes back. The commands that the task does not allow are unavailable while it is open. Escape or closing the window closes the task; the steps stay.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Начало: фигура не загружена</source>
        <translation>Start: no figure loaded</translation>
    </message>
    <message>
        <source>Шаг 1 отброшен (хранятся последние %1)</source>
        <translation>Step 1 dropped (the last %1 are kept)</translation>
    </message>
    <message>
        <source>Шаги 1–%1 отброшены (хранятся последние %2)</source>
        <translation>Steps 1–%1 dropped (the last %2 are kept)</translation>
    </message>
    <message>
        <source>; множители: %1</source>
        <translation>; factors: %1</translation>
    </message>
    <message>
        <source>; матрица: %1</source>
        <translation>; matrix: %1</translation>
    </message>
    <message>
        <source>; текущее состояние</source>
        <translation>; current state</translation>
    </message>
    <message>
        <source>Матрица после шага, точно: %1</source>
        <translation>Matrix after the step, exactly: %1</translation>
    </message>
    <message>
        <source> (текущее состояние; следующие шаги отменены)</source>
        <translation> (current state; the steps after it are undone)</translation>
    </message>
    <message>
        <source>Шаг %1.</source>
        <translation>Step %1.</translation>
    </message>
    <message>
        <source>Множители: %1</source>
        <translation>Factors: %1</translation>
    </message>
    <message>
        <source>% Протокол шагов. Точки — строки: p&apos; = p × M; каждый шаг умножает матрицу справа:
% M_k = M_{k-1} × F_1 × … × F_n. Нужен пакет amsmath.

</source>
        <translation>% Protocol of steps. Points are rows: p&apos; = p × M; each step multiplies the matrix on the right:
% M_k = M_{k-1} × F_1 × … × F_n. Needs the package amsmath.

</translation>
    </message>
    <message>
        <source># Протокол шагов

Точки — строки: p&apos; = p × M; каждый шаг умножает матрицу справа: Mₖ = Mₖ₋₁ × F₁ × … × Fₙ.

</source>
        <translation># Protocol of steps

Points are rows: p&apos; = p × M; each step multiplies the matrix on the right: Mₖ = Mₖ₋₁ × F₁ × … × Fₙ.

</translation>
    </message>
    <message>
        <source>вдоль ОХ</source>
        <translation>along OX</translation>
    </message>
    <message>
        <source>вдоль ОY</source>
        <translation>along OY</translation>
    </message>
    <message>
        <source>вдоль ОP</source>
        <translation>along OP</translation>
    </message>
    <message>
        <source>вдоль ребра %1</source>
        <translation>along edge %1</translation>
    </message>
    <message>
        <source>перенос %1 на %2</source>
        <translation>translation %1 by %2</translation>
    </message>
    <message>
        <source>масштаб %1 ×%2</source>
        <translation>scaling %1 ×%2</translation>
    </message>
    <message>
        <source>сдвиг %1 на %2</source>
        <translation>shear %1 by %2</translation>
    </message>
    <message>
        <source>отражение относительно ОY (пункт «Относ-но ОХ»)</source>
        <translation>reflection in OY (item “In OX”)</translation>
    </message>
    <message>
        <source>отражение относительно вершины %1</source>
        <translation>reflection in vertex %1</translation>
    </message>
    <message>
        <source>отражение относительно ОP</source>
        <translation>reflection in OP</translation>
    </message>
    <message>
        <source>отражение относительно ребра %1</source>
        <translation>reflection in edge %1</translation>
    </message>
    <message>
        <source>поворот вокруг (0,0) на %1°</source>
        <translation>rotation about (0,0) by %1°</translation>
    </message>
    <message>
        <source>поворот вокруг т. P на %1°</source>
        <translation>rotation about P by %1°</translation>
    </message>
    <message>
        <source>поворот вокруг вершины %1 на %2°</source>
        <translation>rotation about vertex %1 by %2°</translation>
    </message>
    <message>
        <source>перенос</source>
        <translation>translation</translation>
    </message>
    <message>
        <source>масштаб</source>
        <translation>scaling</translation>
    </message>
    <message>
        <source>сдвиг</source>
        <translation>shear</translation>
    </message>
    <message>
        <source>отражение</source>
        <translation>reflection</translation>
    </message>
    <message>
        <source>поворот</source>
        <translation>rotation</translation>
    </message>
    <message>
        <source>%1: в группе не выбран пункт, матрицы не умножались</source>
        <translation>%1: no item of the group is chosen, no matrices were multiplied</translation>
    </message>
    <message>
        <source>%1: P = (0, 0) не задаёт прямую, матрицы не умножались</source>
        <translation>%1: P = (0, 0) gives no line, no matrices were multiplied</translation>
    </message>
    <message>
        <source>поворот U к оси Y</source>
        <translation>rotation of U onto the Y axis</translation>
    </message>
    <message>
        <source>поворот от оси Y к U</source>
        <translation>rotation from the Y axis to U</translation>
    </message>
    <message>
        <source>масштаб вдоль X ×%1</source>
        <translation>scaling along X ×%1</translation>
    </message>
    <message>
        <source>масштаб вдоль Y ×%1</source>
        <translation>scaling along Y ×%1</translation>
    </message>
    <message>
        <source>сдвиг вдоль X на %1·y</source>
        <translation>shear along X by %1·y</translation>
    </message>
    <message>
        <source>сдвиг вдоль Y на %1·x</source>
        <translation>shear along Y by %1·x</translation>
    </message>
    <message>
        <source>отражение x → −x</source>
        <translation>reflection x → −x</translation>
    </message>
    <message>
        <source>отражение (x, y) → (−x, −y)</source>
        <translation>reflection (x, y) → (−x, −y)</translation>
    </message>
    <message>
        <source>поворот на %1°</source>
        <translation>rotation by %1°</translation>
    </message>
    <message>
        <source>введённая матрица</source>
        <translation>typed matrix</translation>
    </message>
    <message>
        <source>единичная матрица</source>
        <translation>identity matrix</translation>
    </message>
    <message>
        <source>Отражение относительно оси Y</source>
        <translation>Reflection in the Y axis</translation>
    </message>
    <message>
        <source>Отражение относительно оси X</source>
        <translation>Reflection in the X axis</translation>
    </message>
    <message>
        <source>Отражение относительно прямой %1</source>
        <translation>Reflection in the line %1</translation>
    </message>
    <message>
        <source>Масштаб ×%1 %2, неподвижна прямая %3</source>
        <translation>Scaling ×%1 %2, fixed line %3</translation>
    </message>
    <message>
        <source>Масштаб ×%1 вдоль X и ×%2 вдоль Y относительно %3</source>
        <translation>Scaling ×%1 along X and ×%2 along Y about %3</translation>
    </message>
    <message>
        <source>Масштаб ×%1 %2 и ×%3 %4 относительно %5</source>
        <translation>Scaling ×%1 %2 and ×%3 %4 about %5</translation>
    </message>
    <message>
        <source>Сдвиг вдоль X: %1</source>
        <translation>Shear along X: %1</translation>
    </message>
    <message>
        <source>Сдвиг вдоль Y: %1</source>
        <translation>Shear along Y: %1</translation>
    </message>
    <message>
        <source>Сдвиг %1 с коэффициентом %2, неподвижна прямая %3</source>
        <translation>Shear %1 with the coefficient %2, fixed line %3</translation>
    </message>
    <message>
        <source>Тождественное преобразование</source>
        <translation>Identity transformation</translation>
    </message>
    <message>
        <source>Тождественное преобразование (с точностью до округления)</source>
        <translation>Identity transformation (within rounding)</translation>
    </message>
    <message>
        <source>Перенос на %1</source>
        <translation>Translation by %1</translation>
    </message>
    <message>
        <source>Отражение относительно точки %1</source>
        <translation>Reflection in the point %1</translation>
    </message>
    <message>
        <source>Поворот на %1 вокруг %2</source>
        <translation>Rotation by %1 about %2</translation>
    </message>
    <message>
        <source>Масштаб ×%1 относительно %2</source>
        <translation>Scaling ×%1 about %2</translation>
    </message>
    <message>
        <source>Определитель %1: площади умножаются на %2, ориентация сохраняется</source>
        <translation>Determinant %1: areas are multiplied by %2, the orientation is kept</translation>
    </message>
    <message>
        <source>Определитель %1: площади умножаются на %2, ориентация меняется на зеркальную</source>
        <translation>Determinant %1: areas are multiplied by %2, the orientation is mirrored</translation>
    </message>
    <message>
        <source>Определитель 0: плоскость сжимается в точку %1</source>
        <translation>Determinant 0: the plane collapses to the point %1</translation>
    </message>
    <message>
        <source>Определитель 0: плоскость сжимается в прямую %1</source>
        <translation>Determinant 0: the plane collapses to the line %1</translation>
    </message>
    <message>
        <source>Линейная часть = сдвиг вдоль X на %1·y · масштаб ×%2 вдоль X и ×%3 вдоль Y · поворот на %4 (слева направо: p&apos; = p × M)</source>
        <translation>Linear part = shear along X by %1·y · scaling ×%2 along X and ×%3 along Y · rotation by %4 (from left to right: p&apos; = p × M)</translation>
    </message>
    <message>
        <source>Горизонт (точки, у которых W становится 0): %1</source>
        <translation>Horizon (the points whose W becomes 0): %1</translation>
    </message>
    <message>
        <source>У всех точек W становится 0: вся плоскость уходит на горизонт</source>
        <translation>W becomes 0 at every point: the whole plane goes to the horizon</translation>
    </message>
    <message>
        <source>Горизонта нет: у всех точек W = %1, и после деления на W матрица действует как M / %1</source>
        <translation>No horizon: W = %1 at every point, and after the division by W the matrix acts as M / %1</translation>
    </message>
    <message>
        <source>Перенос: %1
</source>
        <translation>Translation: %1
</translation>
    </message>
    <message>
        <source>Каждая прямая %1 переходит в себя</source>
        <translation>Every line %1 is mapped onto itself</translation>
    </message>
    <message>
        <source>Тождественное преобразование (с точностью до округления): каждая точка неподвижна</source>
        <translation>Identity transformation (within rounding): every point is fixed</translation>
    </message>
    <message>
        <source>Перенос на %1: неподвижных точек нет</source>
        <translation>Translation by %1: no fixed points</translation>
    </message>
    <message>
        <source>%1; показана прямая через образ начала координат %2: %3</source>
        <translation>%1; shown is the line through the image of the origin %2: %3</translation>
    </message>
    <message>
        <source>Неподвижная точка %1</source>
        <translation>Fixed point %1</translation>
    </message>
    <message>
        <source>Каждая прямая через неё переходит в себя</source>
        <translation>Every line through it is mapped onto itself</translation>
    </message>
    <message>
        <source>Инвариантных прямых нет: собственные значения линейной части не вещественные</source>
        <translation>No invariant lines: the eigenvalues of the linear part are not real</translation>
    </message>
    <message>
        <source>Инвариантная прямая через неё: %1</source>
        <translation>Invariant line through it: %1</translation>
    </message>
    <message>
        <source>Инвариантные прямые через неё: %1 и %2</source>
        <translation>Invariant lines through it: %1 and %2</translation>
    </message>
    <message>
        <source>Прямая неподвижных точек: %1</source>
        <translation>Line of fixed points: %1</translation>
    </message>
    <message>
        <source>Неподвижных точек нет; инвариантная прямая: %1</source>
        <translation>No fixed points; invariant line: %1</translation>
    </message>
    <message>
        <source>Неподвижных точек и инвариантных прямых нет</source>
        <translation>No fixed points and no invariant lines</translation>
    </message>
    <message>
        <source>Проективное преобразование: неподвижные точки не показаны</source>
        <translation>Projective transformation: fixed points are not shown</translation>
    </message>
    <message>
        <source>Тождественное преобразование: каждая точка неподвижна</source>
        <translation>Identity transformation: every point is fixed</translation>
    </message>
    <message>
        <source>Образ единичного квадрата при проективном преобразовании: площадь не указана</source>
        <translation>Image of the unit square under a projective transformation: the area is not given</translation>
    </message>
    <message>
        <source>Определитель %1</source>
        <translation>Determinant %1</translation>
    </message>
    <message>
        <source>Образ единичного квадрата: площадь со знаком %1 (определитель), ориентация сохраняется</source>
        <translation>Image of the unit square: signed area %1 (the determinant), the orientation is kept</translation>
    </message>
    <message>
        <source>Образ единичного квадрата: площадь со знаком %1 (определитель), ориентация меняется на зеркальную</source>
        <translation>Image of the unit square: signed area %1 (the determinant), the orientation is mirrored</translation>
    </message>
    <message>
        <source>Образ единичного квадрата: площадь 0 (определитель 0), квадрат сжат в точку</source>
        <translation>Image of the unit square: area 0 (determinant 0), the square collapsed to a point</translation>
    </message>
    <message>
        <source>Образ единичного квадрата: площадь 0 (определитель 0), квадрат сжат в отрезок</source>
        <translation>Image of the unit square: area 0 (determinant 0), the square collapsed to a segment</translation>
    </message>
    <message>
        <source>Горизонта нет: у всех точек W = %1</source>
        <translation>No horizon: W = %1 at every point</translation>
    </message>
    <message>
        <source>P = %1, прямая ОP, как её берут команды: %2</source>
        <translation>P = %1, the line OP as the commands take it: %2</translation>
    </message>
    <message>
        <source>P = %1, прямая ОP: %2</source>
        <translation>P = %1, the line OP: %2</translation>
    </message>
    <message>
        <source>вдоль X</source>
        <translation>along X</translation>
    </message>
    <message>
        <source>вдоль Y</source>
        <translation>along Y</translation>
    </message>
    <message>
        <source>вдоль %1</source>
        <translation>along %1</translation>
    </message>
    <message>
        <source>Последняя команда: %1</source>
        <translation>Last command: %1</translation>
    </message>
    <message>
        <source>Загружена фигура %1</source>
        <translation>Figure loaded: %1</translation>
    </message>
    <message>
        <source>Единичная матрица</source>
        <translation>Identity matrix</translation>
    </message>
    <message>
        <source>Матрица введена вручную</source>
        <translation>Matrix typed in</translation>
    </message>
    <message>
        <source>%1 вне рисунка: стрелка у края указывает на неё</source>
        <translation>%1 outside the picture: the arrow at the border points to it</translation>
    </message>
    <message>
        <source>Точка P не показана: её координаты не число</source>
        <translation>Point P is not shown: its coordinates are not numbers</translation>
    </message>
    <message>
        <source>Номера вершин красной фигуры; номер текущего ребра в скобках: [%1]</source>
        <translation>Vertex numbers of the red figure; the current edge&apos;s number in brackets: [%1]</translation>
    </message>
    <message>
        <source>Номера вершин красной фигуры</source>
        <translation>Vertex numbers of the red figure</translation>
    </message>
    <message>
        <source>Номера вершин не показаны: в рисунке больше %1 вершин</source>
        <translation>Vertex numbers are not shown: the picture has more than %1 vertices</translation>
    </message>
    <message>
        <source>Номера вершин не показаны: подписи налегают друг на друга</source>
        <translation>Vertex numbers are not shown: the labels overlap</translation>
    </message>
    <message numerus="yes">
        <source>%n вершин</source>
        <translation>
            <numerusform>%n vertex</numerusform>
            <numerusform>%n vertices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n рёбер</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Загруженная фигура (чёрная): %1; преобразованная (красная): %1.
</source>
        <translation>Loaded figure (black): %1; transformed (red): %1.
</translation>
    </message>
    <message>
        <source>Текущее ребро %1 (фиолетовое): из вершины %2 в вершину %3.
</source>
        <translation>Current edge %1 (purple): from vertex %2 to vertex %3.
</translation>
    </message>
    <message>
        <source>Текущее ребро %1: такого ребра в фигуре нет.
</source>
        <translation>Current edge %1: the figure has no such edge.
</translation>
    </message>
    <message>
        <source>Текущая вершина %1 (зелёное кольцо): (%2, %3).
</source>
        <translation>Current vertex %1 (green ring): (%2, %3).
</translation>
    </message>
    <message>
        <source>Текущая вершина %1: такой вершины в фигуре нет.
</source>
        <translation>Current vertex %1: the figure has no such vertex.
</translation>
    </message>
    <message>
        <source>Матрица:
%1</source>
        <translation>Matrix:
%1</translation>
    </message>
    <message>
        <source>Число %1 в фигуре — %2; загрузить можно не более %3</source>
        <translation>The figure has %2 %1; at most %3 can be loaded</translation>
    </message>
    <message>
        <source>вершин</source>
        <translation>vertices</translation>
    </message>
    <message>
        <source>рёбер</source>
        <translation>edges</translation>
    </message>
    <message>
        <source>Ребро %1 ссылается на вершину %2, которой нет в фигуре</source>
        <translation>Edge %1 names vertex %2, which the figure does not have</translation>
    </message>
    <message>
        <source>«%1» — особый файл, а не файл фигуры</source>
        <translation>“%1” is a special file, not a figure file</translation>
    </message>
    <message>
        <source>«%1» — устройство, а не файл фигуры</source>
        <translation>“%1” is a device, not a figure file</translation>
    </message>
    <message>
        <source>«%1» — именованный канал, а не файл фигуры</source>
        <translation>“%1” is a named pipe, not a figure file</translation>
    </message>
    <message>
        <source>«%1» — сокет, а не файл фигуры</source>
        <translation>“%1” is a socket, not a figure file</translation>
    </message>
    <message>
        <source>Не хватает памяти, чтобы загрузить фигуру</source>
        <translation>Not enough memory to load the figure</translation>
    </message>
    <message>
        <source>В истории нет такого состояния</source>
        <translation>The history has no such state</translation>
    </message>
    <message>
        <source>Шаг составляется не более чем из пяти матриц</source>
        <translation>A step is made of at most five matrices</translation>
    </message>
    <message>
        <source>В фигуре нет вершины %1</source>
        <translation>The figure has no vertex %1</translation>
    </message>
    <message>
        <source>В фигуре нет ребра %1</source>
        <translation>The figure has no edge %1</translation>
    </message>
    <message>
        <source>точку %1</source>
        <translation>the point %1</translation>
    </message>
    <message>
        <source>прямую %1</source>
        <translation>the line %1</translation>
    </message>
    <message>
        <source>Определитель 0: плоскость сжимается в %1</source>
        <translation>Determinant 0: the plane collapses to %1</translation>
    </message>
    <message>
        <source>Проективное преобразование: третий столбец (%1, %2, %3), а не (0, 0, 1)</source>
        <translation>Projective transformation: the third column is (%1, %2, %3), not (0, 0, 1)</translation>
    </message>
    <message>
        <source>Вырожденное преобразование: плоскость сжимается в %1</source>
        <translation>Degenerate transformation: the plane collapses to %1</translation>
    </message>
    <message>
        <source>Аффинное преобразование общего вида, определитель %1</source>
        <translation>General affine transformation, determinant %1</translation>
    </message>
    <message>
        <source>т. P %1</source>
        <translation>P %1</translation>
    </message>
    <message>
        <source>вершины %1</source>
        <translation>vertex %1</translation>
    </message>
    <message>
        <source>ребра %1 (из %2 в вершину %3)</source>
        <translation>edge %1 (from %2 to vertex %3)</translation>
    </message>
    <message>
        <source>вдоль ОP, %1,</source>
        <translation>along OP, %1,</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>вверх</source>
        <translation>up</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
    <message>
        <source>от (0, 0) в сторону P</source>
        <translation>from (0, 0) towards P</translation>
    </message>
    <message>
        <source>от P в сторону (0, 0)</source>
        <translation>from P towards (0, 0)</translation>
    </message>
    <message>
        <source>от %1 в сторону %2</source>
        <translation>from %1 towards %2</translation>
    </message>
    <message>
        <source>ось ОY</source>
        <translation>the axis OY</translation>
    </message>
    <message>
        <source>ось ОХ</source>
        <translation>the axis OX</translation>
    </message>
    <message>
        <source>прямая через (0, 0) поперёк ОP</source>
        <translation>the line through (0, 0) across OP</translation>
    </message>
    <message>
        <source>прямая через вершину %1 поперёк ребра</source>
        <translation>the line through vertex %1 across the edge</translation>
    </message>
    <message>
        <source>прямая ОP</source>
        <translation>the line OP</translation>
    </message>
    <message>
        <source>прямая ребра</source>
        <translation>the edge&apos;s line</translation>
    </message>
    <message>
        <source>отражение относительно оси ОY: знак X меняется (пункт «Относ-но ОХ»)</source>
        <translation>reflection in the axis OY: the sign of X changes (item “In OX”)</translation>
    </message>
    <message>
        <source>отражение относительно %1 %2</source>
        <translation>reflection in %1 %2</translation>
    </message>
    <message>
        <source>отражение относительно прямой ОP, %1</source>
        <translation>reflection in the line OP, %1</translation>
    </message>
    <message>
        <source>отражение относительно прямой %1</source>
        <translation>reflection in the line of %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>поворот вокруг %1 на %2° против часовой стрелки</source>
        <translation>rotation about %1 by %2° anticlockwise</translation>
    </message>
    <message>
        <source>поворот вокруг %1 на %2° по часовой стрелке</source>
        <translation>rotation about %1 by %2° clockwise</translation>
    </message>
    <message>
        <source>поворот вокруг %1 на %2°: матрица не изменится</source>
        <translation>rotation about %1 by %2°: the matrix will not change</translation>
    </message>
    <message>
        <source>перенос %1 на %2 %3</source>
        <translation>translation %1 by %2 %3</translation>
    </message>
    <message>
        <source>масштаб ×%1 %2 (растяжение), неподвижна %3</source>
        <translation>scaling ×%1 %2 (stretching), fixed: %3</translation>
    </message>
    <message>
        <source>масштаб ×%1 %2 (сжатие), неподвижна %3</source>
        <translation>scaling ×%1 %2 (shrinking), fixed: %3</translation>
    </message>
    <message>
        <source>сдвиг %1 на %2, неподвижна %3</source>
        <translation>shear %1 by %2, fixed: %3</translation>
    </message>
    <message>
        <source>. Теперь: %1</source>
        <translation>. Now: %1</translation>
    </message>
    <message>
        <source>Отменено: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Шаг %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>. Матрица не изменилась</source>
        <translation>. The matrix did not change</translation>
    </message>
    <message>
        <source>Не применено: строка %1, столбец %2 — не число</source>
        <translation>Not applied: row %1, column %2 is not a number</translation>
    </message>
    <message>
        <source>Матрица по точкам: %1</source>
        <translation>Matrix from points: %1</translation>
    </message>
    <message>
        <source>% Протокол шагов. Точки — столбцы: p&apos; = M · p, читается справа налево; каждая матрица —
% транспонированная матрица окна, каждый шаг умножает матрицу слева:
% M_k = F_n · … · F_1 · M_{k-1}. Нужен пакет amsmath.

</source>
        <translation>% Protocol of steps. Points are columns: p&apos; = M · p, read from right to left; every matrix is
% the transpose of the window&apos;s, each step multiplies the matrix on the left:
% M_k = F_n · … · F_1 · M_{k-1}. Needs the package amsmath.

</translation>
    </message>
    <message>
        <source># Протокол шагов

Точки — столбцы: p&apos; = M · p, читается справа налево; каждая матрица — транспонированная матрица окна, каждый шаг умножает матрицу слева: Mₖ = Fₙ · … · F₁ · Mₖ₋₁.

</source>
        <translation># Protocol of steps

Points are columns: p&apos; = M · p, read from right to left; every matrix is the transpose of the window&apos;s, each step multiplies the matrix on the left: Mₖ = Fₙ · … · F₁ · Mₖ₋₁.

</translation>
    </message>
    <message>
        <source>Цель</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>цель уводит фигуру за пределы чисел double</source>
        <translation>the target takes the figure beyond the doubles</translation>
    </message>
    <message>
        <source>решение не достигает цели</source>
        <translation>the solution does not reach the target</translation>
    </message>
    <message>
        <source>ожидалась строка или объект языков {&quot;ru&quot;: &quot;…&quot;, &quot;en&quot;: &quot;…&quot;}</source>
        <translation>a string or an object of languages {&quot;ru&quot;: &quot;…&quot;, &quot;en&quot;: &quot;…&quot;} was expected</translation>
    </message>
    <message>
        <source>ожидался хотя бы один язык</source>
        <translation>at least one language was expected</translation>
    </message>
    <message>
        <source>«%1» — не способ проверки; способы: figure, matrix</source>
        <translation>“%1” is not a check; the checks: figure, matrix</translation>
    </message>
    <message>
        <source>ожидалось число больше 0 и не больше %1</source>
        <translation>a number above 0 and at most %1 was expected</translation>
    </message>
    <message>
        <source>ожидалась хотя бы одна команда</source>
        <translation>at least one command was expected</translation>
    </message>
    <message>
        <source>«%1» — не команда; команды: %2</source>
        <translation>“%1” is not a command; the commands: %2</translation>
    </message>
    <message>
        <source>это не JSON: %1 (байт %2)</source>
        <translation>this is not JSON: %1 (byte %2)</translation>
    </message>
    <message>
        <source>решение не сохранить: шаги 1–%1 отброшены</source>
        <translation>the solution cannot be saved: steps 1–%1 were dropped</translation>
    </message>
    <message>
        <source>Точки %1 лежат на одной прямой: отображение не определено</source>
        <translation>Points %1 lie on one line: the map is not defined</translation>
    </message>
    <message>
        <source>Образы точек %1 лежат на одной прямой: отображение не определено</source>
        <translation>The images of points %1 lie on one line: the map is not defined</translation>
    </message>
    <message>
        <source>образ вырожден: определитель 0</source>
        <translation>the image is degenerate: determinant 0</translation>
    </message>
    <message>
        <source>Числа матрицы выходят за пределы двойной точности: отображение не определено</source>
        <translation>The matrix’s numbers lie beyond double precision: the map is not defined</translation>
    </message>
    <message>
        <source>Нужно 3 или 4 пары точек</source>
        <translation>3 or 4 point pairs are needed</translation>
    </message>
    <message>
        <source>Точки 1, 2, 3, 4: отображение не определено</source>
        <translation>Points 1, 2, 3, 4: the map is not defined</translation>
    </message>
    <message>
        <source>фигура не загружена: урок начинается с загрузки фигуры</source>
        <translation>no figure is loaded: a lesson begins with loading a figure</translation>
    </message>
    <message>
        <source>число %1 в фигуре — %2; загрузить можно не более %3</source>
        <translation>the figure has %2 %1; at most %3 can be loaded</translation>
    </message>
    <message>
        <source>шаг %1: в фигуре нет вершины %2</source>
        <translation>step %1: the figure has no vertex %2</translation>
    </message>
    <message>
        <source>шаг %1: в фигуре нет ребра %2</source>
        <translation>step %1: the figure has no edge %2</translation>
    </message>
    <message>
        <source>шаг %1: входы шага не те, что читает его режим</source>
        <translation>step %1: the step&apos;s inputs are not those its mode reads</translation>
    </message>
    <message>
        <source>шаг %1: вершина %2 стоит не там, где записано</source>
        <translation>step %1: vertex %2 is not where it is written</translation>
    </message>
    <message>
        <source>шаг %1: ребро %2 стоит не там, где записано</source>
        <translation>step %1: edge %2 is not where it is written</translation>
    </message>
    <message>
        <source>шаг %1: загрузка фигуры бывает только первым состоянием</source>
        <translation>step %1: loading a figure can only be the first state</translation>
    </message>
    <message>
        <source>в уроке нет ни одного состояния</source>
        <translation>the lesson has no state at all</translation>
    </message>
    <message>
        <source>первое состояние урока — не загрузка фигуры</source>
        <translation>the lesson&apos;s first state is not the loading of a figure</translation>
    </message>
    <message>
        <source>матрица загрузки фигуры не единичная</source>
        <translation>the matrix of the figure&apos;s loading is not the identity</translation>
    </message>
    <message>
        <source>в уроке %1 шагов, а история хранит не больше %2</source>
        <translation>the lesson has %1 steps, and the history keeps at most %2</translation>
    </message>
    <message>
        <source>текущее состояние %1, а последнее — %2</source>
        <translation>the current state is %1, and the last is %2</translation>
    </message>
    <message>
        <source>координата вершины %1 — не конечное число</source>
        <translation>a coordinate of vertex %1 is not a finite number</translation>
    </message>
    <message>
        <source>ребро %1 ссылается на вершину %2, которой нет в фигуре</source>
        <translation>edge %1 names vertex %2, which the figure does not have</translation>
    </message>
    <message>
        <source>шаг %1 не воспроизводится: %2</source>
        <translation>step %1 does not replay: %2</translation>
    </message>
    <message>
        <source>шаг %1: повтор шага даёт другую матрицу, чем записано</source>
        <translation>step %1: replaying the step gives another matrix than the one written</translation>
    </message>
    <message>
        <source>шаг %1 не меняет матрицу</source>
        <translation>step %1 does not change the matrix</translation>
    </message>
    <message>
        <source>текущее состояние не показать: %1</source>
        <translation>the current state cannot be shown: %1</translation>
    </message>
    <message>
        <source>член «%1» повторён</source>
        <translation>the member “%1” is repeated</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>такого члена нет, а он нужен</source>
        <translation>the member is missing, and it is required</translation>
    </message>
    <message>
        <source>неизвестный член</source>
        <translation>an unknown member</translation>
    </message>
    <message>
        <source>ожидался объект {…}</source>
        <translation>an object {…} was expected</translation>
    </message>
    <message>
        <source>ожидался массив […]</source>
        <translation>an array […] was expected</translation>
    </message>
    <message>
        <source>ожидался массив из %1 чисел</source>
        <translation>an array of %1 numbers was expected</translation>
    </message>
    <message>
        <source>ожидалась строка</source>
        <translation>a string was expected</translation>
    </message>
    <message>
        <source>ожидалось число</source>
        <translation>a number was expected</translation>
    </message>
    <message>
        <source>число не конечно</source>
        <translation>the number is not finite</translation>
    </message>
    <message>
        <source>ожидалось целое число от %1 до %2</source>
        <translation>a whole number from %1 to %2 was expected</translation>
    </message>
    <message>
        <source>«%1» — не шаг; шаги: %2</source>
        <translation>“%1” is not a step; the steps: %2</translation>
    </message>
    <message>
        <source>неизвестный член у этой команды и режима</source>
        <translation>a member unknown for this command and mode</translation>
    </message>
    <message>
        <source>это не урок: нет члена «format» со значением «%1»</source>
        <translation>this is not a lesson: there is no member “format” with the value “%1”</translation>
    </message>
    <message>
        <source>урок записан в версии %1 формата, а эта программа читает только версию %2</source>
        <translation>the lesson is written in version %1 of the format, and this program reads only version %2</translation>
    </message>
    <message>
        <source>число %1 меньше наименьшего числа double, но не 0</source>
        <translation>the number %1 is smaller than the smallest double, but not 0</translation>
    </message>
    <message>
        <source>число %1 не конечно: оно больше наибольшего числа double</source>
        <translation>the number %1 is not finite: it is larger than the largest double</translation>
    </message>
    <message>
        <source>урок — это один объект JSON {…}</source>
        <translation>a lesson is one JSON object {…}</translation>
    </message>
</context>
</TS>
