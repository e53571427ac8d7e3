#pragma once

// The window's own texts, exactly as the learner sees them. Several mix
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

}  // namespace Texts
