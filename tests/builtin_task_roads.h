#pragma once

// The built-in tasks of data/tasks and the roads each intends: the presses,
// typed matrices and resets that reach its target, and one near miss that is
// refused. Written by hand, press by press, never worked out from the
// targets; the step routine's test and the window's test both walk them.

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/model.h"
#include "tasks/task.h"
#include "transforms/commands.h"

namespace BuiltinTaskRoads {

using enum TTaskCommand;
inline constexpr TButtonSide Left = TButtonSide::Left;
inline constexpr TButtonSide Right = TButtonSide::Right;

// One press of a button, Times times over, with the inputs its mode reads; or
// a typed matrix, or "Начальная".
struct TRoadStep {
    TTaskCommand Command = Translation;
    int Mode = 0;
    TButtonSide Side = Right;
    int Times = 1;
    TPoint P;
    std::int32_t Number = 0;   // the vertex or the edge the mode reads
    std::int32_t Degrees = 0;  // the rotation's field
    TMatrix Typed = IdentityMatrix;
};

inline TRoadStep Press(TTaskCommand command, int mode, TButtonSide side, int times = 1)
{
    TRoadStep step;
    step.Command = command;
    step.Mode = mode;
    step.Side = side;
    step.Times = times;
    return step;
}

inline TRoadStep WithP(TRoadStep step, TPoint p)
{
    step.P = p;
    return step;
}

inline TRoadStep On(TRoadStep step, std::int32_t number)
{
    step.Number = number;
    return step;
}

inline TRoadStep Turn(int mode, std::int32_t degrees, int times = 1)
{
    TRoadStep step = Press(Rotation, mode, Left, times);
    step.Degrees = degrees;
    return step;
}

inline TRoadStep Typed(const TMatrix& m)
{
    TRoadStep step;
    step.Command = Matrix;
    step.Typed = m;
    return step;
}

// "Начальная".
inline TRoadStep Identity()
{
    TRoadStep step;
    step.Command = TTaskCommand::Reset;
    return step;
}

inline TMatrix Rows(std::initializer_list<std::initializer_list<double>> rows)
{
    TMatrix m = IdentityMatrix;
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (double cell : row)
            m(r, c++) = cell;
        ++r;
    }
    return m;
}

// The modes of the panel, by the items of each group.
inline constexpr int AlongX = 0, AlongY = 1, AlongOP = 2, AlongEdge = 3;
inline constexpr int InYAxis = 0, InVertex = 1, InOP = 2, InEdge = 3;
inline constexpr int AboutOrigin = 0, AboutP = 1, AboutVertex = 2;

enum class TMistake { None, Order, Columns };

struct TTaskCase {
    const char* File;
    // Each reaches the target within the task's commands and steps; the first
    // is the road the statement suggests.
    std::vector<std::vector<TRoadStep>> Roads;
    // Nearly right, and refused.
    std::vector<TRoadStep> NearMiss;
    // The classic mistake the near miss makes, which "Проверить" names: the
    // right steps in the other order, or the matrix written for columns.
    TMistake Mistake = TMistake::None;
    // The roads end in different maps that cover the same figure.
    bool TwoMaps = false;
};

inline TMatrix Transposed(const TMatrix& m)
{
    TMatrix t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t(r, c) = m(c, r);
    return t;
}

inline const TMatrix FoundMatrix = Rows({{0, 1, 0}, {-1, 0, 0}, {3, 0, 1}});
inline const TMatrix Perspective = Rows({{1, 0, 0.25}, {0, 1, 0}, {0, 0, 1}});

