#pragma once

#include <QByteArray>

#include "history/lesson.h"

// A lesson as the text of its file: one JSON object, read with Qt's JSON
// classes and written in the same members, in this order:
//   "format": "affinelab-lesson", "version": 1,
//   "figure": {"file": …, "vertices": [[x, y], …], "edges": [[i, j], …]},
//   "states": [{"step": {…}, "matrix": [[m11, m12, m13], …]}, …],
//   "current": …, "dropped": …, and "task" only in a task.
// A step is {"kind": "load"}, {"kind": "reset"}, {"kind": "typed", "matrix":
// […]} or {"kind": "command", "command": "translation" | "scaling" | "shear" |
// "reflection" | "rotation", "mode": the item of its group from 0, "amount"
// (translation, scaling, shear) or "angle" (rotation, degrees), "P" when the
// mode reads P, "vertex" and "point" when it reads a vertex, "edge", "point"
// and "direction" when it reads an edge}.

// The text of the lesson, UTF-8, a line for each vertex, edge and state. Each
// number is the shortest text that reads back to the same bits; a negative
// zero is written -0.0, so that its sign survives.
QByteArray LessonJson(const TLesson& lesson);

// The lesson the text holds. Throws TLessonError naming the member that is
// wrong: text that is not JSON, a member missing, of the wrong type, repeated
// or unknown (at the top as in every object), a number that is not finite, a
// format that is not a lesson's, or a version newer than 1. The states are
// not replayed here (ReplayLesson), nor is the task read (ReadLessonTask):
// its member is kept as the file writes it, its zeros' signs and its
// members' order with it.
TLesson ParseLesson(const QByteArray& text);
