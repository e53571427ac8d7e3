#pragma once

#include <cstdint>
#include <functional>

#include "geometry/matrix.h"
#include "transforms/command_description.h"
#include "transforms/frames.h"

// The matrix work of the five commands (translation, scaling, shear, reflection,
// rotation), apart from the window. A window handler compares the sender, reads
// the mode of its radio group, asks for the command's plan, executes it and
// then calls UpdateAll() when the plan says so:
//
//   if (ExecutePlan(TranslationPlan(RadioGroup1->ItemIndex(),
//                                   TranslationStep(sender == BitBtn4 ? TButtonSide::Left
//                                                                     : TButtonSide::Right),
//                                   Inputs())))
//       UpdateAll();

// Which button of a command's pair was pressed: the left one shows a
// left-pointing arrowhead (BitBtn4, 6, 8, 10, 12), the right one a
// right-pointing one (BitBtn5, 7, 9, 11, 13).
enum class TButtonSide { Left, Right };

// Amounts of one press.
double TranslationStep(TButtonSide side);  // −0.2 left, +0.2 right
double ScaleFactor(TButtonSide side);      // 0.8 left, 1.25 right
double ShearStep(TButtonSide side);        // −0.1 left, +0.1 right
// (degrees / 180) × π, dividing first; negated for the right button.
double RotationAngle(std::int32_t degrees, TButtonSide side);

// Elementary matrices in standard position: each starts from IdentityMatrix and
// overwrites only the cells named.
TMatrix ScaleXMatrix(double k);  // (0,0) = k
TMatrix ScaleYMatrix(double k);  // (1,1) = k
TMatrix ShearXMatrix(double S);  // (1,0) = S: x' = x + S·y
TMatrix ShearYMatrix(double S);  // (0,1) = S: y' = y + S·x
TMatrix NegateXMatrix();         // (0,0) = −1
TMatrix NegateXYMatrix();        // (0,0) = −1, (1,1) = −1
// [[c, s, 0], [−s, c, 0], [0, 0, 1]]: counter-clockwise by the angle whose
// cosine and sine are c and s.
TMatrix RotationMatrix(double c, double s);
// The same, with c = cos(angle) and s = sin(angle), each computed once.
TMatrix RotationMatrix(double angle);

// The inputs a mode may need, read from the window only when the mode needs
// them. PointP converts Edit1 and only then reads and converts Edit2; the
// vertex number is the value of SE1 and the edge number that of SE2.
struct TCommandInputs {
    std::function<TPoint()> PointP;
    std::function<std::int32_t()> CurrentVertexNumber;
    std::function<std::int32_t()> CurrentEdgeNumber;
};

// What one press does: the matrices to compose, in order, whether the press
// ends with UpdateAll, and what the press was (for the window's texts; its
// Factors name Matrices one by one). Every mode ends with UpdateAll, an unknown
// mode (which composes nothing) included; only reflection in OP with P at the
// origin ends silently.
struct TCommandPlan {
    TMatrixSequence Matrices;
    bool EndsWithUpdateAll = true;
    TCommandDescription Description;

    friend bool operator==(const TCommandPlan&, const TCommandPlan&) = default;
};

// The plan of each command for a mode (the ItemIndex of its group, any value)
// and an amount. Reads exactly the inputs the mode needs, through the
// callbacks and from CurrentVertices, and composes nothing; any error while
// reading ends the press before anything is composed.
//
// Modes of translation, scaling and shear: 0 along X, 1 along Y, 2 along OP,
// 3 along the current edge. Reflection: 0 in the Y axis (the sign of X
// changes), 1 in the current vertex, 2 in the line OP, 3 in the current edge's
// line. Rotation: 0 about the origin, 1 about P, 2 about the current vertex.
TCommandPlan TranslationPlan(int mode, double step, const TCommandInputs& inputs);
TCommandPlan ScalingPlan(int mode, double factor, const TCommandInputs& inputs);
TCommandPlan ShearPlan(int mode, double step, const TCommandInputs& inputs);
TCommandPlan ReflectionPlan(int mode, const TCommandInputs& inputs);
TCommandPlan RotationPlan(int mode, double angle, const TCommandInputs& inputs);

// Composes the plan's matrices with ComposeSequence (all or nothing) and gives
// whether UpdateAll should follow.
bool ExecutePlan(const TCommandPlan& plan);
