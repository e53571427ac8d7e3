#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/model.h"
#include "geometry/point.h"
#include "history/history.h"
#include "transforms/commands.h"

// A lesson: a whole session written down, the figure and every state of its
// history, so that it can be opened again, walked with undo and redo, and
// played back. Each state keeps what made it with every input the step read,
// and the matrix it left; the matrix is what the state shows, and opening a
// lesson replays each step from its inputs to check it (lesson_replay.h).

// What made a state. A command keeps its press (the command, the mode, the
// amount or the angle, P or the vertex or edge number it read) and, for a
// press that read a vertex or an edge, where the press found it: the frame's
// point and direction, as the plan placed its core factor. The replay reads
// the vertex again from the figure under the state before; only the first
// state after a gap, whose state before is gone, takes the frame as written.
struct TLessonStep {
    enum class TKind { Load, Command, TypedMatrix, Reset };
    TKind Kind = TKind::Load;
    TPress Press;                     // Command
    TPoint FramePoint;                // Command reading a vertex or an edge
    TPoint FrameDirection{0.0, 1.0};  // Command reading an edge
    TMatrix Typed = IdentityMatrix;   // TypedMatrix

    friend bool operator==(const TLessonStep&, const TLessonStep&) = default;
};

// Whether the press read a vertex (Number is a vertex) or an edge.
bool ReadsVertex(const TPress& press);
bool ReadsEdge(const TPress& press);

struct TLessonState {
    TLessonStep Step;
    TMatrix Matrix;

    friend bool operator==(const TLessonState&, const TLessonState&) = default;
};

// The figure as a figure file holds it: vertex numbers in the edges count
// from 1.
struct TLessonFigure {
    std::string File;  // the name it was loaded from, without its folder
    std::vector<TPoint> Vertices;
    std::vector<TEdge> Edges;

    friend bool operator==(const TLessonFigure&, const TLessonFigure&) = default;
};

struct TLesson {
    TLessonFigure Figure;
    std::vector<TLessonState> States;  // the load first
    std::size_t Current = 0;
    std::uint64_t Dropped = 0;  // steps dropped before state 1 to keep the history's limit
    // A task's own member, kept as its JSON text for the tasks that read it.
    std::optional<std::string> Task;

    friend bool operator==(const TLesson&, const TLesson&) = default;
};

// Why a lesson cannot be opened or saved: a reason in the window's language,
// without the file's name, which the reader of the file puts before it.
class TLessonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The session as a lesson: the figure (its file named without its folder)
// and every state of the history with the cursor and the gap. Throws
// TLessonError when the history does not start with a load.
TLesson LessonOf(const THistory& history, const TFigure& figure);

// The figure as the model holds it, for a lesson.
TFigure LessonModelFigure(const TLessonFigure& figure);
