#pragma once

#include <cstdint>
#include <functional>

#include "transforms/factors.h"
#include "transforms/frames.h"

// The five commands (translation, scaling, shear, reflection, rotation), apart
// from the window. A window handler compares the sender, reads the mode of its
// radio group, asks for the command's plan, executes it and then calls
// UpdateAll() when the plan says so:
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
// The degrees of SE3 as the press turns: as they are for the left button,
// negated for the right.
double RotationDegrees(std::int32_t degrees, TButtonSide side);
// (degrees / 180) × π, dividing first; negated for the right button.
double RotationAngle(std::int32_t degrees, TButtonSide side);

// The inputs a mode may need, read from the window only when the mode needs
// them. PointP converts Edit1 and only then reads and converts Edit2; the
// vertex number is the value of SE1 and the edge number that of SE2.
struct TCommandInputs {
    std::function<TPoint()> PointP;
    std::function<std::int32_t()> CurrentVertexNumber;
    std::function<std::int32_t()> CurrentEdgeNumber;
};

enum class TCommandKind { Translation, Scaling, Shear, Reflection, Rotation };

// What was pressed and what the press read, for its words.
struct TPress {
    TCommandKind Command = TCommandKind::Translation;
    int Mode = 0;             // the ItemIndex of the command's group
    double Amount = 0.0;      // the step, the factor or the signed degrees; 0 for reflection
    std::int32_t Number = 0;  // the vertex or edge number the mode read; 0 when it read none
    bool ReadP = false;       // whether the mode read point P
    TPoint P;                 // its value, when it did

    friend bool operator==(const TPress&, const TPress&) = default;
};

// What one press does: the factors to compose, in order, and whether the press
// ends with UpdateAll. Every mode ends with UpdateAll, an unknown mode (whose
// list is empty) included; only reflection in OP with P at the origin, which
// composes nothing either, ends silently.
struct TCommandPlan {
    TPress Press;
    TFactorList Factors;
    bool EndsWithUpdateAll = true;

    friend bool operator==(const TCommandPlan&, const TCommandPlan&) = default;
};

// The plan of each command for a mode (the ItemIndex of its group, any value)
// and an amount. Reads exactly the inputs the mode needs, through the
// callbacks and from CurrentVertices, and composes nothing; any error while
// reading ends the press before anything is composed.
//
// Modes of translation, scaling and shear: 0 along X, 1 along Y, 2 along OP,
// 3 along the current edge; along OP and along an edge the direction is
// turned onto the Y axis and the Y case applied there. Reflection: 0 in the Y
// axis (the sign of X changes), 1 in the current vertex, 2 in the line OP, 3
// in the current edge's line. Rotation, by RotationDegrees: 0 about the
// origin, 1 about P, 2 about the current vertex.
TCommandPlan TranslationPlan(int mode, double step, const TCommandInputs& inputs);
TCommandPlan ScalingPlan(int mode, double factor, const TCommandInputs& inputs);
TCommandPlan ShearPlan(int mode, double step, const TCommandInputs& inputs);
TCommandPlan ReflectionPlan(int mode, const TCommandInputs& inputs);
TCommandPlan RotationPlan(int mode, double degrees, const TCommandInputs& inputs);

// Composes the plan's factors with ApplyFactors (all or nothing) and gives
// whether UpdateAll should follow.
bool ExecutePlan(const TCommandPlan& plan);
