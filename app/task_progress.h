#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>

#include "geometry/matrix.h"
#include "tasks/task_feedback.h"

class QWidget;

// How the task open stands: its judge, the state it started from, the hints
// taken, the lines shown until the next step, and the tooltips of the
// controls it disabled, given back when it closes.
struct TTaskProgress {
    TTaskJudge Judge;
    TMatrix Start;
    std::uint64_t StartStep = 0;  // the history's step number of the start
    int BuiltIn = -1;             // the row in the built-in list; −1 for a file's
    int HintPresses = 0;          // since the last step: 1 the kind, 2 the whole map
    std::uint64_t HintsUsed = 0;  // since the start or "Сначала"
    bool Reached = false;
    QStringList Lines;
    std::map<QWidget*, QString> Tooltips;
    bool Restarting = false;  // "Сначала" replaces the matrix whatever the task allows
};