inline const std::vector<TTaskCase> TaskCases = {
    {"01-move-house.affinelab",
     {{Press(Translation, AlongX, Right, 5), Press(Translation, AlongY, Left, 3)}},
     {Press(Translation, AlongX, Right, 5), Press(Translation, AlongY, Left, 2)}},
    {"02-stretch-house.affinelab",
     {{Press(Scaling, AlongX, Right, 2), Press(Scaling, AlongY, Left)},
      {Press(Scaling, AlongY, Left), Press(Scaling, AlongX, Right, 2)}},
     {Press(Scaling, AlongX, Right), Press(Scaling, AlongY, Left)}},
    {"03-lean-house.affinelab", {{Press(Shear, AlongX, Right, 3)}}, {Press(Shear, AlongY, Right, 3)}},
    {"04-lift-square.affinelab", {{Press(Shear, AlongY, Right, 5)}}, {Press(Shear, AlongY, Right, 4)}},
    {"05-quarter-turn.affinelab", {{Turn(AboutOrigin, 90)}}, {Turn(AboutOrigin, -90)}},
    // The arrow is its own mirror image in OX: the mirror in OY and the half
    // turn cover the same outline with other vertex numbers.
    {"06-arrow-left.affinelab",
     {{Press(Reflection, InYAxis, Right)}, {Turn(AboutOrigin, 90, 2)}},
     {Turn(AboutOrigin, 90)},
     TMistake::None,
     true},
    {"07-upside-down.affinelab",
     {{On(Press(Reflection, InVertex, Right), 5)}, {On(Turn(AboutVertex, 90, 2), 5)}},
     {On(Press(Reflection, InVertex, Right), 3)}},
    {"08-turn-about-p.affinelab", {{WithP(Turn(AboutP, 30), {1, 2})}}, {WithP(Turn(AboutP, 35), {1, 2})}},
    {"09-roof-mirror.affinelab",
     {{On(Press(Reflection, InEdge, Left), 5)}},
     {On(Press(Reflection, InEdge, Left), 6)}},
    // The mirror in y = x, then in OY, turns by +90°; the other order by −90°.
    {"10-two-mirrors.affinelab",
     {{Press(Reflection, InYAxis, Right), WithP(Press(Reflection, InOP, Right), {1, 1}), Identity(),
       WithP(Press(Reflection, InOP, Right), {1, 1}), Press(Reflection, InYAxis, Right)}},
     {Press(Reflection, InYAxis, Right), WithP(Press(Reflection, InOP, Right), {1, 1})},
     TMistake::Order},
    {"11-slant-move.affinelab",
     {{WithP(Press(Translation, AlongOP, Right, 5), {3, 4})}},
     {WithP(Press(Translation, AlongOP, Right, 4), {3, 4})}},
    {"12-roof-slide.affinelab",
     {{On(Press(Translation, AlongEdge, Right, 5), 6)},
      {WithP(Press(Translation, AlongOP, Left, 5), {1, 1})}},
     {On(Press(Translation, AlongEdge, Right, 5), 5)}},
    {"13-square-rhombus.affinelab",
     {{WithP(Press(Scaling, AlongOP, Right, 2), {1, 1})}},
     {WithP(Press(Scaling, AlongOP, Right, 2), {1, -1})}},
    {"14-roof-squeeze.affinelab",
     {{On(Press(Scaling, AlongEdge, Left), 6)}},
     {On(Press(Scaling, AlongEdge, Left), 5)}},
    {"15-diagonal-shear.affinelab",
     {{WithP(Press(Shear, AlongOP, Right, 2), {1, 1})}},
     {WithP(Press(Shear, AlongOP, Left, 2), {1, 1})}},
    {"16-roof-shear.affinelab",
     {{On(Press(Shear, AlongEdge, Right, 3), 5)}},
     {On(Press(Shear, AlongEdge, Left, 3), 5)}},
    // The transpose is the classic slip of a matrix written for columns.
    {"17-find-matrix.affinelab", {{Typed(FoundMatrix)}}, {Typed(Transposed(FoundMatrix))}, TMistake::Columns},
    // A projective matrix and its multiple are the same map.
    {"18-projective.affinelab",
     {{Typed(Perspective)}, {Typed(Rows({{2, 0, 0.5}, {0, 2, 0}, {0, 0, 2}}))}},
     {Typed(Rows({{1, 0, 0.2}, {0, 1, 0}, {0, 0, 1}}))}},
};

// A case in a test's messages: its file.
inline void PrintTo(const TTaskCase& c, std::ostream* os)
{
    *os << c.File;
}

}  // namespace BuiltinTaskRoads
