#pragma once

#include "geometry/matrix.h"
#include "history/history.h"
#include "history/lesson.h"

// Opening a lesson trusts its matrices, but checks them: every step is
// replayed from its inputs and must give the matrix written for it.

// Whether two matrices agree within what the product of a step's factors
// rounds: each cell within 64 units in the last place of the largest cell of
// either matrix. Matrices that are the same in every bit agree; a matrix of
// zeros agrees only with zeros.
bool WithinProductRounding(const TMatrix& a, const TMatrix& b);

// Checks the figure by the figure loader's own rules and limits: at most
// MaxVertices vertices and MaxEdges edges, finite coordinates, and edges whose
// vertex numbers lie between 1 and the vertex count. Throws TLessonError.
void CheckLessonFigure(const TLessonFigure& figure);

// The history the lesson writes down, every step replayed from its inputs
// onto the figure under the state before it (after a gap, from the first
// kept state's matrix on). The states hold the matrices as written, bit for
// bit; a command's factors are its replayed plan's. Throws TLessonError,
// naming the step, when a step replays to another matrix than the one
// written, when the states do not form a history (the load not first, or
// only first; a step that changes nothing; more steps than the history keeps;
// the current state beyond the last), or when the figure is refused. The
// model the window shows is the same afterwards, whatever happens: the
// replay runs on the figure in a scratch model.
THistory ReplayLesson(const TLesson& lesson);
