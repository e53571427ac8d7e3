#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/model.h"
#include "tasks/target_check.h"

// What a task asks of the matrix, and what the window tells the learner about
// where they stand: reached or not, why not, and what is still to do. Points
// are rows, p' = p × M, so the matrix now A and the target B leave the map D
// with A × D = B still to do.

enum class TTargetCheckKind { Figure, Matrix };

// The task's judge: the loaded figure, the target matrix and how it is checked.
class TTaskJudge {
public:
    // source: the loaded figure (W = 1), copied; tolerance > 0. A target that
    // carries the figure beyond the finite doubles is refused
    // (std::invalid_argument).
    TTaskJudge(TFigureTables source, const TMatrix& target, TTargetCheckKind check, double tolerance);

    const TMatrix& Target() const { return target_; }
    TTargetCheckKind Check() const { return check_; }

    // Whether the matrix reaches the target. For the figure check, reached holds
    // the loaded figure under m as the model computed it (CurrentVertices).
    bool Reaches(const TMatrix& m, std::span<const TVertex> reached) const;
    // The same for a matrix whose figure is not at hand: it is computed here.
    // A matrix that cannot transform the figure reaches nothing.
    bool Reaches(const TMatrix& m) const;

private:
    std::vector<TVertex> source_;
    std::vector<TEdge> edges_;
    TMatrix target_;
    TTargetCheckKind check_;
    double tolerance_;
    TTargetFigure targetFigure_;
};

// The learner's road since the task began, or since the last replacement (a
// typed matrix, a reset, a restart of the task): the matrix it began from, each
// step's own product in order, and the matrix now.
struct TTaskRoad {
    TMatrix Start;
    std::vector<TMatrix> Steps;
    TMatrix Now;
};

// Why a state misses the target: each mistake that applies, in the order the
// learner is told them.
struct TMissReport {
    bool OrderReversed = false;  // the same steps multiplied the other way round reach it
    bool ColumnVectors = false;  // the transpose of the matrix reaches it
    bool Mirrored = false;       // what is left is a reflection in a line, or a glide
    // What is left, when it is only a translation, only a scaling or only a
    // turn: its words ("перенос на (1, 2)"); empty otherwise.
    std::string OnlyLeft;
};

TMissReport DiagnoseMiss(const TTaskJudge& judge, const TTaskRoad& road);

// The lines "Проверить" shows for a missed target, ending with
// "Цель не достигнута".
std::vector<std::string> MissLines(const TMissReport& report);

// "Цель достигнута за 3 шага": steps counted from the task's start.
std::string ReachedText(std::uint64_t steps);

// "шаг", "шага", "шагов" as Russian counts them.
std::string StepsWord(std::uint64_t steps);

// The hint of the given press (1: the kind of what is left, 2: it in full), for
// the matrix now; when it is singular, no map is left that could reach the
// target, and the hint says to start again.
std::string HintText(const TMatrix& now, const TMatrix& target, int press);
