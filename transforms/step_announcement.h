#pragma once

#include <string>

#include "geometry/matrix.h"

// What a screen reader hears after an action on the matrix: the step in the
// protocol's words (TLastAction::Words, "сдвиг вдоль ОХ на −0.1"), then the
// kind of the whole matrix now (MatrixKindText) in one line. UTF-8.

enum class TStepSense {
    Done,    // a press, "Применить матрицу", "Начальная", a load
    Undone,  // the step taken back
    Redone,  // the step done again
};

// "Сдвиг вдоль ОХ на −0.1. Теперь: сдвиг вдоль X: x' = x − 0.1·y";
// "Отменено: сдвиг вдоль ОХ на −0.1. Теперь: тождественное преобразование";
// "Повторено: …". For an undo, words are those of the step taken back; for a
// redo, of the step done again.
std::string StepAnnouncementText(TStepSense sense, const std::string& words, const TMatrix& now);

// A state reached in the protocol, farther than one step from the one
// before: "Шаг 3: поворот вокруг (0,0) на +15°. Теперь: …"; the first state
// (number 0) is "Начало: загружена фигура House.txt. Теперь: …".
std::string StateReachedText(unsigned long long number, const std::string& words, const TMatrix& now);

// A step that left the matrix as it was, bit for bit: "Единичная матрица.
// Матрица не изменилась".
std::string UnchangedStepText(const std::string& words);

// "Не применено: строка 1, столбец 2 — не число": the first field of the
// matrix (row and column from 1) that "Применить матрицу" could not read.
std::string RefusedFieldText(int row, int column);

// The first letter of a text in upper or lower case (Latin and Russian).
std::string WithCapital(std::string text);
std::string WithSmallFirst(std::string text);
