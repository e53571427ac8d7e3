#include "transforms/commands.h"

#include <cmath>
#include <numbers>

#include "geometry/fp_checks.h"

namespace {

// Translation, scaling and shear share their modes: the X case and the Y case
// along the axes; along OP and along an edge the direction is turned onto the
// Y axis and the Y case applied there.
TCommandPlan AxisCommandPlan(int mode, const TMatrix& xCase, const TMatrix& yCase,
                             const TCommandInputs& inputs)
{
    switch (mode) {
    case 0:
        return {{xCase}};
    case 1:
        return {{yCase}};
    case 2: {
        const TPoint U = OPDirection(inputs.PointP());
        return {AlongDirectionSequence(U, yCase)};
    }
    case 3: {
        const TEdgeFrame edge = EdgeDirection(inputs.CurrentEdgeNumber());
        return {AlongEdgeSequence(edge.A, edge.U, yCase)};
    }
    default:
        return {};
    }
}

}  // namespace

double TranslationStep(TButtonSide side)
{
    return side == TButtonSide::Left ? -0.2 : 0.2;
}

double ScaleFactor(TButtonSide side)
{
    return side == TButtonSide::Left ? 0.8 : 1.25;
}

double ShearStep(TButtonSide side)
{
    return side == TButtonSide::Left ? -0.1 : 0.1;
}

double RotationAngle(std::int32_t degrees, TButtonSide side)
{
    const double angle = (static_cast<double>(degrees) / 180.0) * std::numbers::pi;
    return side == TButtonSide::Right ? -angle : angle;
}

TMatrix ScaleXMatrix(double k)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = k;
    return m;
}

TMatrix ScaleYMatrix(double k)
{
    TMatrix m = IdentityMatrix;
    m(1, 1) = k;
    return m;
}

TMatrix ShearXMatrix(double S)
{
    TMatrix m = IdentityMatrix;
    m(1, 0) = S;
    return m;
}

TMatrix ShearYMatrix(double S)
{
    TMatrix m = IdentityMatrix;
    m(0, 1) = S;
    return m;
}

TMatrix NegateXMatrix()
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = -1.0;
    return m;
}

TMatrix NegateXYMatrix()
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = -1.0;
    m(1, 1) = -1.0;
    return m;
}

TMatrix RotationMatrix(double c, double s)
{
    TMatrix m = IdentityMatrix;
    m(0, 0) = c;
    m(0, 1) = s;
    m(1, 0) = -s;
    m(1, 1) = c;
    return m;
}

TMatrix RotationMatrix(double angle)
{
    return RotationMatrix(std::cos(angle), std::sin(angle));
}

TCommandPlan TranslationPlan(int mode, double step, const TCommandInputs& inputs)
{
    return AxisCommandPlan(mode, TranslationMatrix(step, 0.0), TranslationMatrix(0.0, step), inputs);
}

TCommandPlan ScalingPlan(int mode, double factor, const TCommandInputs& inputs)
{
    return AxisCommandPlan(mode, ScaleXMatrix(factor), ScaleYMatrix(factor), inputs);
}

TCommandPlan ShearPlan(int mode, double step, const TCommandInputs& inputs)
{
    return AxisCommandPlan(mode, ShearXMatrix(step), ShearYMatrix(step), inputs);
}

TCommandPlan ReflectionPlan(int mode, const TCommandInputs& inputs)
{
    switch (mode) {
    case 0:
        return {{NegateXMatrix()}};
    case 1:
        return {AboutPointSequence(VertexPoint(inputs.CurrentVertexNumber()), NegateXYMatrix())};
    case 2: {
        // A mirror line needs a direction: with P at the origin there is none,
        // and the press does nothing at all, not even a refresh.
        const TPoint P = inputs.PointP();
        const double length = CheckedLength(P.X, P.Y);
        if (length == 0.0)
            return {{}, false};
        const TPoint U{CheckedDiv(P.X, length), CheckedDiv(P.Y, length)};
        return {AlongDirectionSequence(U, NegateXMatrix())};
    }
    case 3: {
        const TEdgeFrame edge = EdgeDirection(inputs.CurrentEdgeNumber());
        return {AlongEdgeSequence(edge.A, edge.U, NegateXMatrix())};
    }
    default:
        return {};
    }
}

TCommandPlan RotationPlan(int mode, double angle, const TCommandInputs& inputs)
{
    // The cosine and sine of the press, once, before the mode is looked at.
    const TMatrix R = RotationMatrix(angle);
    switch (mode) {
    case 0:
        return {{R}};
    case 1:
        return {AboutPointSequence(inputs.PointP(), R)};
    case 2:
        return {AboutPointSequence(VertexPoint(inputs.CurrentVertexNumber()), R)};
    default:
        return {};
    }
}

bool ExecutePlan(const TCommandPlan& plan)
{
    ComposeSequence(plan.Matrices);
    return plan.EndsWithUpdateAll;
}
